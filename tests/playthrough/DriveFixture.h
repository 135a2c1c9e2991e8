#pragma once

#include "drive/Driver.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace torvane {

/// Runs the driver as its command line would.
class DriveFixture : public EngineFixture {
protected:
    DriveFixture() { director().shutDown(); }

    /// Fails the test when an asset was missing or something leaked.
    static Report drive(const std::vector<std::string>& arguments) {
        std::vector<const char*> words{"torvane-drive"};
        for (const std::string& argument : arguments)
            words.push_back(argument.c_str());
        DriveOptions options;
        CommandLine commandLine("torvane-drive", "", options);
        options.describeTo(commandLine);
        EXPECT_EQ(commandLine.parse(static_cast<int>(words.size()), words.data()), std::nullopt);

        const Report report = Driver(options).run();
        EXPECT_THAT(report.missingAssets, testing::IsEmpty());
        EXPECT_EQ(report.leakedNodes, 0);
        EXPECT_EQ(report.leakedBodies, 0);
        return report;
    }
};

} // namespace torvane
