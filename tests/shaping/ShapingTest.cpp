// Persian and Arabic labels as the game draws them, beside HarfBuzz's own setting of the texts as the translator wrote
// them.

#include "support/GameFixture.h"
#include "ui_kit/Localized.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace torvane {
namespace {

/// Where a picture has ink, row by row from the top, cut to the ink's bounds.
struct Ink {
    // Both are 0 when the picture has no ink.
    int width = 0;
    int height = 0;
    // Row-major, width * height entries. The ink touches all four edges, since crop cuts right up
    // to it.
    std::vector<bool> cells;

    // Goes over the picture twice, first for the bounds and then to copy the cells inside them, so
    // isInked must answer the same both times.
    static Ink crop(int width, int height, const std::function<bool(int, int)>& isInked) {
        // The bounds start inside out, so the first inked cell sets all four. Without ink, right -
        // left + 1 comes to -width, which is clamped to 0 below, and the copying loops do not run.
        int left = width, right = -1, top = height, bottom = -1;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if (isInked(column, row)) {
                    left = std::min(left, column), right = std::max(right, column);
                    top = std::min(top, row), bottom = std::max(bottom, row);
                }
        Ink ink{std::max(right - left + 1, 0), std::max(bottom - top + 1, 0), {}};
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                ink.cells.push_back(isInked(column, row));
        return ink;
    }

    bool at(int column, int row) const { return cells[static_cast<std::size_t>(row * width + column)]; }

    /// The share of the ink of both that coincides, when `other` is stretched over this one.
    double likeness(const Ink& other) const {
        // The bools below add as 0 or 1, so these count the cells inked in both pictures and in at
        // least one.
        int both = 0, either = 0;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) {
                // Nearest-cell sampling. Multiplying before the integer division keeps the
                // precision and stays below other.width: with widths 100 and 95, column 99 reads
                // 99 * 95 / 100 = 94.
                const bool theirs = other.at(column * other.width / width, row * other.height / height);
                both += at(column, row) && theirs;
                either += at(column, row) || theirs;
            }
        // Only an empty ink leaves either at 0, and the test avoids dividing by it.
        return either ? static_cast<double>(both) / either : 0;
    }

    // The ink touches its edges on both sides, so the flipped copy keeps the same size.
    Ink mirrored() const {
        return crop(width, height, [this](int column, int row) { return at(width - 1 - column, row); });
    }
};

/// A line of text as HarfBuzz sets it, right to left, in the face that the Persian font is cut from; or with every
/// letter in its own form, unjoined.
Ink setByHarfBuzz(const std::string& text, const char* language, bool joined = true) {
    // Drawn sizes are compared directly with this setting, so this value and the frame size used
    // in the test belong together.
    constexpr int pixels = 80;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The order matters: the face is opened only once the library has started. Both calls give 0
    // on success.
    if (FT_Init_FreeType(&library) ||
        FT_New_Face(library, "/usr/share/fonts/opentype/lemonada/Lemonada-SemiBold.otf", 0, &face))
        throw std::runtime_error("the face of the Persian font is missing");
    // Declared before the font, hence destroyed after it: the font still holds the face, which
    // must be released before its library closes.
    const std::shared_ptr<FT_LibraryRec_> closeLibrary(library, FT_Done_FreeType);
    FT_Set_Pixel_Sizes(face, 0, pixels);
    // The font takes its scale from the face, so the pixel size has to be set before this. It also
    // takes a reference of its own to the face.
    const std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font(hb_ft_font_create_referenced(face),
                                                                      hb_font_destroy);
    // Gives back only this function's reference; the font keeps the face alive.
    FT_Done_Face(face);
    const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    // With this direction HarfBuzz returns the glyphs in visual order, leftmost first, so the pen
    // below simply moves right.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_RTL);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_ARABIC);
    hb_buffer_set_language(buffer.get(), hb_language_from_string(language, -1));
    std::vector<hb_feature_t> features;
    // The minus switches a feature off: the three joined letter forms and the required ligatures.
    // When joined, the list stays empty and HarfBuzz applies its defaults.
    for (const char* form : {"-init", "-medi", "-fina", "-rlig"})
        if (!joined)
            hb_feature_from_string(form, -1, &features.emplace_back());
    hb_shape(font.get(), buffer.get(), features.data(), static_cast<unsigned>(features.size()));

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // One em for each glyph and one of margin at either side: 10 glyphs give a page of 960 by 240
    // with the baseline 160 rows down.
    const int width = pixels * (2 + static_cast<int>(count)), height = 3 * pixels, baseline = 2 * pixels;
    std::vector<std::uint8_t> page(static_cast<std::size_t>(width * height));
    FT_Face shaped = hb_ft_font_get_face(font.get());
    // Positions are in 64ths of a pixel, so the pen starts 80 pixels in, at 5120.
    int pen = pixels * 64;
    // The advance is added after a glyph is drawn, and i moves on in the same expression, so
    // places[i] is still that glyph's own entry.
    for (unsigned i = 0; i < count; pen += places[i++].x_advance) {
        // After shaping, codepoint holds the glyph's index in the font, not a character.
        FT_Load_Glyph(shaped, glyphs[i].codepoint, FT_LOAD_RENDER);
        const FT_GlyphSlot slot = shaped->glyph;
        const int left = (pen + places[i].x_offset) / 64 + slot->bitmap_left;
        // Font offsets grow upwards and rows grow downwards, hence the subtractions.
        const int top = baseline - places[i].y_offset / 64 - slot->bitmap_top;
        for (unsigned row = 0; row < slot->bitmap.rows; ++row)
            for (unsigned column = 0; column < slot->bitmap.width; ++column) {
                std::uint8_t& cell = page.at(
                    static_cast<std::size_t>((top + static_cast<int>(row)) * width + left + static_cast<int>(column)));
                // Neighbouring glyphs may overlap, and the maximum keeps a faint edge from erasing
                // ink already there. Rows lie pitch bytes apart, which can be more than the
                // bitmap's width.
                cell = std::max(cell, slot->bitmap.buffer[row * static_cast<unsigned>(slot->bitmap.pitch) + column]);
            }
    }
    // The same threshold as for the game's picture, so that both count half-covered edge pixels
    // alike.
    return Ink::crop(width, height, [&](int column, int row) { return page[row * width + column] > 127; });
}

/// The text of a key in the sources, as the translator wrote it.
std::string writtenText(const std::string& key, const std::string& language) {
    for (const auto& entry : std::filesystem::directory_iterator(TORVANE_CONTENT "/texts")) {
        std::ifstream file(entry.path());
        bool inKey = false;
        // A header switches inKey on or off for the lines after it, so a translation counts only
        // under its own key. The value runs from the opening quote to the last quote on the line,
        // and escapes are left as written.
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with('['))
                inKey = line == "[" + key + "]";
            else if (const std::string start = language + " = \""; inKey && line.starts_with(start))
                return line.substr(start.size(), line.rfind('"') - start.size());
        }
    }
    throw std::invalid_argument("no text " + key);
}

using ShapingTest = GameFixture;

TEST_F(ShapingTest, PersianAndArabicDrawAsHarfBuzzSetsThem) {
    const struct {
        GameLanguage language;
        const char* code;
        std::string key;
    } lines[] = {{e_persian, "fa", "double_coin_label"}, {e_persian, "fa", "game_paused"},
                 {e_persian, "fa", "sensitivity"},       {e_arabic, "ar", "double_coin_label"},
                 {e_arabic, "ar", "game_paused"},        {e_arabic, "ar", "music_volume"}};
    for (const auto& [language, code, key] : lines) {
        SCOPED_TRACE(key + " in " + code);
        restartGame(language);
        // Fixes the size in pixels at which the label is drawn, for the width and height checks
        // against the 80-pixel reference.
        director().setFrameSize({2048, 1152});
        scene()->addChild(localizedLabel(game().getText(key), {160, 160}))->setPosition(visibleSize().center());
        const Image shot = screenshot();
        // A pixel takes four bytes, and the first of them decides whether it has ink.
        const Ink drawn = Ink::crop(shot.width, shot.height, [&shot](int column, int row) {
            return shot.pixels[static_cast<std::size_t>(4 * (row * shot.width + column))] > 127;
        });
        // HarfBuzz gives Lemonada's gaf a loose bar, which the build joins to its kaf, so these texts have no gaf.
        const std::string written = writtenText(key, code);
        const Ink reference = setByHarfBuzz(written, code);
        // likeness stretches one picture over the other and so cannot notice a wrong size; these
        // two checks do. A reference 400 wide allows 20 either way.
        EXPECT_NEAR(drawn.width, reference.width, 0.05 * reference.width);
        EXPECT_NEAR(drawn.height, reference.height, 0.05 * reference.height);
        EXPECT_GT(drawn.likeness(reference), 0.85);
        // This and the next check prove that the likeness can tell a fault: text drawn backwards,
        // or with its letters unjoined, has to score under a half.
        EXPECT_LT(drawn.likeness(reference.mirrored()), 0.5);
        EXPECT_LT(drawn.likeness(setByHarfBuzz(written, code, false)), 0.5);
        scene()->removeAllChildren();
    }
}

} // namespace
} // namespace torvane
