/*
 * Drives one case against a loaded node library. The CaseRun constructor does the whole run in a
 * fixed order. It resets the platform scene and message log, builds the scene objects, opens a
 * HostSession for the node, declares its attributes and makes the connections. It then reads and
 * applies the case's values, reads every help's entries, fills the deformer record and calls the
 * operations, keeping one record per call. writeResult reads the session's values, deform record
 * and log directly, so the session and the weights buffer must outlive the calls. Faults of the
 * case surface as CaseError, while exceptions from node calls become part of the result.
 */
#include "host/CaseRunner.h"

#include <gxplatform/MessageLog.h>
#include <gxplatform/Scene.h>

#include <exception>
#include <sstream>

#include "host/CaseConnections.h"
#include "host/GeometryInputs.h"
#include "host/HostSession.h"
#include "host/NodeAttributeTree.h"
#include "host/ResultWriter.h"
#include "host/ValueReader.h"
#include "host/ValueWriter.h"

namespace gxhost {
namespace {

using EntryChanges = std::vector<EntryChange>;

// A missing library is refused before any loading is tried. A runtime_error from opening the
// session is rethrown as a CaseError at "library", so the caller reports it like any other fault
// of the case.
std::unique_ptr<HostSession> openSession(const Case& input, const MObject& mayaNode) {
    if (input.library.empty()) throw CaseError("library", "no node library: name one in the case or pass --library");
    try {
        return std::make_unique<HostSession>(input.library, mayaNode, input.flags);
    } catch (const std::runtime_error& e) {
        throw CaseError("library", e.what());
    }
}

// These addresses are placed in the value context before any entries are read, so the readers can
// resolve them by name.
std::map<std::string, void*> hostPointers(HostSession& session) {
    return {{"node", &session.node()},
            {"GetAttributes", HostSession::getAttributesRecord()},
            {"RunAttributes", HostSession::runAttributesRecord()},
            {"DeformAttributes", &session.deformRecord()}};
}

// Every help's entries are read before the first operation, so a fault in them stops the
// case before the node has been called.
std::vector<EntryChanges> readHelpEntries(const std::vector<CaseOperation>& operations, const ValueContext& context) {
    // Gives one list per operation, in order: a non-help operation's helpValues stays an empty
    // object. That lets callOperations pair each operation with helpChanges at the same index.
    std::vector<EntryChanges> changes;
    for (const auto& operation : operations)
        changes.push_back(
            readEntries(operation.helpValues.json, fieldPath(operation.path, "values"), context, nullptr));
    return changes;
}

// `weights` holds the weights the record points to.
void fillDeformRecord(DeformAttributes& record, const CaseDeformer& deformer, std::vector<float>& weights) {
    // The weights are copied into the caller's vector, which CaseRun keeps as weights_, so the
    // bare pointer stays valid for the whole run. Without weights the record's weights pointer is
    // left as it was.
    record.enabled = deformer.enabled;
    record.points = deformer.points;
    record.matrix = deformer.matrix;
    if (!deformer.weights) return;
    weights = *deformer.weights;
    record.weights = weights.data();
}

Json callHelp(HostSession& session, const CaseOperation& operation, const EntryChanges& changes,
              const ValueContext& context) {
    // Each help starts from a fresh map from makeHelpMap, so one help's entries never carry into
    // the next. "OUTPUT" is recorded as null when the map lacks it.
    AttributeMap map = session.makeHelpMap();
    applyEntries(map, changes);
    Json record = operationRecord(operation.name, session.help(map));
    auto output = map.find("OUTPUT");
    record["OUTPUT"] = output == map.end() ? Json(nullptr) : valueDocument(output->second, context);
    return record;
}

Json callDraw(HostSession& session, const CaseOperation& operation) {
    // The draw manager is local to this call, so each draw's record lists only the calls made
    // during that draw.
    MHWRender::MUIDrawManager drawManager;
    session.draw(drawManager);
    Json record = operationRecord(operation.name, std::nullopt);
    record["calls"] = writeDrawCalls(drawManager.recordedCalls());
    return record;
}

Json callOperation(HostSession& session, const CaseOperation& operation, const EntryChanges& helpChanges,
                   const ValueContext& context) {
    // markAttributesChanged and acceptString return no status, so they break out to a record
    // without one.
    switch (operation.operation) {
        case Operation::kHelp:
            return callHelp(session, operation, helpChanges, context);
        case Operation::kCheckAttributes:
            return operationRecord(operation.name, session.checkAttributes());
        case Operation::kRun:
            return operationRecord(operation.name, session.run());
        case Operation::kDraw:
            return callDraw(session, operation);
        case Operation::kMarkAttributesChanged:
            session.markAttributesChanged();
            break;
        case Operation::kAcceptString:
            // Passing the length explicitly keeps the whole text, even one holding embedded null
            // characters.
            session.acceptString(MString(operation.text.c_str(), static_cast<int>(operation.text.size())));
            break;
    }
    return operationRecord(operation.name, std::nullopt);
}

// Calls the operations in order, appending a record of each to `records`. An exception that
// leaves an operation (the standard library's, passed on by the node) is recorded with it
// and ends the calls, as it would end the host's.
void callOperations(HostSession& session, const std::vector<CaseOperation>& operations,
                    const std::vector<EntryChanges>& helpChanges, const ValueContext& context, Json& records) {
    // After an exception the remaining operations are neither called nor recorded, so the record
    // count shows where the run stopped.
    for (std::size_t i = 0; i < operations.size(); ++i) {
        try {
            records.push_back(callOperation(session, operations[i], helpChanges[i], context));
        } catch (const std::exception& e) {
            Json record = operationRecord(operations[i].name, std::nullopt);
            record["exception"] = e.what();
            records.push_back(record);
            return;
        }
    }
}

}  // namespace

// The order matters. Connections need the declared attributes, and the pointers must be in the
// context before any entries are read. Geometry values are derived after the case's values are
// applied, from the same raw values document. Help entries are read before any call so their
// faults stop the case first, and the deform record is filled last before the calls.
CaseRun::CaseRun(const Case& input) {
    gxplatform::resetScene();
    gxplatform::clearMessageLog();
    context_.scene = buildScene(input.scene);
    // A null "node" in the case yields a null MObject here.
    const MObject mayaNode = sceneObject(context_.scene, input.node, "node");

    session_ = openSession(input, mayaNode);
    declareAttributeTree(mayaNode, session_->declarations());
    makeConnections(input.connections, context_.scene, session_->declarations());
    context_.pointers = hostPointers(*session_);
    applyEntries(session_->values(), readEntries(input.values.json, "values", context_, &session_->declarations()));
    deriveGeometryValues(session_->values(), input.values.json, session_->declarations(), mayaNode);
    const std::vector<EntryChanges> helpChanges = readHelpEntries(input.operations, context_);
    fillDeformRecord(session_->deformRecord(), input.deformer, weights_);
    callOperations(*session_, input.operations, helpChanges, context_, operations_.json);
}

void CaseRun::writeResult(std::ostream& out) const {
    gxhost::writeResult(out, operations_.json, session_->values(), session_->deformRecord(),
                        gxplatform::loggedMessages(), context_);
}

// The temporary CaseRun lives until the end of the full expression, so writeResult still reads a
// live session.
void runCase(const Case& input, std::ostream& out) { CaseRun(input).writeResult(out); }

// Writes the whole result as text and parses it back, holding both in memory at once.
Json runCase(const Case& input) {
    std::ostringstream text;
    runCase(input, text);
    return Json::parse(text.str());
}

}  // namespace gxhost
