#pragma once
// The eyelid deformer node: moves the lid vertices of each eye between its closed,
// open and over-open lines on the eyeball sphere.
//
// Where each part lives:
//   create, help, destructor, draw, markAttributesChanged   blinkShaper.cpp
//   declareAttributes                                        AttributeDeclarations.cpp
//   checkAttributes                                          AttributeCheck.cpp
//   the attribute list: every attribute once, expanded by    BlinkShaperAttributes.def
//     the rows behind declarations and check                 BlinkShaperAttributes.h
//     attribute names and map keys                           BlinkShaperKeys.h
//     the typed inputs (top level, one eye) and their fetch  EyelidInputs.h/.cpp
//   run (the solver's driver)                                blinkShaper__eyes__run.cpp
//   run's passes, in the order it calls them                 EyelidRun.h
//   eyeRigs' record, its re-pointing copies, and which       EyeRig.h/.cpp (EyelidColumn.h,
//     rigs the passes after the layout pass take             ContourPoint.h, LidBlock.h)
//   softRegions' record                                      SoftRegionRecord.h
//   every text the library shows, the run's fault record     BlinkShaperMessages.h/.cpp
//     (RunFault) and the script editor's info line
//   the vertex layout's lists: tags, names, size checks and  VertexLayoutLists.def, read
//   the contour point fields they fill                       through VertexLayout.h
//   the contour place of every column and corner             ContourPlaces.def, read
//                                                            through ContourPlaces.h
#include <ImathVec.h>
#include <maya/MOpenCLAutoPtr.h>

#include <vector>

#include "nodes/blinkShaper/EyeRig.h"
#include "nodes/blinkShaper/SoftRegionRecord.h"
#include "runtime/GxNode.h"

class MyNode : public GxNode {
public:
    ~MyNode() override;

    void declareAttributes(std::vector<AttributeDecl>& declarations) override;
    GxStatus run(AttributeMap& values, DeformAttributes& deform) override;
    void draw(MHWRender::MUIDrawManager& drawManager) override;
    GxStatus checkAttributes(AttributeMap& values) override;
    void markAttributesChanged() override;

    // The caches below are rebuilt by run while firstRun is true or the host's
    // "CACHE_ATTRIBUTES" is false, and used as they stand otherwise.
    // Each cache keeps an MAutoCLMem beside it because the host's OpenCL path expects a
    // deformer node to own one per cache: they are constructed and destroyed with the
    // node, and nothing uses them.
    std::vector<Imath::V3d> basePoints;  // rest position of every mesh vertex, world space
    MAutoCLMem basePointsCL;
    std::vector<blinkShaper::EyeRig> eyeRigs;  // one per element of eyesData, in element order
    MAutoCLMem eyeRigsCL;
    std::vector<blinkShaper::SoftRegionRecord> softRegions;  // one per record of the softRegion stream
    MAutoCLMem softRegionsCL;
    bool firstRun = true;           // no run has completed yet
    bool attributesChanged = true;  // the host's change mark; cleared by a passing check
};
