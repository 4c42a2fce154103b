#pragma once
// Runs a case the way the host would: builds the scene, loads the library and creates the
// node, lays the case's values over the map built from the declarations, fills the
// deformer record and calls the operations in order.
#include <memory>
#include <ostream>
#include <vector>

#include "host/CaseFile.h"
#include "host/CaseValues.h"
#include "host/HostSession.h"

namespace gxhost {

// One case, run on a fresh scene and message log when constructed; the node and its
// values live until the run is destroyed, so the result is written from them directly.
class CaseRun {
public:
    // Throws CaseError for a fault of the case, a library that cannot be used included;
    // the statuses the node returns are part of the result.
    explicit CaseRun(const Case& input);
    CaseRun(const CaseRun&) = delete;
    CaseRun& operator=(const CaseRun&) = delete;

    // The result document (ResultWriter.h), written to `out` as it is produced.
    void writeResult(std::ostream& out) const;

private:
    std::vector<float> weights_;  // what the deformer record's weights point to
    ValueContext context_;
    std::unique_ptr<HostSession> session_;
    HeldJson operations_ = Json::array();
};

// Runs `input` and writes its result to `out`.
void runCase(const Case& input, std::ostream& out);
// Runs `input` and returns its result as a document, for callers that inspect a small one.
Json runCase(const Case& input);

}  // namespace gxhost
