#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Node.h"

#include <array>
#include <vector>

namespace torvane {

class Button;

/// The shop panel: the player's coins and power-ups over a row of offer cards. Its opener adds it as a child, at the
/// shop button, and moves it to the centre; it grows by itself, and removes itself at its close button.
class ShopNode : public Node {
public:
    static ShopNode* create() { return make<ShopNode>(); }
    void init();
    void update(float dt) override;

    /// Shows the saved coins and stocks, with a sparkle and a chime for each that has changed if `animate` is set.
    void updateInventory(bool animate);
    // One card on, and one card back.
    void scrollRight(float duration) { turnToPage(currentPage + 1, duration); }
    void scrollLeft(float duration) { turnToPage(currentPage - 1, duration); }

    /// The map's veil under the shop, which closing hands back. The upgrade screen leaves it alone, and listens for
    /// `events::removeShopSwallower`.
    int openerSwallowerIndex = -1;

private:
    static constexpr float cardSpacing = 300;

    void addInventory();
    void addCards();
    void addTouchBlockers();
    Button* addArrow(std::string_view arrowName, Vec2 place, int direction);
    void addCloseButton();
    void addHelpButton();
    void showAllCards();

    void turnToPage(int page, float duration);
    void updateButtonVisibility();
    void updateOldValues();
    void celebrateStock(const Node& label, int gain);
    void showHelp();
    void close();

    std::vector<Node*> cardHolders;
    std::vector<ItemValue> offers;
    Node* cardRow = nullptr;
    Node* inventory = nullptr;
    Button* rightButton = nullptr;
    Button* leftButton = nullptr;
    /// What the inventory showed last.
    int oldCoins = 0;
    std::array<int, allPowerUps.size()> oldPowerUpCounts{};
    int currentPage = 0;
};

} // namespace torvane
