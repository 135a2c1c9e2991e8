/*
 * Turns the current game language into an index, a label class or a picture name.
 */
#include "ui_kit/Localized.h"

#include "core/Game.h"
#include "ui_kit/PersianLabel.h"

namespace torvane {

std::size_t languageIndex() {
    // ByLanguage uses this unchecked on three values, so it must stay 0, 1 or 2, in the order
    // English, Persian, Arabic.
    return game().getLanguage();
}

Label* localizedLabel(std::string_view text, ByLanguage<float> fontSize, ByLanguage<std::string_view> typeface) {
    if (game().getLanguage() == e_english)
        return Label::create(text, typeface.current(), fontSize.current());
    // Arabic takes this path too.
    return PersianLabel::create(text, typeface.current(), fontSize.current());
}

Label* localizedLabel(std::string_view text, ByLanguage<float> fontSize, Color color, Vec2 position) {
    Label* label = localizedLabel(text, fontSize);
    label->setColor(color);
    label->setPosition(position);
    return label;
}

std::string localizedPicture(std::string_view baseName) {
    return std::string(baseName) + game().languageSuffix + ".png";
}

} // namespace torvane
