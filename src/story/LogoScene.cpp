/*
 * Shows the logo for the current language while three things run independently: a count of drawn
 * frames starts the jingle, and two timers bring the loading text and the next scene. The still
 * picture and the moving logo come from the same helpers, so they agree in place and size. A
 * language other than English or Persian gets no logo, but the timers run all the same.
 */
#include "story/LogoScene.h"

#include "core/Game.h"
#include "core/Screens.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr float loadingTime = 3;
// The loading text appears at 3 seconds and fades in for half a second, so it is complete just as
// the scene ends.
constexpr float leavingTime = 3.5f;
/// The first frames of a launch are slow, and the jingle would run ahead of the picture.
constexpr int jingleFrame = 2;

constexpr ByLanguage<std::string_view> jingle{"mirsk-r01", "logo"};
/// Only the Persian logo has a light backdrop.
constexpr ByLanguage<Color> loadingColor{colors::white, {62, 9, 9}, colors::white};

/// The mark on a black plate, with its second line hidden behind the plate.
struct Mark {
    Node* group;
    Sprite* secondLine;
    Sprite* mark;
    Size plateSize;
};

/// Built where it comes to rest.
Mark createMark() {
    Node* group = Node::create();
    // Added before the plate, and so drawn behind it.
    Sprite* secondLine = group->addChild(Sprite::create("games.png"));
    Sprite* plate = group->addChild(Sprite::create("solid.png"));
    Sprite* mark = group->addChild(Sprite::create("mirsk.png"));

    const Size markSize = mark->getContentSize();
    // A tenth larger than the mark: 400 by 200 gives a plate of 440 by 220.
    const Size plateSize = markSize * 1.1f;
    // Anchored at its right edge, the mark will twitch about that edge. The shift by half its
    // width keeps it centred on the plate.
    mark->setAnchorPoint(1, 0.5f);
    mark->setPositionX(markSize.width / 2);
    plate->setColor(colors::black);
    plate->setContentSize(plateSize);
    // For a mark 200 high on a plate of 220, the group sits 100 + 5 above the centre, which leaves
    // room for the second line below.
    group->setPosition(visibleSize().center() +
                       Vec2{0, markSize.height / 2 + (plateSize.height - markSize.height) / 4});
    return {group, secondLine, mark, plateSize};
}

SkeletonNode* createAnimatedLogo() {
    SkeletonNode* logo = SkeletonNode::create("torvane_logo");
    logo->setPosition(visibleSize().center());
    logo->play(0, "6");
    return logo;
}

} // namespace

Scene* LogoScene::createScene() {
    Scene* scene = Scene::create();
    scene->addChild(make<LogoScene>());
    return scene;
}

void LogoScene::init() {
    if (game().getLanguage() == e_english)
        addMark();
    else if (game().getLanguage() == e_persian)
        addAnimatedLogo();

    listen(events::frameDrawn, [this] { countFrame(); });
    timers().scheduleOnce(
        "addLoading", [this] { addLoading(); }, loadingTime);
    timers().scheduleOnce("goToNextScene", goToNextScene, leavingTime);
    game().previousScene = PreviousScene::e_logo;
}

Node* LogoScene::createPicture(GameLanguage language) {
    if (language == e_english)
        return createMark().group;
    if (language != e_persian)
        return nullptr;
    SkeletonNode* logo = createAnimatedLogo();
    // Advancing by no time puts the skeleton in its first pose, which play alone leaves to a later
    // step.
    logo->advance(0);
    return logo;
}

/// The mark slides in and stops with a twitch, which shakes its second line out from behind a black plate.
void LogoScene::addMark() {
    const auto [group, secondLine, mark, plateSize] = createMark();
    // The resting place is read before the group is moved off the left edge.
    const Vec2 rest = addChild(group)->getPosition();
    group->setPositionX(-plateSize.width);
    // The steps follow one another: 0.25 seconds to slide in, 0.51 to twitch and 1 for the second
    // line to drop, 1.76 in all and well within the scene's 3.5.
    group->runAction(sequence(moveTo(0.25f, rest),
                              targeted(mark, sequence(rotateBy(0.01f, 10), easeElasticOut(rotateTo(0.5f, 0), 0.15f))),
                              targeted(secondLine, easeBounceOut(moveBy(1, {0, -plateSize.height})))));
}

void LogoScene::addAnimatedLogo() {
    addChild(createAnimatedLogo(), "logoSkeleton");
}

void LogoScene::countFrame() {
    // The count starts at zero and rises after the check, so the jingle plays on the third event.
    if (!jinglePlayed && drawCount == jingleFrame) {
        playSound(jingle.current());
        jinglePlayed = true;
    }
    ++drawCount;
}

void LogoScene::addLoading() {
    const Vec2 corner{0.95f * visibleSize().width, 0.05f * visibleSize().height};
    Label* loading = addChild(localizedLabel(game().getText("loading"), {90, 100}, loadingColor.current(), corner));
    loading->setAnchorPoint(1, 0);
    loading->setOpacity(0);
    loading->runAction(fadeIn(0.5f));
}

void LogoScene::goToNextScene() {
    // Read and cleared before the update check, so the request is used up even when the update
    // message takes its place.
    const bool asksForStore = std::exchange(game().showInstallStoreMessage, false);
    if (game().updateState != e_noUpdate)
        goToScreen(Screen::updateMessage);
    else
        goToScreen(asksForStore ? Screen::bazaarMessage : Screen::intro);
}

} // namespace torvane
