#pragma once
// The greeting that both libraries' greeting kernels print: one short line, no line break
// and no "%", so the print support copies it as it is.

namespace kernels {

constexpr char kGreetingText[] = "Hello from the SIMD kernels!";

}  // namespace kernels
