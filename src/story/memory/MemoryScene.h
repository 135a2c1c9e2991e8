#pragma once

#include "engine/scene/Scene.h"

#include <vector>

namespace torvane {

class Button;
class Label;
class MemoryTileNode;
class PausePanel;
class RadioButton;
class RadioGroup;
class ResourceNode;
enum class Press;

/// One game of memory, at `GameManager::currentMemoryLevel`: tiles are turned two at a time and every pair pays coins,
/// until all are found or the tries have run out.
class MemoryScene : public Layer {
public:
    static Scene* createScene();
    static MemoryScene* create() { return make<MemoryScene>(); }
    MemoryScene();
    ~MemoryScene() override;
    void init();

    /// Decides the game.
    void update(float dt) override;
    void onExitStarted() override;

    /// What a pair pays.
    static int getCoinAmount();
    /// Column by column from the left, each from the bottom.
    const std::vector<Ref<MemoryTileNode>>& getTiles() const { return tiles; }

    // --- For the tiles

    /// Whether the tile's button may take a touch just now.
    bool mayTurn(const MemoryTileNode& tile) const;
    /// The second tile of a try has turned. Gives the first.
    MemoryTileNode* endTry();
    /// Throws coins into the air, for show.
    void addCoin(int count, Vec2 from);

private:
    // The rules.
    void calculateNumberOfTilesAndTries();
    void dealTiles();
    void layOutTiles();
    RadioButton* addTileButton(MemoryTileNode* tile, Vec2 centre, float side);
    void pressTile(RadioButton* button, Press press);
    void selectTile(MemoryTileNode& tile);
    void judgeTry(MemoryTileNode& second);
    void win();
    void lose();

    // The tries, the coin bar and the pause menu.
    void addHUD();
    void addTriesLabels();
    void updateHUD();
    void addResourceNode();
    void createPauseMenu();
    void showMenu();
    void fitBelowTries();

    // The end screen, which is made of the pause menu.
    void announceEnd();
    void createWinScreen();
    const char* endMessageKey() const;
    void addVideoOffer();
    void addRewardedVideoSeenListener();
    void showLoseTitle();
    void offerRetry();

    RadioGroup* radioButtonGroup = nullptr;
    /// From the moment a finger comes down on a tile until it lifts.
    RadioButton* heldButton = nullptr;
    std::vector<Ref<MemoryTileNode>> tiles;
    /// The first tile of a try, which waits face up for the second.
    MemoryTileNode* selectedTile = nullptr;
    /// From the choice of a try's second tile until it has turned.
    bool isComparing = false;

    int memoryLevel = 0;
    int rows = 0;
    int columns = 0;
    /// Every tile that is turned costs one.
    int triesLeft = 0;
    int matchedTiles = 0;
    int coinsEarned = 0;
    bool isOutOfTries = false;
    bool isFinished = false;
    bool isWon = false;
    bool isLost = false;

    Label* triesTitleLabel = nullptr;
    Label* triesLabel = nullptr;
    ResourceNode* resourceNode = nullptr;
    Button* menuButton = nullptr;
    /// A child of the layer only while it shows.
    Ref<PausePanel> pauseMenuNode;
    Button* returnButton = nullptr;
    WeakRef<Button> resumeButton;
};

/// The memory game that is running, or null.
MemoryScene* getGameScene();

} // namespace torvane
