#pragma once
// The optional status out-parameter of the Maya calls. Private to the stand-in.
#include <maya/MStatus.h>

namespace gxplatform::detail {

inline void setStatus(MStatus* status, MStatus::MStatusCode code) {
    if (status) *status = MStatus(code);
}

}  // namespace gxplatform::detail
