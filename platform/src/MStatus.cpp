/*
 * Turns a status into text. A message carried by the status comes first, and otherwise the fixed
 * text for its code is used. perror writes that text to the message log's "perror" channel, with
 * "prefix: " in front when a prefix is given.
 */
#include <gxplatform/MessageLog.h>
#include <maya/MStatus.h>

namespace {

// The texts Maya gives its status codes.
const char* codeText(MStatus::MStatusCode code) {
    // A code not listed here falls through to "(unknown)".
    switch (code) {
        case MStatus::kSuccess:
            return "(kSuccess): Success";
        case MStatus::kFailure:
            return "(kFailure): Unexpected Internal Failure";
        case MStatus::kInsufficientMemory:
            return "(kInsufficientMemory): Insufficient memory";
        case MStatus::kInvalidParameter:
            return "(kInvalidParameter): Object is incompatible with this method";
        case MStatus::kLicenseFailure:
            return "(kLicenseFailure): License failure";
        case MStatus::kUnknownParameter:
            return "(kUnknownParameter): Unknown parameter";
        case MStatus::kNotImplemented:
            return "(kNotImplemented): Not implemented";
        case MStatus::kNotFound:
            return "(kNotFound): Not found";
        case MStatus::kEndOfFile:
            return "(kEndOfFile): End of file";
    }
    return "(unknown)";
}

}  // namespace

MString MStatus::errorString() const {
    // A message set on the status takes the place of the code's text.
    if (text_.length() > 0) return text_;
    return MString(codeText(code_));
}

// Maya prints these on the error stream; the stand-in keeps them in the message log.
void MStatus::perror(const char* prefix) const {
    // A null or empty prefix adds no separator. Example: perror("load") on kNotFound logs "load:
    // (kNotFound): Not found".
    std::string text = prefix && *prefix ? std::string(prefix) + ": " : std::string();
    text += errorString().asChar();
    gxplatform::appendToMessageLog("perror", text);
}
