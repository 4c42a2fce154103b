#pragma once
// The projection of an eye's working curves onto its eyeball sphere: each contour
// point's keys are the sphere (u, v) closest to its point on each curve, with the
// distance from the eye centre to the curve point itself (not to its projection).
//
//   curve 0 open lid line     -> openUV, openDistance
//   curve 1 open outer line   -> openOuterUV, openOuterDistance
//   curve 2 over-open lid     -> overOpenUV, overOpenDistance
//   curve 3 over-open outer   -> overOpenOuterUV, overOpenOuterDistance
//   curve 4 base contour      -> closeUV, closeDistance (a column's is then shared)
//   curve 5 closed outer line -> closeOuterUV, closeOuterDistance
//   curve 6 open base line    -> openBaseUV, openBaseDistance
//
// (u, v) come from the API in double and are stored as floats; the distance is a
// double length stored as float.
#include <ImathVec.h>
#include <maya/MNurbsIntersector.h>
#include <maya/MPointOnNurbs.h>

#include "nodes/blinkShaper/curves/WorkingCurves.h"
#include "nodes/blinkShaper/records/EyeRig.h"

namespace blinkShaper {

// Fills the seven keys of `point` from point `contourIndex` of every working curve.
// The search status is not looked at: a failed search leaves `pointOnSurface` as the
// previous query left it. Only the rig's centerEye is read.
void projectOntoSphere(ContourPoint& point, int contourIndex, const MNurbsIntersector& intersector, const EyeRig& rig,
                       const WorkingCurves& curves, MPointOnNurbs& pointOnSurface);

// Stores the shared closed key, then the column's steps and gaps from its keys.
void setupColumnKeys(EyelidColumn& column, const Imath::V2f& closeUV, float closeDistance);

// Projects every column and both corners from the curve points at their contour places
// (layout/ContourPlaces.h; each curve holding 2N + 2 points), then gives every column pair its
// shared closed key: the mean of the two projections.
void projectEyeContour(EyeRig& rig, const MNurbsIntersector& intersector, const WorkingCurves& curves);

}  // namespace blinkShaper
