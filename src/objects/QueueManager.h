#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace torvane {

class GameObject;

/// The parts of one snake: an unseen leader in slot 0, then the segments that each follow the one ahead. They find it
/// among the children of the level's "enemies" node by `groupManagerName`. It goes with its last segment.
class QueueManager : public Node {
public:
    static QueueManager* create() { return make<QueueManager>(); }

    /// Takes the next slot.
    void registerPart(GameObject* part);
    /// Empties a slot; the others keep their indices.
    void unregisterPart(int index);
    /// Takes the whole snake off the stage.
    void unregisterAllParts();
    /// Null for an empty slot.
    GameObject* getPart(int index) const;
    /// The nearest slot ahead that still holds a part; 0 when no segment does.
    int retargetHomingQueue(int index) const;
    /// The last slot that holds a segment; 0 when none does.
    int getLastIndex() const;

    float partDistance = 0;
    /// How many parts it starts with, the leader included.
    int partCount = 0;
    /// The spawn group's number.
    int number = 0;

private:
    std::vector<WeakRef<GameObject>> parts;
};

/// The pictures of a segment, which are also the names of their definition entries and components.
namespace segment {

inline constexpr const char* head = "headSprite";
inline constexpr const char* body = "bodySprite";
inline constexpr const char* tail = "tailSprite";
inline constexpr const char* finName = "fin";

/// Shows one of the three in place of whatever the segment showed, its fin included. Gives the new picture.
Node* show(GameObject& part, const char* look);

} // namespace segment
} // namespace torvane
