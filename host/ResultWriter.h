#pragma once
// The result document of a case: what each operation returned and drew, the value map
// after the calls, the messages in order and the deformer record's points.
#include "CaseJson.h"
#include "CaseValues.h"

#include "runtime/DeformAttributes.h"

#include <gxplatform/MessageLog.h>
#include <maya/MUIDrawManager.h>

#include <optional>
#include <string>
#include <vector>

namespace gxhost {

// {"operation": name, "status": status}; the status is null for an operation that returns nothing.
Json operationRecord(const std::string& operation, std::optional<int> status);
Json writeDrawCalls(const std::vector<MHWRender::MUIDrawManager::RecordedCall>& calls);
// {"channel", "text"}, and "displayEnabled" for a script handed to Python.
Json writeMessages(const std::vector<gxplatform::LoggedMessage>& messages);

Json writeResult(const Json& operations, const AttributeMap& values, const DeformAttributes& deformRecord,
                 const std::vector<gxplatform::LoggedMessage>& messages, const ValueContext& context);

// The document as text, indented; bytes that are not UTF-8 (a node's text may hold any) become U+FFFD.
std::string resultText(const Json& result);

}  // namespace gxhost
