#pragma once
// Every text the curve-chain library shows, in one place. The texts are fixed; the
// runtime's assert message and the script editor's info line put the node's name in.

namespace splineChain {
namespace text {

// The source and line that help's assert names when a host record pointer is null:
//   chain1: ASSERT error (splineChain:50): Invalid RunAttributes
// (or Invalid GetAttributes, Invalid DeformAttributes).
constexpr const char* kHelpSource = "splineChain";
constexpr const char* kHelpLine = "50";

// The source that run's asserts name, and the line and text of each, in the order run
// checks them (controlInputsHold).
constexpr const char* kRunSource = "./splineChain__run";

// Fewer than two control matrices:
//   chain1: ASSERT error (./splineChain__run:1): controlMatrices must be > 1
constexpr const char* kControlMatricesLine = "1";
constexpr const char* kControlMatricesText = "controlMatrices must be > 1";
// No controls group connected:
//   chain1: ASSERT error (./splineChain__run:2): controls is NULL
constexpr const char* kControlsLine = "2";
constexpr const char* kControlsText = "controls is NULL";
// No template control connected:
//   chain1: ASSERT error (./splineChain__run:3): controlTemplate is NULL
constexpr const char* kControlTemplateLine = "3";
constexpr const char* kControlTemplateText = "controlTemplate is NULL";

// Shown as info, followed by the node's name, when the controls are handed to the script:
//   Update controls: chain1
constexpr const char* kUpdateControlsNotice = "Update controls: ";

}  // namespace text
}  // namespace splineChain
