/*
 * Joins a control, a slider and a title into one row and passes the slider's movements on to the
 * sounds or the game. The setting picks an entry in a table of functions, which tells init what
 * control to make, where to read the starting value, and how to apply and save a new one. While
 * the handle moves only apply runs; on release apply, save and onSaved run in that order. The
 * switches work apart from the slider and store their own flags.
 */
#include "ui_kit/SettingRow.h"

#include "core/Game.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Slider.h"
#include "ui_kit/Buttons.h"

#include <algorithm>

namespace torvane {
namespace {

constexpr Size rowMargins{125, 50};
constexpr float switchX = -30;
constexpr float iconX = -20;

soundTypeStruct& settingsOf(soundTypes type) {
    return *sounds().getSoundTypeStruct(type);
}

void setVolume(soundTypes type, int percent) {
    sounds().setTypeVolume(type, static_cast<float>(percent) / 100);
}

/// A picture that is crossed out while its sound is off.
Node* makeSwitch(std::string_view picture, bool isOff, std::function<void()> toggle) {
    CheckBox* box = CheckBox::create(picture, "off.png");
    box->setSelected(isOff);
    box->setPositionX(switchX);
    onClick(box, std::move(toggle));
    return box;
}

Node* makeMusicSwitch() {
    return makeSwitch("music.png", settingsOf(e_music).pause, [] {
        sounds().setPause(e_music, !settingsOf(e_music).pause);
        // Read back after the change and stored inverted: paused music is saved as not on.
        saved().isMusicSoundOn.store(!settingsOf(e_music).pause);
    });
}

Node* makeEffectsSwitch() {
    // Effects go by the stop flag, where music goes by pause.
    return makeSwitch("sfx.png", settingsOf(e_sfx).stop, [] {
        sounds().setStop(e_sfx, !settingsOf(e_sfx).stop);
        saved().isSfxSoundOn.store(!settingsOf(e_sfx).stop);
    });
}

/// What sets one row apart.
struct Kind {
    std::string_view titleKey;
    // These are plain function pointers, so the lambdas in the table must capture nothing.
    Node* (*makeControl)();
    float (*readPercent)();
    void (*apply)(int percent);
    // Takes no value, but stores what apply has set, so apply must have run before.
    void (*save)();
};

/// By `Setting`.
constexpr Kind kinds[] = {
    {.titleKey = "music_volume",
     .makeControl = makeMusicSwitch,
     .readPercent = [] { return 100 * settingsOf(e_music).volume; },
     .apply = [](int percent) { setVolume(e_music, percent); },
     .save = [] { saved().musicVolume.store(settingsOf(e_music).volume); }},
    {.titleKey = "sfx_volume",
     .makeControl = makeEffectsSwitch,
     .readPercent = [] { return 100 * settingsOf(e_sfx).volume; },
     .apply = [](int percent) { setVolume(e_sfx, percent); },
     .save =
         [] {
             // Sounds once, on release, and not at every step of the handle.
             playSound("cluck_pop");
             saved().sfxVolume.store(settingsOf(e_sfx).volume);
         }},
    {.titleKey = "sensitivity",
     .makeControl = []() -> Node* {
         // A mere picture, with nothing to click. The sensitivity is itself kept as a percentage,
         // so its functions do not scale by 100 as those of the volumes do.
         return Sprite::create("sensitivity.png", {iconX, 0});
     },
     .readPercent = [] { return game().currentSensivity; },
     .apply = [](int percent) { game().currentSensivity = static_cast<float>(percent); },
     .save = [] { saved().controlSensivity.store(game().currentSensivity); }},
};

} // namespace

SettingRow* SettingRow::create(Setting setting, std::string_view sliderBar, ByLanguage<float> titleSize) {
    return make<SettingRow>(setting, sliderBar, titleSize);
}

void SettingRow::init(Setting setting, std::string_view sliderBar, ByLanguage<float> titleSize) {
    // The table must follow the order of the enum. It has static storage, so the slide handler may
    // keep this pointer.
    const Kind* kind = &kinds[static_cast<std::size_t>(setting)];
    control = addChild(kind->makeControl());
    slider = addChild(Slider::create(sliderBar, "slider_handle.png"));
    title = addChild(localizedLabel(game().getText(kind->titleKey), titleSize, colors::panelText, {}));

    const Size left = control->getContentSize();
    const Size bar = slider->getContentSize();
    const float height = std::max(left.height, bar.height) + rowMargins.height;
    setContentSize({left.width + bar.width + rowMargins.width, height});
    control->setAnchorPoint(0, 0.5f);
    // Only y is set, so x stays at the -30 of a switch or the -20 of the icon.
    control->setPositionY(height / 2);
    slider->setAnchorPoint(0, 0.5f);
    slider->setPosition(left.width, height / 2);

    // Rounded, as a hundred times a stored 0.53 is just short of 53.
    slider->setPercent(static_cast<int>(std::lround(kind->readPercent())));
    // Installed after the starting percentage is set, so that showing the stored value cannot
    // apply or save it.
    slider->setSlideHandler([this, kind](Slide slide, int percent) {
        // A release applies as well, so that save below stores the final position.
        if (slide == Slide::changed || slide == Slide::released)
            kind->apply(percent);
        if (slide != Slide::released)
            return;
        kind->save();
        if (onSaved)
            onSaved();
    });
}

void SettingRow::matchTitleWidth(const SettingRow& other) {
    // A title 240 wide beside one of 300 is stretched by 1.25. In other languages titles keep
    // their own width.
    if (game().getLanguage() == e_english)
        title->setScaleX(other.title->getContentSize().width / title->getContentSize().width);
}

} // namespace torvane
