/*
 * Checks the central rules of the game object: its choice of art, saving, level numbers, texts,
 * screen shake, upgrade curves and the preload. Most tests ask the running game directly. Where
 * the data matters, they put files of their own in front of the built assets, or swap the asset
 * root, and load again. Such files have to be in place before the load that reads them, since a
 * completed preload is not repeated.
 */
#include "core/AudioManager.h"
#include "engine/base/AssetError.h"
#include "engine/files/Files.h"
#include "engine/render/Pictures.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace torvane {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives one key with a dictionary as its value; calls can be nested, and their results joined to
// make several entries.
std::string entry(const std::string& key, const std::string& content) {
    return "<key>" + key + "</key><dict>" + content + "</dict>";
}

class GameManagerTest : public GameFixture {
protected:
    /// Hides the asset of that name behind a property list of the test's own.
    void replacePlist(const std::string& name, const std::string& entries) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a search can find it.
        std::ofstream(temporaryFolder / name) << "<plist><dict>" << entries << "</dict></plist>";
        std::vector<std::string> paths = files::searchPaths();
        // The first folder that has the name wins, so the test's folder goes to the front.
        paths.insert(paths.begin(), temporaryFolder);
        files::setSearchPaths(paths);
    }

    void giveEveryStat(const std::string& keys) {
        std::string birds;
        // Each known bird gets the same keys for all three stats, so differences between the
        // results come from the curves and not from the data.
        for (const auto& [name, skins] : game().tookanSkins)
            birds += entry(name, entry("stat1", keys) + entry("stat2", keys) + entry("stat3", keys));
        replacePlist("tookans.plist", birds);
    }
};

TEST_F(GameManagerTest, TheFrameWidthChoosesTheArt) {
    // A frame of 1900 is the narrowest to get the large art; one unit less gives the other set at
    // half the scale. The visible height stays 1024 for both.
    for (const auto& [width, root, scale] : {std::tuple{1900.0f, "hdr/", 1.0f}, {1899.0f, "hd/", 0.5f}}) {
        director().setFrameSize({width, width / 2});
        restartGame();
        const std::vector<std::string>& paths = files::searchPaths();
        ASSERT_EQ(paths.size(), 14u);
        EXPECT_EQ(paths[4], "fonts");
        EXPECT_EQ(paths[5], std::string(root) + "foreground_hud");
        EXPECT_EQ(pictures::contentScale(), scale);
        EXPECT_FLOAT_EQ(visibleSize().height, 1024);
    }
}

// What a level picks up waits in memory for its end, and the game may be ended while away.
TEST_F(GameManagerTest, TheBackgroundSavesWhatALevelHoldsAndHoldsTheGame) {
    saved().coins.value = 40;
    saved().enemyCoins.value = 30;
    saved().stockOf(PowerUpCode::e_magnet).value = 2;
    saved().stars.value = 3;
    playMusic("menu_music");
    application->enterBackground();
    EXPECT_FALSE(director().isLooping());
    // The track must not advance during this second, as the loop is halted.
    run(1);
    EXPECT_EQ(sounds().getCurrentTime(game().currentMusicId), 0);

    application->enterForeground();
    EXPECT_TRUE(director().isLooping());
    run(1);
    EXPECT_GT(sounds().getCurrentTime(game().currentMusicId), 0.9f);

    // The restart reads back what was stored. The stars come back as 0, so going to the background
    // did not store them.
    restartGame();
    EXPECT_EQ(saved().coins, 40);
    EXPECT_EQ(saved().enemyCoins, 30);
    EXPECT_EQ(saved().stockOf(PowerUpCode::e_magnet), 2);
    EXPECT_EQ(saved().stars, 0);
}

TEST_F(GameManagerTest, LevelsConvertToZonesAndBack) {
    // The first 80 levels fall into zones of 20, so 79 is level 19 of zone 3. Level 80 then jumps
    // to zone 5 and 81 to zone 6, each starting at local level 0.
    for (const auto& [level, zone, local] :
         {std::array{0, 0, 0}, {19, 0, 19}, {20, 1, 0}, {79, 3, 19}, {80, 5, 0}, {81, 6, 0}}) {
        EXPECT_EQ(game().zoneOfLevel(level), zone) << level;
        EXPECT_EQ(game().localLevelOf(level), local) << level;
        EXPECT_EQ(game().overallLevelOf(local, zone), level);
    }
    EXPECT_EQ(game().overallLevelOf(0, e_memoryZone), 80);
}

TEST_F(GameManagerTest, CoinsDecideTheStars) {
    // On level 9 the second star comes at exactly 45 coins and the third at 55. Level 0 gives
    // three stars even for no coins.
    for (const auto& [level, coins, stars] :
         {std::array{0, 0, 3}, {9, 44, 1}, {9, 45, 2}, {9, 54, 2}, {9, 55, 3}, {99, 10, 2}})
        EXPECT_EQ(game().starsFor(level, coins), stars) << level << ", " << coins;
}

TEST_F(GameManagerTest, EverySquadIsOneOrThreeKnownBirds) {
    for (const std::vector<std::string>& squad : game().levelSquads) {
        EXPECT_THAT(squad.size(), testing::AnyOf(1u, 3u));
        for (const std::string& name : squad)
            EXPECT_TRUE(game().tookanSkins.contains(name)) << name;
    }
}

TEST_F(GameManagerTest, TextsComeByKeyAndLanguageOrEmpty) {
    EXPECT_EQ(game().getText("yes"), "YES");
    EXPECT_THAT(game().getText("yes", e_persian), testing::Not(testing::AnyOf("", "YES")));
    EXPECT_EQ(game().getText("no_such_key", e_arabic), "");
    // The list has one text only, so a later language has to give an empty text instead of reading
    // past its end.
    game().textMap["short"] = ValueList{"only English"};
    EXPECT_EQ(game().getText("short", e_arabic), "");
}

TEST_F(GameManagerTest, ABrokenTextTableStopsTheStartWithTheFileAndTheKey) {
    // The built assets, but for the text table.
    const std::filesystem::path root = temporaryFolder / "assets";
    // The folder has to be a real one and not a link, because one file in it is to differ; all the
    // rest is linked from the built assets.
    std::filesystem::create_directories(root / "files");
    for (const auto& entry : std::filesystem::directory_iterator(assetFolder()))
        if (entry.path().filename() != "files")
            std::filesystem::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : std::filesystem::directory_iterator(assetFolder() / "files"))
        if (entry.path().filename() != "textMap.json")
            std::filesystem::create_symlink(entry.path(), root / "files" / entry.path().filename());
    // The first key is complete and the second has two texts out of three, so the message has to
    // name the second.
    std::ofstream(root / "files/textMap.json") << R"({"no": ["NO", "na", "la"], "yes": ["YES", "bale"]})";

    files::setRoot(root.string());
    EXPECT_THAT([this] { restartGame(); },
                ThrowsMessage<AssetError>("textMap.json: yes: expected a text for each of the 3 languages, found 2"));
    // The failed start leaves no usable game behind, so the proper root is restored before the
    // next start.
    files::setRoot(assetFolder().string());
    restartGame();
}

TEST_F(GameManagerTest, OnlyANewerStoreVersionAnnouncesAnUpdate) {
    // Against version 240 the store's 250 only offers an update, while 310 demands one. An equal
    // number and -1 announce nothing.
    for (const auto& [store, state] :
         {std::pair{250, e_updateAvailable}, {310, e_updateRequired}, {240, e_noUpdate}, {-1, e_noUpdate}}) {
        // Without this the state of the round before could pass for the result of this one.
        game().updateState = e_noUpdate;
        game().onStoreVersion(store, 240);
        EXPECT_EQ(game().updateState, state) << store;
    }
}

TEST_F(GameManagerTest, AScreenShakeIsNeverStackedAndLeavesTheHudStill) {
    // The shake looks these nodes up by name, so the tree has to carry the names and the nesting
    // given here.
    Node* layer = scene()->addChild(Node::create(), "GameLayer");
    Node* hud = layer->addChild(Node::create(), "foreground")->addChild(Node::create(), "hud");
    game().screenShake(1, 200, 60);
    game().screenShake(1, 200, 60);
    EXPECT_EQ(layer->countRunningActions(), 1);
    // The hud hangs below the shaken layer and stays still through an action of its own, which has
    // to cancel the layer's movement in each frame.
    EXPECT_EQ(hud->countRunningActions(), 1);

    float farthest = 0;
    for (int frame = 0; frame < 70; ++frame) {
        tick();
        farthest = std::max(farthest, layer->convertToWorldSpace({}).length());
        ASSERT_TRUE(isNear(hud->convertToWorldSpace({}), {}));
    }
    EXPECT_GT(farthest, 5);

    // The first shake is over by now, so this one may start. With the last argument set the hud
    // gets no action against it and moves along.
    game().screenShake(1, 200, 60, true);
    EXPECT_EQ(layer->countRunningActions(), 1);
    EXPECT_EQ(hud->countRunningActions(), 0);
}

TEST_F(GameManagerTest, StatsAndPricesFollowTheirCurves) {
    giveEveryStat("<key>value0</key><real>10</real><key>price1</key><integer>100</integer>");
    game().populateStatValueAndPriceFunctions();
    const auto& values = game().statValueFunctions;
    const auto& prices = game().statPriceFunctions.at("parsia");

    // The value grows by a factor of 1.4 with each step: 10 * 1.4 * 1.4 is 19.6.
    EXPECT_FLOAT_EQ(values.at("parsia")[0](2), 19.6f);
    // Values go on rising beyond step 10, while the prices below stay at what they are for step
    // 10.
    EXPECT_FLOAT_EQ(values.at("nokBala")[1](12), 10 * std::pow(1.4f, 12.0f));
    // The third stat has a curve for each bird: from the same keys step 10 gives 50 for parsia but
    // 10.05 for sabzeGhaba.
    for (const auto& [name, atTen] : {std::pair{"parsia", 50.0f},
                                      {"nokBala", 410},
                                      {"sorkheSavar", 20},
                                      {"gholChomagh", 110},
                                      {"sabzeGhaba", 10.05f},
                                      {"ghatreTala", 110}})
        EXPECT_FLOAT_EQ(values.at(name)[2](10), atTen) << name;
    EXPECT_EQ(prices[0](0), 100);
    // The second stat's price grows by 1.6 a step, and 100 * 1.6^10 is about 10995.12. The third's
    // grows by 5, so step 3 costs 100 * 125.
    EXPECT_NEAR(prices[1](10), 10995.12f, 0.01f);
    EXPECT_EQ(prices[1](12), prices[1](10));
    EXPECT_EQ(prices[2](3), 12500);
}

TEST_F(GameManagerTest, ABrokenDefinitionNamesTheObjectAndTheKey) {
    // The values are there but price1 is left out, so the preload has to stop at the first price
    // it needs.
    giveEveryStat("<key>value0</key><real>10</real>");
    EXPECT_THAT([] { game().preloadGame(); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("parsia"), HasSubstr("price1"))));
    // A preload that failed must not count as done.
    EXPECT_FALSE(game().isGamePreloaded);
    EXPECT_THAT([] { game().getDefinition("dodo"); }, ThrowsMessage<AssetError>(HasSubstr("dodo")));
}

TEST_F(GameManagerTest, ThePreloadFindsEveryFileInBothArtSets) {
    for (const float width : {1280.0f, 2048.0f}) {
        stopGame();
        // Pictures kept from the round before would hide a file that is absent from the other set.
        // The widths lie on either side of 1900, so each set has its turn.
        pictures::clear();
        director().setFrameSize({width, width / 2});
        restartGame();
        game().preloadGame();
        EXPECT_THAT(files::missingAssets(), testing::IsEmpty()) << width;
    }
}

TEST_F(GameManagerTest, ThePreloadRunsOnceAndTheEarlierEnemyFileWins) {
    replacePlist("enemies2.plist", entry("dodo", "<key>early</key><true/>"));
    // The later file repeats one name and adds a new one: the repeated entry is ignored as a
    // whole, without merging its keys, and the new one is taken.
    replacePlist("enemies5.plist", entry("dodo", "<key>late</key><true/>") + entry("moa", ""));
    game().preloadGame();
    const Value* dodo = &game().getDefinition("dodo");
    EXPECT_TRUE(dodo->contains("early"));
    EXPECT_FALSE(dodo->contains("late"));
    EXPECT_TRUE(game().enemyDefinitions.contains("moa"));
    EXPECT_EQ(game().physicsBodies.size(), 56u);

    // With the early entry gone, a second load would bring the late one. The same address and
    // content show that nothing was read again.
    replacePlist("enemies2.plist", "");
    game().preloadGame();
    EXPECT_EQ(&game().getDefinition("dodo"), dodo);
    EXPECT_TRUE(dodo->contains("early"));
}

} // namespace
} // namespace torvane
