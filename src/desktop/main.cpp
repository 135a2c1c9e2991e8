#include "desktop/Host.h"
#include "engine/base/Log.h"

#include <cstdlib>

#ifdef __SANITIZE_ADDRESS__
// The session-bus library, which SDL opens on a desktop, keeps a buffer until its own shutdown, which SDL never calls.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif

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
