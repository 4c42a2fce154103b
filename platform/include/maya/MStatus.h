#pragma once
#include <maya/MString.h>

// The outcome of an API call.
class GXMAYA_API MStatus {
public:
    enum MStatusCode {
        kSuccess = 0,
        kFailure,
        kInsufficientMemory,
        kInvalidParameter,
        kLicenseFailure,
        kUnknownParameter,
        kNotImplemented,
        kNotFound,
        kEndOfFile
    };

    MStatus() = default;
    MStatus(MStatusCode code) : code_(code) {}
    MStatus(MStatusCode code, const MString& text) : code_(code), text_(text) {}

    bool error() const { return code_ != kSuccess; }
    operator bool() const { return code_ == kSuccess; }
    bool operator==(const MStatus& other) const { return code_ == other.code_; }
    bool operator!=(const MStatus& other) const { return code_ != other.code_; }
    bool operator==(MStatusCode code) const { return code_ == code; }
    bool operator!=(MStatusCode code) const { return code_ != code; }
    MStatusCode statusCode() const { return code_; }

    // The text of the status: the text it was made with, or the name of its code.
    MString errorString() const;
    // Prints "<prefix>: <errorString>" (or the status text alone) on the error stream.
    void perror(const char* prefix = nullptr) const;
    void perror(const MString& prefix) const { perror(prefix.asChar()); }

private:
    MStatusCode code_ = kSuccess;
    MString text_;
};
