#pragma once
// The curve-chain node: lays a cubic Bezier chain through its controls and places
// numTransform transforms along it.
//
// Where each part lives (paths under nodes/splineChain/):
//   create, help, destructor, markAttributesChanged   splineChain.cpp
//   run, the solver's driver                          splineChain__run.cpp
//   the full computation, its stages in order         ChainComputation.h/.cpp
//   every text the library shows                      SplineChainMessages.h
//   the margins the solver decides by                 ChainThresholds.h
//
//   shell/       the attribute list, one row each     SplineChainAttributes.def
//                the map keys, the table of rows      SplineChainAttributes.h
//                declareAttributes, checkAttributes   SplineChainAttributes.cpp
//                run's inputs, their fetch, asserts   SplineChainInputs.h/.cpp
//                draw                                 ViewportDraw.cpp
//   update/      the control update and its script    ControlUpdate.h/.cpp, ControlScript.h/.cpp
//   controls/    the control frames                   ControlFrames.h/.cpp
//                reading a frame's rows               FrameRows.h
//   path/        the Bezier path and its queries      SplinePath.h/.cpp
//                laying it through the frames         ChainPathBuilder.h/.cpp
//   transforms/  the placement settings               ChainPlacement.h
//                the parallel transform loop          TransformEvaluation.h/.cpp
//                the tail                             TailExtension.h/.cpp
#include "nodes/splineChain/path/SplinePath.h"
#include "runtime/GxNode.h"

class MyNode : public GxNode {
public:
    ~MyNode() override;

    void declareAttributes(std::vector<AttributeDecl>& declarations) override;
    GxStatus run(AttributeMap& values, DeformAttributes& deform) override;
    void draw(MHWRender::MUIDrawManager& drawManager) override;
    GxStatus checkAttributes(AttributeMap& values) override;
    void markAttributesChanged() override;

    splineChain::SplinePath cachedPath;  // the path of the last full computation; what draw shows
    bool firstRun = true;                // true until the first full computation
    bool attributesChanged = true;       // the host's change mark; cleared by a passing check
};
