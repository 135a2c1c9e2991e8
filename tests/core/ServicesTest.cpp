/*
 * Checks two unrelated parts of the core: how JSON files become values or errors, and how the game
 * talks to the host's online services and pages. The JSON tests write a text to a temporary file,
 * hand its path to the reader and compare the value or the message that comes back. The service
 * tests first set how the host will answer, then act through services() or the static GPGSdk
 * functions, and read what the host recorded. GPGSdk keeps its sign-in state in static members, so
 * the order of calls within a test matters.
 */
#include "core/GPGManager.h"
#include "core/GPGSdk.h"
#include "core/JsonReader.h"
#include "core/LogCapture.h"
#include "engine/AssetFolder.h"
#include "engine/files/Files.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <fstream>
#include <functional>

namespace torvane {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class ServicesTest : public GameFixture {
protected:
    // Each call overwrites the same file, so a path returned earlier leads to the newest text. The
    // stream is a temporary that closes at the end of its statement, which puts the text on disk
    // before the path is returned. A NUL inside the text is written too, because a string_view
    // carries its length.
    std::string jsonFile(std::string_view text) const {
        std::ofstream(temporaryFolder / "test.json") << text;
        return temporaryFolder / "test.json";
    }

    // The tests read the outcome right after this returns, without a tick in between, so the
    // host's answers must be set before the call.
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
    // 4294967295 is 2^32 - 1: it fits 32 bits only as an unsigned number, and the same bits read
    // as a signed int are -1.
    EXPECT_EQ(root["unsigned"].asInt(), -1);
    // 2^40 needs more than 32 bits and becomes none, rather than the 0 that its low 32 bits would
    // give.
    EXPECT_TRUE(root["huge"].isNone());
    // Both the key and the text end at their first NUL: "cut\0off" is found as "cut", and "ab\0c"
    // reads "ab".
    EXPECT_EQ(root["cut"].asString(), "ab");
    EXPECT_TRUE(root["deep"].asList().front().isNone());
    EXPECT_TRUE(root["deep"][1]["yes"].asBool());
}

TEST_F(ServicesTest, BrokenJsonIsRefusedWithTheFileAndTheKey) {
    const auto readMap = [this](const std::string& path) { reader.getValueMapFromJsonFile(path); };
    const auto readList = [this](const std::string& path) { reader.getValueVectorFromJsonFile(path); };
    const auto readTexts = [this](const std::string& path) { reader.getTextTableFromJsonFile(path, 3); };
    // With 199 glyphs the valid indices run from 0 to 198, which the cases below test from both
    // sides.
    const auto readGlyphs = [this](const std::string& path) { reader.getGlyphDictionaryFromJsonFile(path, 199); };
    const struct {
        std::function<void(const std::string&)> read;
        std::string text;
        std::string complaint;
    } cases[] = {
        {readMap, "", "test.json: line 1: The document is empty."},
        {readMap, "textMap", "test.json: line 1: Invalid value."},
        {readMap, "{\"a\": [\"b\",\n", "test.json: line 2: "},
        {readMap, std::string("{}\n\0{", 5), "test.json: line 2: a NUL byte is no JSON"},
        {readMap, std::string(100000, '['), "test.json: line 1: "},
        {readMap, std::string(100, '[') + std::string(100, ']'), "nested too deeply"},
        {readMap, "[1, 2]", "test.json: expected a map, found a list"},
        {readList, "{\"a\": 1}", "test.json: expected a list, found a map"},
        {readTexts, R"({"play": ["Play", "Bazi"]})",
         "test.json: play: expected a text for each of the 3 languages, found 2"},
        {readTexts, R"({"play": "Play"})", "test.json: play: expected a list, found \"Play\""},
        {readTexts, R"({"play": ["Play", 2, "c"]})", "test.json: play/1: a text must be a string"},
        {readGlyphs, "[]", "test.json: expected a map, found a list"},
        {readGlyphs, R"({"a": 1, "ab": 3})", "test.json: ab: a key must be one byte of the 8-bit code"},
        {readGlyphs, "{\"\xC3\xA9\": 3}", "test.json: \\xC3\\xA9: a key must be one byte"},
        {readGlyphs, R"({"\u0000": 3})", "test.json: \"\": a key must be one byte"},
        {readGlyphs, "{\"\xC3\": 199}",
         "test.json: \\xC3: expected the index of a glyph, a whole number from 0 to 198"},
        {readGlyphs, R"({"a": -1})", "test.json: a: expected the index of a glyph"},
        {readGlyphs, R"({"a": 1.0})", "test.json: a: expected the index of a glyph"},
        {readGlyphs, R"({"a": "3"})", "test.json: a: expected the index of a glyph"},
    };
    for (const auto& [read, text, complaint] : cases) {
        const std::string path = jsonFile(text);
        // The message must open with the full path, so that the broken file can be found. Only 40
        // characters of the text are printed on failure, as one case is 100000 brackets long.
        EXPECT_THAT(assetErrorOf([&] { read(path); }), AllOf(StartsWith(path), HasSubstr(complaint)))
            << text.substr(0, 40);
    }

    // A file that is absent is no error, unlike a broken one: the result is empty and the name is
    // noted as missing, once for the two reads.
    EXPECT_TRUE(reader.getValueMapFromJsonFile("absent.json").empty());
    EXPECT_FALSE(reader.getDictionaryFromJSON("absent.json"));
    EXPECT_THAT(files::missingAssets(), ElementsAre("absent.json"));
    EXPECT_EQ(reader.getValueVectorFromJsonFile(jsonFile("[1, 2]")).size(), 2u);
    // A lone \xC3 is no valid UTF-8 but is accepted as a key, since keys are single bytes of an
    // 8-bit code; the two bytes \xC3\xA9 are refused above.
    EXPECT_EQ(reader.getGlyphDictionaryFromJsonFile(jsonFile("{\"\xC3\": 198}"), 199).at("\xC3").asInt(), 198);
}

TEST_F(ServicesTest, ADictionaryHoldsOnlyTexts) {
    const Value root =
        reader.getDictionaryFromJSON(jsonFile(R"({"no": null, "list": [null, -2.9, true, "x"]})")).value();
    EXPECT_FALSE(root.contains("no"));
    std::vector<std::string> texts;
    for (const Value& element : root["list"].asList())
        texts.push_back(element.asString());
    // The null is skipped instead of becoming an empty text, -2.9 is cut towards zero, and true
    // turns into 1.
    EXPECT_THAT(texts, ElementsAre("-2", "1", "x"));
}

TEST_F(ServicesTest, RatingsComeFromTheHostAndOnlyPagesThatAreSetOpen) {
    // The characters that a shell would interpret must reach the host unchanged.
    hostOptions.settings.socialPageUrl = "https://example.org/?a=1;b=$(c)";
    restartGame();
    services().openPrivacyPolicy();
    services().openSocialPage();
    EXPECT_THAT(openedUrls, ElementsAre(hostOptions.settings.socialPageUrl));

    EXPECT_FALSE(services().googlePlayRating());
    // The key is a method name with its JNI signature: no arguments, and Z for a boolean result.
    // Until it is answered, the rating call yields false.
    host->java().answer(utilityClass, "googlePlayRating()Z", true);
    EXPECT_TRUE(services().googlePlayRating());
    EXPECT_FALSE(services().cafeBazaarRating());
}

TEST_F(ServicesTest, OnlyASignedInPlayerEarnsAchievementsAndScores) {
    // Must exist before signIn(), whose lines are part of the expected log.
    const LogCapture log;
    signIn();
    EXPECT_TRUE(GPGSdk::isSignedIn);
    EXPECT_FALSE(GPGSdk::isAuthInProgress);
    EXPECT_EQ(GPGSdk::PlayerName, "Player");
    GPGSdk::SignIn();
    // The services exist already, so no second authorization may start; the callback fails the
    // test if one finishes.
    GPGSdk::InitServices(host->onlineGames(), [](AuthOperation) { ADD_FAILURE(); }, {});
    GPGSdk::UnlockAchievement("first");
    GPGSdk::SubmitHighScore("coins", 10);
    GPGSdk::SignOut();
    GPGSdk::SignOut();
    GPGSdk::UnlockAchievement("second");
    GPGSdk::SubmitHighScore("coins", 20);

    EXPECT_FALSE(GPGSdk::isSignedIn);
    EXPECT_THAT(host->onlineGames().achievements, ElementsAre("first"));
    // The refused 20 would have beaten the 10, so an unchanged best score proves that nothing was
    // submitted after signing out.
    EXPECT_EQ(host->onlineGames().bestScores["coins"], 10u);
    // The first five lines come from signIn() and the next two from InitServices(). The extra
    // SignIn(), the second SignOut() and the two calls after it leave no line.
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
    // Signing in and fetching the player are separate steps: without a player the sign-in still
    // succeeds, but the ID stays empty.
    host->onlineGames().player.reset();
    signIn();
    EXPECT_TRUE(GPGSdk::isSignedIn);
    EXPECT_EQ(GPGSdk::PlayerID, "");
}

} // namespace
} // namespace torvane
