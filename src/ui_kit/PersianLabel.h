#pragma once

#include "engine/files/Value.h"
#include "engine/text/Label.h"

namespace torvane {

/// Draws Persian and Arabic, which the text table holds in an 8-bit code of the game's own: one byte for each glyph,
/// already shaped and in drawing order.
class PersianLabel : public Label {
public:
    static PersianLabel* create(std::string_view text, std::string_view fontFile, float fontSize);
    void init(std::string_view initialText, std::string_view fontFile, float size);

    /// Takes the 8-bit code, while `getString` gives what that was converted to.
    void setString(std::string_view value) override;

    /// The font's characters for the bytes. A byte that stands for none is dropped.
    std::string encodeStringToUTF8(std::string_view bytes) const;
    std::string encodeCharacterToUTF8(std::string_view key) const;

    /// Runs an action that steps every frame, and does nothing.
    void addUpdateAction();

private:
    /// From a byte, as a string, to an index of the glyph table.
    ValueMap charDictionary;
};

} // namespace torvane
