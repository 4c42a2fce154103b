#pragma once
// The result document of a case: what each operation returned and drew, the value map
// after the calls, the messages in order and the deformer record's points.
#include <gxplatform/MessageLog.h>
#include <maya/MUIDrawManager.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "host/CaseJson.h"
#include "host/CaseValues.h"
#include "runtime/DeformAttributes.h"

namespace gxhost {

// {"operation": name, "status": status}; the status is null for an operation that returns nothing.
Json operationRecord(const std::string& operation, std::optional<int> status);
Json writeDrawCalls(const std::vector<MHWRender::MUIDrawManager::RecordedCall>& calls);
// {"channel", "text"}, and "displayEnabled" for a script handed to Python.
Json messageRecord(const gxplatform::LoggedMessage& message);

// The result document, written to `out` as it is produced.
void writeResult(std::ostream& out, const Json& operations, const AttributeMap& values,
                 const DeformAttributes& deformRecord, const std::vector<gxplatform::LoggedMessage>& messages,
                 const ValueContext& context);

}  // namespace gxhost
