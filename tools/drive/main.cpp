/*
 * Parses the options, sets the asset root, then prints either the coin list or the JSON report to
 * standard output. A standard exception from the work after parsing is logged and gives a failing
 * exit status.
 */
#include "desktop/Folders.h"
#include "drive/Driver.h"
#include "engine/base/Log.h"
#include "engine/files/Files.h"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace torvane;

    DriveOptions options;
    CommandLine commandLine("torvane-drive", "Plays Torvane Skirmish without a person, and prints a report as JSON.",
                            options);
    options.describeTo(commandLine);
    if (const auto status = commandLine.parse(argc, argv))
        return *status;

    try {
        files::setRoot(findAssetFolder().string());
        // Copied out first, because options is moved into the driver before the choice is made.
        const bool listsCoins = options.coinLedger;
        Driver driver(std::move(options));
        fmt::print("{}\n", listsCoins ? driver.listCoins() : driver.run().toJson());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        logError("{}", error.what());
        return EXIT_FAILURE;
    }
}
