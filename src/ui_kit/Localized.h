#pragma once

#include "engine/base/Color.h"
#include "engine/text/Label.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// Labels, pictures and measures that depend on the player's language. The texts come from `game().getText(key)`.

namespace torvane {

namespace fonts {
inline constexpr std::string_view english = "showcard_gothic_font.fnt";
inline constexpr std::string_view englishOutlined = "showcard_gothic_font_outline.fnt";
inline constexpr std::string_view englishHandwritten = "comic.fnt";
/// For a `PersianLabel`, in Persian and in Arabic. Only the first has letters for words.
inline constexpr std::string_view persian = "lmntestbm.fnt";
inline constexpr std::string_view persianOutlined = "lmntestbm_outline.fnt";
inline constexpr std::string_view persianNumbers = "lmntestbm_number.fnt";
/// The figures of the upgrade screen, in every language.
inline constexpr std::string_view stats = "digital7.fnt";
} // namespace fonts

namespace colors {
/// On a panel's ribbon, and on its parchment.
inline constexpr Color panelTitle{255, 216, 0};
inline constexpr Color panelText{175, 98, 50};
} // namespace colors

/// The saved `GameLanguage`, as an index.
std::size_t languageIndex();

/// A value for each language: `{60, 100}` for English and the other two, or `{50, 70, 80}` for all three.
template <class T>
class ByLanguage {
public:
    constexpr ByLanguage(T english, T others) : values{english, others, others} {}
    constexpr ByLanguage(T english, T persian, T arabic) : values{english, persian, arabic} {}

    T current() const { return values[languageIndex()]; }

private:
    std::array<T, 3> values;
};

/// The fonts that do one job in each language.
namespace typefaces {
inline constexpr ByLanguage<std::string_view> plain{fonts::english, fonts::persian};
inline constexpr ByLanguage<std::string_view> numbers{fonts::english, fonts::persianNumbers};
inline constexpr ByLanguage<std::string_view> outlinedNumbers{fonts::englishOutlined, fonts::persianOutlined};
inline constexpr ByLanguage<std::string_view> handwritten{fonts::englishHandwritten, fonts::persian};
} // namespace typefaces

/// A plain label in English and a `PersianLabel` otherwise: `localizedLabel(game().getText("settings"), {50, 80})`.
Label* localizedLabel(std::string_view text, ByLanguage<float> fontSize,
                      ByLanguage<std::string_view> typeface = typefaces::plain);
/// The same, tinted and placed.
Label* localizedLabel(std::string_view text, ByLanguage<float> fontSize, Color color, Vec2 position);

/// The name of a picture that carries text: "yes_normal" gives "yes_normal.png" or "yes_normal_pe.png".
std::string localizedPicture(std::string_view baseName);

} // namespace torvane
