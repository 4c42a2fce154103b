/*
 * Keeps points in a std::vector and passes on its growth and indexing; every mutator reports
 * kSuccess.
 */
#pragma once
#include <maya/MPoint.h>
#include <maya/MStatus.h>

#include <vector>

// A growable array of points.
class GXMAYA_API MPointArray {
public:
    MPointArray() = default;
    // A sized array repeats initialValue in every slot, and that value is the origin unless one is
    // given.
    MPointArray(unsigned int initialSize, const MPoint& initialValue = MPoint::origin)
        : points_(initialSize, initialValue) {}
    MStatus append(const MPoint& point) {
        points_.push_back(point);
        return MStatus::kSuccess;
    }
    unsigned int length() const { return static_cast<unsigned int>(points_.size()); }
    // Growing adds default points (0, 0, 0, 1) at the end; shrinking drops the tail.
    MStatus setLength(unsigned int length) {
        points_.resize(length);
        return MStatus::kSuccess;
    }
    MStatus clear() {
        points_.clear();
        return MStatus::kSuccess;
    }
    // There is no bounds check: index must be below length().
    const MPoint& operator[](unsigned int index) const { return points_[index]; }
    MPoint& operator[](unsigned int index) { return points_[index]; }

private:
    std::vector<MPoint> points_;
};
