#include "desktop/Host.h"
#include "engine/base/Log.h"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace torvane;

    HostOptions options;
    CommandLine commandLine("torvane", "Torvane Skirmish: a squad of armed birds against everything else that flies.",
                            options);
    commandLine.addFlag("--fullscreen", "Fill the display", options.fullscreen);
    commandLine.setVersion("Torvane Skirmish " TORVANE_VERSION);
    commandLine.setFooter(DesktopInput::help);
    if (const auto status = commandLine.parse(argc, argv))
        return *status;

    try {
        Host(options).run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
