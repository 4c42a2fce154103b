#pragma once
// The eyelid deformer node: moves the lid vertices of each eye between its closed,
// open and over-open lines on the eyeball sphere.
//
// Where each part lives, folder by folder:
//   (here)        the node (MyNode.h); create, help, destructor, draw,
//                 markAttributesChanged (blinkShaper.cpp); run, the driver
//                 (blinkShaper__eyes__run.cpp) and its passes in the order it calls them
//                 (EyelidRun.h); every text the library shows, the run's fault record and
//                 the script editor's info line (BlinkShaperMessages.h/.cpp); the fixed
//                 numbers and the guards against degenerate input (EyelidThresholds.h)
//   shell/        the attribute list, every attribute once (BlinkShaperAttributes.def),
//                 expanded into the declaration rows (BlinkShaperAttributes.h), the names
//                 and map keys (BlinkShaperKeys.h) and the typed inputs with their fetch
//                 (EyelidInputs.h); declareAttributes and checkAttributes
//   records/      the cached records: EyeRig with its re-pointing copies, EyelidColumn,
//                 ContourPoint, LidBlock, SoftRegionRecord
//   mesh/         the base points, the deformer record as the deform stages see it
//                 (DeformTarget.h) and the vertex-index guard
//   layout/       the vertex layout: its lists (VertexLayoutLists.def, read through
//                 VertexLayout.h), the stream parser, the checks, the rig set-up and the
//                 layout pass; the contour place of every column and corner
//                 (ContourPlaces.def, read through ContourPlaces.h)
//   curves/       the curve pass: the lid curves read through plugs, the projection onto
//                 the eyeball and the start line
//   deform/       the deform pass: drives, column evaluation, the outer line, the index check
//   placement/    the lid vertices and the corners on the eyeball, and the similarity
//                 frames they and the soft regions use
//   softRegions/  the soft-region stream, records, build and deformation
#include <ImathVec.h>
#include <maya/MOpenCLAutoPtr.h>

#include <vector>

#include "nodes/blinkShaper/records/EyeRig.h"
#include "nodes/blinkShaper/records/SoftRegionRecord.h"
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
