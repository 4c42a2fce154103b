#pragma once
#include <maya/MTypes.h>

// Owning handle on an OpenCL memory object. The nodes only construct and destroy it.
class GXMAYA_API MAutoCLMem {
public:
    MAutoCLMem() = default;
    MAutoCLMem(const MAutoCLMem&) = default;
    MAutoCLMem& operator=(const MAutoCLMem&) = default;
    ~MAutoCLMem() = default;
    bool isNull() const { return memory_ == nullptr; }

private:
    void* memory_ = nullptr;
};
