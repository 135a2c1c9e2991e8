#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

class Button;
class LevelTile;

/// The panel that lists a zone's levels, in pages of ten with an arrow on either side.
class LevelListNode : public Node {
public:
    static constexpr int levelsPerPage = 10;
    static constexpr int noTutorial = -1;

    /// With a `tutorialLevel`, only that level's button answers.
    static LevelListNode* create(int zone, int tutorialLevel) { return make<LevelListNode>(zone, tutorialLevel); }
    /// The list that a button lies in, if any.
    static LevelListNode* holding(const Node& button);
    void init(int listedZone, int tutorialLevel);

    /// Each does nothing at its end of the list.
    void scrollRight() { turnTo(currentPage + 1); }
    void scrollLeft() { turnTo(currentPage - 1); }
    void disableCloseButton();

    int getZone() const { return zone; }
    int getCurrentPage() const { return currentPage; }
    /// In the order of their levels, whichever page they are on.
    const std::vector<LevelTile*>& getLevelButtons() const { return levelButtons; }
    const Button* getRightArrow() const { return rightArrow; }
    const Button* getLeftArrow() const { return leftArrow; }
    const Button* getCloseButton() const { return closeButton; }

    /// Of the map's veil under the panel.
    int swallowerIndex = -1;

protected:
    void initList(int listedZone, std::vector<LevelTile*> buttons);

private:
    void addPages(Size board);
    void addArrows();
    void turnTo(int page);
    void updateButtonVisibility();
    void close();

    int zone = -1;
    int pageCount = 0;
    int currentPage = 0;
    float pageStride = 0;
    /// Holds all the buttons, and slides sideways behind a window.
    Node* levelsNode = nullptr;
    std::vector<LevelTile*> levelButtons;
    Button* rightArrow = nullptr;
    Button* leftArrow = nullptr;
    Button* closeButton = nullptr;
};

} // namespace torvane
