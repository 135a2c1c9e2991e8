/*
 * Builds the icons and help rows of the listed power-ups, placing icon, text and text anchor by
 * the reading direction of the language.
 */
#include "player/pickups/PowerUpList.h"

#include "core/Game.h"
#include "engine/scene/Sprite.h"
#include "player/pickups/PowerUp.h"
#include "ui_kit/Localized.h"

namespace torvane {
namespace {

// The second values mirror the row: the icon stands at 370 and the text ends at 300, left of it.
constexpr ByLanguage<float> iconX{-420, 370};
constexpr ByLanguage<float> textX{-350, 300};
constexpr ByLanguage<float> textAnchorX{0, 1};

} // namespace

Sprite* ListedPowerUp::makeIcon(float scale, float tilt) const {
    Sprite* icon = Sprite::create(PowerUp::pictureOf(code));
    icon->setScale(scale);
    icon->setRotation(tilt);
    return icon;
}

void addPowerUpHelp(Node& panel, float firstRowY, float rowSpacing) {
    float y = firstRowY;
    for (const ListedPowerUp& powerUp : listedPowerUps) {
        panel.addChild(powerUp.makeIcon(0.6f, 20))->setPosition(iconX.current(), y);
        const std::string text = game().getText("powerup_" + std::string(powerUp.name));
        panel.addChild(localizedLabel(text, {50, 80}, colors::panelText, {textX.current(), y}), powerUp.labelName())
            ->setAnchorPoint(textAnchorX.current(), 0.5f);
        // Rows go downwards: from 100 with a spacing of 95 they lie at 100, 5, -90.
        y -= rowSpacing;
    }
}

} // namespace torvane
