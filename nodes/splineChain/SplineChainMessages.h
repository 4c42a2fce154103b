#pragma once
// Every text the curve-chain library shows, in one place.

namespace splineChainText {

// The source and line that help's assert names.
constexpr const char* kHelpSource = "splineChain";
constexpr const char* kHelpLine = "50";

// run's asserts: source, then line and text of each.
constexpr const char* kRunSource = "./splineChain__run";
constexpr const char* kControlMatricesLine = "1";
constexpr const char* kControlMatricesText = "controlMatrices must be > 1";
constexpr const char* kControlsLine = "2";
constexpr const char* kControlsText = "controls is NULL";
constexpr const char* kControlTemplateLine = "3";
constexpr const char* kControlTemplateText = "controlTemplate is NULL";

// Shown, followed by the node's name, when the controls are handed to the script.
constexpr const char* kUpdateControlsNotice = "Update controls: ";

}  // namespace splineChainText
