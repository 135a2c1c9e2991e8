/*
 * Checks the way from the logo to the intro and the message screens that can come between. The
 * tests set the game's language, update state or store flag, open a screen directly, and then let
 * frames pass before asking which screen runs. Those settings live in the game and not in a
 * screen, so they have to be in place before the screen that acts on them makes its choice.
 */
#include "core/Screens.h"
#include "engine/widgets/Button.h"
#include "objects/Stage.h"
#include "support/GameFixture.h"

namespace torvane {
namespace {

class StartUp : public GameFixture {
protected:
    static Button* button(std::string_view name) {
        return stage::gameLayer()->getChildByName("message")->getChildByName<Button>(name);
    }
};

TEST_F(StartUp, TheLogoPlaysItsLanguagesJingleOnceOnTheThirdFrame) {
    for (const auto& [language, jingle] :
         {std::pair{e_english, "mirsk-r01"}, {e_persian, "logo"}, {e_arabic, "logo"}}) {
        SCOPED_TRACE(language);
        restartGame(language);
        open(Screen::logo);
        tick();
        EXPECT_FALSE(isSounding(jingle));
        tick();
        EXPECT_TRUE(isSounding(jingle));
        run(0.5f);
        // Anything beyond one sound would mean that the jingle had started twice or that another
        // sound had joined it.
        EXPECT_EQ(sounds().getActiveSounds().size(), 1u);
    }
}

TEST_F(StartUp, AnUpdateComesBeforeTheStoreMessageWhichIsOnlyEverShownOnce) {
    struct Case {
        UpdateState update;
        bool asksForStore;
        Screen next;
    };
    for (const auto [update, asksForStore, next] :
         {Case{e_noUpdate, false, Screen::intro}, Case{e_noUpdate, true, Screen::bazaarMessage},
          Case{e_updateAvailable, true, Screen::updateMessage}}) {
        // Rounds share one game, and the logo clears the store flag, so both fields are set afresh
        // each time.
        game().updateState = update;
        game().showInstallStoreMessage = asksForStore;
        open(Screen::logo);
        run(3.4f);
        EXPECT_EQ(runningScreen(), Screen::logo);
        run(0.2f);
        EXPECT_EQ(runningScreen(), next);
        // In the third case the update wins and the flag is cleared all the same, so the store
        // message is dropped, not kept for later.
        EXPECT_FALSE(game().showInstallStoreMessage);
        EXPECT_EQ(game().previousScene, PreviousScene::e_logo);
    }
}

TEST_F(StartUp, TheStoreMessageHasOnlyOkWhichLeadsToTheIntro) {
    open(Screen::bazaarMessage);
    EXPECT_FALSE(button("noButton")->acceptsTouches());
    EXPECT_FALSE(button("closeButton")->acceptsTouches());
    tap(button("yesButton"));
    run(0.6f);
    EXPECT_EQ(runningScreen(), Screen::intro);
}

TEST_F(StartUp, AnUpdateCanBePutOffUnlessItIsRequired) {
    for (const auto& [update, next] :
         {std::pair{e_updateAvailable, Screen::intro}, {e_updateRequired, Screen::updateMessage}}) {
        game().updateState = update;
        open(Screen::updateMessage);
        tap(button("yesButton"));
        run(1);
        // An assertion that stops the test, because the next tap looks for its button inside this
        // very message.
        ASSERT_EQ(runningScreen(), Screen::updateMessage);
        tap(button("noButton"));
        run(1);
        EXPECT_EQ(runningScreen(), next);
    }
}

} // namespace
} // namespace torvane
