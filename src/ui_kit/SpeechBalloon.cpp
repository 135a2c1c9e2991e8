/*
 * Puts a balloon picture and a label over it into one node, then starts the timer that removes the
 * node. For an unknown font kind makeLabel gives null, so the label field stays null and the
 * balloon appears without text for the same time.
 */
#include "ui_kit/SpeechBalloon.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

constexpr Vec2 textPosition{0, 25};
constexpr ByLanguage<Size> textBox{{480, 200}, {500, 200}};

Label* makeLabel(std::string_view text, std::string_view fontKind) {
    if (fontKind == "trueType")
        return Label::create(text, "comic.ttf", 30);
    if (fontKind != "BMFont")
        return nullptr;
    Label* label = localizedLabel(text, {55, 80}, typefaces::handwritten);
    // The fixed box gives the centring in init an area to work in; it is chosen by language, like
    // the font size.
    label->setDimensions(textBox.current());
    return label;
}

} // namespace

SpeechBalloon* SpeechBalloon::create(std::string_view text, std::string_view fontKind, float lifetime) {
    return make<SpeechBalloon>(text, fontKind, lifetime);
}

void SpeechBalloon::init(std::string_view text, std::string_view fontKind, float lifetime) {
    addChild(Sprite::create("speech_balloon.png"), "balloon");
    label = makeLabel(text, fontKind);
    if (label) {
        label->setColor(colors::black);
        label->setAlignment(HAlign::center, VAlign::center);
        label->setPosition(textPosition);
        addChild(label);
    }
    runAction(sequence(delay(lifetime), removeSelf()));
}

} // namespace torvane
