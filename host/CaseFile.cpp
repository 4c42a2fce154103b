/*
 * Turns a parsed case document into a Case. parseCase first refuses unknown top-level fields, then
 * hands each section to a reader that checks its own object and fields. Each reader throws a
 * CaseError naming the place of the first fault. readCaseFile loads the file text, parses it with
 * parseCaseDocument and passes the file's folder, so a relative library path is taken from where
 * the case lives. An operation may be written as a bare name or as an object. The "values" objects
 * of the case and of each help are moved out of the document for later reading rather than
 * interpreted here.
 */
#include "host/CaseFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/CaseConnections.h"
#include "host/CaseDocument.h"
#include "host/CaseShapeReader.h"
#include "runtime/HostFlags.h"

namespace gxhost {
namespace {

// Pairs the spelling a case uses with its Operation; operationNamed searches kOperations front to
// back.
struct OperationName {
    const char* name;
    Operation operation;
};

constexpr OperationName kOperations[] = {
    {"help", Operation::kHelp},
    {"checkAttributes", Operation::kCheckAttributes},
    {"run", Operation::kRun},
    {"draw", Operation::kDraw},
    {"markAttributesChanged", Operation::kMarkAttributesChanged},
    {"acceptString", Operation::kAcceptString},
};

// The match is exact and case-sensitive, so "Run" is refused as unknown while "run" gives
// Operation::kRun.
Operation operationNamed(const std::string& name, const std::string& path) {
    for (const auto& known : kOperations)
        if (name == known.name) return known.operation;
    throw CaseError(path, "unknown operation \"" + name + "\"");
}

// A JSON null gives no name; any value other than null or a string throws a mismatch at `path`.
std::optional<std::string> readOptionalName(const Json& json, const std::string& path) {
    if (json.is_null()) return std::nullopt;
    return readString(json, path);
}

CaseSceneObject readSceneObject(const Json& json, const std::string& path) {
    expectObject(json, path);
    // The shape reader's fields pass this check too, so the geometry fields of a shape are left
    // for readSceneShape to read.
    rejectUnknownFields(json, path, [](const std::string& field) {
        return isOneOf(field, {"name", "type", "dag", "parent"}) || isShapeField(field);
    });
    CaseSceneObject object;
    object.path = path;
    object.name = readString(requireField(json, path, "name"), fieldPath(path, "name"));
    // "dag" is read before "type" because the default type depends on it: a DAG object without
    // "type" becomes "transform", any other becomes "network".
    readOptionalField(json, path, "dag", readBool, object.dag);
    object.type = object.dag ? "transform" : "network";
    readOptionalField(json, path, "type", readString, object.type);
    readSceneShape(json, path, object);
    // An explicit null parent leaves the parent unset, which places the node under the world. A
    // "parent" field on a non-DAG object is refused even when it is null.
    if (json.contains("parent")) {
        if (!object.dag) throw CaseError(fieldPath(path, "parent"), "only a DAG node (\"dag\": true) has a parent");
        object.parent = readOptionalName(json.at("parent"), fieldPath(path, "parent"));
    }
    return object;
}

std::vector<CaseSceneObject> readScene(const Json& json, const std::string& path) {
    return readList(json, path, readSceneObject);
}

HostFlags readFlags(const Json& json, const std::string& path) {
    expectObject(json, path);
    using namespace hostFlag;
    // A flag absent from the object keeps the default that HostFlags gives it.
    rejectUnknownFields(json, path, {kDebugMode, kCacheAttributes, kEnvelope, kSoaEnabled});
    HostFlags flags;
    readOptionalField(json, path, kDebugMode, readInt32, flags.debugMode);
    readOptionalField(json, path, kCacheAttributes, readBool, flags.cacheAttributes);
    readOptionalField(json, path, kEnvelope, readFloat, flags.envelope);
    readOptionalField(json, path, kSoaEnabled, readBool, flags.soaEnabled);
    return flags;
}

CaseDeformer readDeformer(const Json& json, const std::string& path) {
    expectObject(json, path);
    rejectUnknownFields(json, path, {"enabled", "points", "matrix", "weights"});
    CaseDeformer deformer;
    readOptionalField(json, path, "enabled", readBool, deformer.enabled);
    readOptionalField(json, path, "points", readPoints, deformer.points);
    readOptionalField(json, path, "matrix", readMatrix, deformer.matrix);
    // A null "weights" is treated like an absent one and leaves the weights unset. Points are read
    // first because the count check needs them: 3 points with 2 weights throws "expected one
    // weight per point (3), found 2".
    if (json.contains("weights") && !json.at("weights").is_null()) {
        const std::string weightsPath = fieldPath(path, "weights");
        deformer.weights = readList(json.at("weights"), weightsPath, readFloat);
        // The node reads one weight per point through a bare pointer.
        if (deformer.weights->size() != deformer.points.size())
            throw CaseError(weightsPath, "expected one weight per point (" + std::to_string(deformer.points.size()) +
                                             "), found " + std::to_string(deformer.weights->size()));
    }
    return deformer;
}

// `json` is not const because a help's "values" object is moved out of it. The allowed fields
// depend on the operation: acceptString requires "text", help may carry a "values" object (empty
// when absent), and every other operation accepts only "operation".
CaseOperation readOperationObject(Json& json, const std::string& path) {
    CaseOperation call;
    call.path = path;
    call.name = readString(requireField(json, path, "operation"), fieldPath(path, "operation"));
    call.operation = operationNamed(call.name, fieldPath(path, "operation"));
    if (call.operation == Operation::kAcceptString) {
        rejectUnknownFields(json, path, {"operation", "text"});
        call.text = readString(requireField(json, path, "text"), fieldPath(path, "text"));
    } else if (call.operation == Operation::kHelp) {
        rejectUnknownFields(json, path, {"operation", "values"});
        takeObjectField(json, path, "values", call.helpValues);
    } else {
        rejectUnknownFields(json, path, {"operation"});
    }
    return call;
}

// A bare string is the short form of an operation with no fields. acceptString is refused in this
// form because its text can only be given in the object form.
CaseOperation readOperation(Json& json, const std::string& path) {
    if (json.is_object()) return readOperationObject(json, path);
    CaseOperation call;
    call.path = path;
    if (!json.is_string()) throw CaseError(path, "expected an operation name or an object with \"operation\"");
    call.name = json.get<std::string>();
    call.operation = operationNamed(call.name, path);
    if (call.operation == Operation::kAcceptString)
        throw CaseError(path, "acceptString takes a text: write {\"operation\": \"acceptString\", \"text\": ...}");
    return call;
}

}  // namespace

// For example, library "lib/node.so" with folder "/cases" gives "/cases/lib/node.so". With an
// empty folder, absolute() resolves against the working directory, and lexically_normal folds "."
// and ".." segments without touching the file system. An absolute library is returned exactly as
// written.
std::string resolveLibraryPath(const std::string& library, const std::string& folder) {
    const std::filesystem::path path(library);
    if (path.is_absolute()) return library;
    return std::filesystem::absolute(std::filesystem::path(folder) / path).lexically_normal().string();
}

// Unknown fields are refused before any field is read, so a misspelt field is reported ahead of
// any other fault. "node" must be present but may be null. "values" is moved into the result,
// which is why `document` is taken by non-const reference.
Case parseCase(Json& document, const std::string& caseFolder) {
    expectObject(document, "");
    rejectUnknownFields(
        document, "",
        {"description", "library", "node", "scene", "flags", "values", "connections", "deformer", "operations"});
    Case result;
    readOptionalField(document, "", "description", readString, result.description);
    if (document.contains("library"))
        result.library = resolveLibraryPath(readString(document.at("library"), "library"), caseFolder);
    result.node = readOptionalName(requireField(document, "", "node"), "node");
    readOptionalField(document, "", "scene", readScene, result.scene);
    readOptionalField(document, "", "flags", readFlags, result.flags);
    takeObjectField(document, "", "values", result.values);
    readOptionalField(document, "", "connections", readConnections, result.connections);
    readOptionalField(document, "", "deformer", readDeformer, result.deformer);
    // An empty operations array is accepted. Each element is reported at its own place, such as
    // operations[2].
    expectArray(requireField(document, "", "operations"), "operations");
    Json& operations = document.at("operations");
    for (std::size_t i = 0; i < operations.size(); ++i)
        result.operations.push_back(readOperation(operations[i], indexPath("operations", i)));
    return result;
}

Case readCaseFile(const std::string& path) {
    std::error_code error;
    // The error_code overload never throws; if the path cannot be inspected, it reports false and
    // the open below decides.
    if (std::filesystem::is_directory(path, error)) throw CaseError("", "is a directory, not a case file");
    std::ifstream file(path, std::ios::binary);
    if (!file) throw CaseError("", "cannot open the case file");
    // The file is opened in binary mode, so the text reaches the parser without newline
    // translation.
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) throw CaseError("", "cannot read the case file");
    HeldJson document = parseCaseDocument(text);
    // Swapping with an empty string frees the raw text's buffer, so only the parsed document stays
    // held while the case is built.
    std::string().swap(text);
    // For a bare file name such as "case.json", parent_path is empty, and resolveLibraryPath then
    // uses the working directory.
    return parseCase(document.json, std::filesystem::path(path).parent_path().string());
}

}  // namespace gxhost
