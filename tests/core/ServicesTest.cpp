#include "core/GPGManager.h"
#include "core/GPGSdk.h"
#include "core/JsonReader.h"
#include "core/LogCapture.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <fstream>

namespace torvane {
namespace {

using testing::ElementsAre;

class ServicesTest : public GameFixture {
protected:
    std::string jsonFile(std::string_view text) const {
        std::ofstream(temporaryFolder / "test.json") << text;
        return temporaryFolder / "test.json";
    }

    static void signIn() {
        services().gpgManager = std::make_unique<GPGManager>();
        services().gpgManager->initSdk();
    }

    JsonReader reader;
};

TEST_F(ServicesTest, JsonBecomesValues) {
    const Value root = reader.getValueMapFromJsonFile(jsonFile(
        R"({"real": 1.5, "twice": 1, "twice": 2, "unsigned": 4294967295, "huge": 1099511627776,
            "cut\u0000off": "ab\u0000c", "deep": [null, {"yes": true}]})"));
    EXPECT_EQ(root["real"].asDouble(), 1.5);
    EXPECT_EQ(root["twice"].asInt(), 2);
    EXPECT_EQ(root["unsigned"].asInt(), -1);
    EXPECT_TRUE(root["huge"].isNone());
    EXPECT_EQ(root["cut"].asString(), "ab");
    EXPECT_TRUE(root["deep"].asList().front().isNone());
    EXPECT_TRUE(root["deep"][1]["yes"].asBool());
}

TEST_F(ServicesTest, BadJsonReadsAsEmpty) {
    for (const char* text : {"", "{\"a\": ", "[1, 2]"}) {
        EXPECT_TRUE(reader.getValueMapFromJsonFile(jsonFile(text)).empty()) << text;
        EXPECT_FALSE(reader.getDictionaryFromJSON(jsonFile(text))) << text;
    }
    EXPECT_TRUE(reader.getValueMapFromJsonFile("absent.json").empty());
    EXPECT_EQ(reader.getValueVectorFromJsonFile(jsonFile("[1, 2]")).size(), 2u);
    EXPECT_TRUE(reader.getValueVectorFromJsonFile(jsonFile("{\"a\": 1}")).empty());
}

TEST_F(ServicesTest, ADictionaryHoldsOnlyTexts) {
    const Value root =
        reader.getDictionaryFromJSON(jsonFile(R"({"no": null, "list": [null, -2.9, true, "x"]})")).value();
    EXPECT_FALSE(root.contains("no"));
    std::vector<std::string> texts;
    for (const Value& element : root["list"].asList())
        texts.push_back(element.asString());
    EXPECT_THAT(texts, ElementsAre("-2", "1", "x"));
}

TEST_F(ServicesTest, RatingsComeFromTheHostAndOnlyPagesThatAreSetOpen) {
    hostOptions.settings.socialPageUrl = "https://example.org/?a=1;b=$(c)";
    restartGame();
    services().openPrivacyPolicy();
    services().openSocialPage();
    EXPECT_THAT(openedUrls, ElementsAre(hostOptions.settings.socialPageUrl));

    EXPECT_FALSE(services().googlePlayRating());
    host->java().answer(utilityClass, "googlePlayRating()Z", true);
    EXPECT_TRUE(services().googlePlayRating());
    EXPECT_FALSE(services().cafeBazaarRating());
}

TEST_F(ServicesTest, OnlyASignedInPlayerEarnsAchievementsAndScores) {
    const LogCapture log;
    signIn();
    EXPECT_TRUE(GPGSdk::isSignedIn);
    EXPECT_FALSE(GPGSdk::isAuthInProgress);
    EXPECT_EQ(GPGSdk::PlayerName, "Player");
    GPGSdk::SignIn();
    GPGSdk::InitServices(host->onlineGames(), [](AuthOperation) { ADD_FAILURE(); }, {});
    GPGSdk::UnlockAchievement("first");
    GPGSdk::SubmitHighScore("coins", 10);
    GPGSdk::SignOut();
    GPGSdk::SignOut();
    GPGSdk::UnlockAchievement("second");
    GPGSdk::SubmitHighScore("coins", 20);

    EXPECT_FALSE(GPGSdk::isSignedIn);
    EXPECT_THAT(host->onlineGames().achievements, ElementsAre("first"));
    EXPECT_EQ(host->onlineGames().bestScores["coins"], 10u);
    EXPECT_THAT(log.lines,
                ElementsAre("gpg: Initializing Services", "gpg: Uninitialized services, so creating", "gpg: Created",
                            "gpg: StartAuthorizationUI", "gpg: Sign in finished with a result of 1",
                            "gpg: Initializing Services", "gpg: Created", "gpg: Achievement unlocked",
                            "gpg: High score submitted", "gpg: SignOut", "gpg: Sign out finished with a result of -3"));
}

TEST_F(ServicesTest, AFailedSignInOrFetchLeavesThePlayerUnknown) {
    host->onlineGames().signInStatus = AuthStatus::e_notAuthorized;
    signIn();
    EXPECT_FALSE(GPGSdk::isSignedIn);
    EXPECT_EQ(GPGSdk::PlayerID, "");

    restartGame();
    host->onlineGames().player.reset();
    signIn();
    EXPECT_TRUE(GPGSdk::isSignedIn);
    EXPECT_EQ(GPGSdk::PlayerID, "");
}

} // namespace
} // namespace torvane
