// Prints the control script as the curve-chain node fills it in, so that tests in
// Python run the real fill code:
//   control_script_fill <controls> <pattern> <template> <count> <this>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "nodes/splineChain/update/ControlScript.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s <controls> <pattern> <template> <count> <this>\n", argv[0]);
        return 2;
    }
    splineChain::ControlScriptValues values;
    values.controlsName = argv[1];
    values.controlPattern = argv[2];
    values.templateName = argv[3];
    values.numControls = static_cast<std::int32_t>(std::strtol(argv[4], nullptr, 10));
    values.thisName = argv[5];
    const std::string script = splineChain::fillControlScript(values);
    std::fwrite(script.data(), 1, script.size(), stdout);
    return 0;
}
