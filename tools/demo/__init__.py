"""The demo: runs the example rigs of examples/ through gxhost and shows what the two node
libraries make of them, as tables on the terminal and pictures (and meshes) in out/demo/.

Run it as `python3 -m demo` with tools/ on the module path (tools/demo.sh does).

- gxhost: running gxhost on a case
- files: writing what the demo produces
- printing: numbers and texts as a rigger reads them, the parts of a case every node shares
- svg: the building blocks of the pictures
- splineChain, chainPicture, controlUpdate: the curve-chain node
- blinkShaper, eyelidViews, objFile: the eyelid node
- eyeRig: the generated eye of the eyelid example
- eyelidRig, eyelidTables: an eyelid case as the demo reads it, and the node's layout lists and
  contour numbering read from its source
"""
