#pragma once

#include "engine/scene/Node.h"

#include <memory>
#include <string_view>

namespace torvane {

class EnemyFactory;
class LevelScript;
enum class LevelStage;

/// Plays the script of the current level. Its children are one layer for each kind of enemy,
/// and the managers that steer its swarms and snakes.
class Enemies : public Node {
public:
    static Enemies* create();
    /// With other objects in place of the real enemies. The factory must outlive the node.
    static Enemies* create(const EnemyFactory& factory);
    Enemies();
    ~Enemies() override;
    void init(const EnemyFactory& enemyFactory);

    /// Plays the timeline as it stands, beside any earlier run of it.
    void dispatchEnemies();
    /// The layer for the enemies of that object name.
    Node* getBatchNodeWithName(std::string_view objectName) const;

private:
    void initBatchNode();
    void listenForSniperTutorial();
    void listenForBossRush();
    void replaceTimeline(LevelStage stage);
    void prepareNewSteps();
    void runTimeline();

    const EnemyFactory* factory = nullptr;
    std::unique_ptr<LevelScript> script;
    std::size_t registeredGroups = 0;
};

} // namespace torvane
