/*
 * Keeps the numbered slots of one snake and swaps the pictures of its segments. Slots are weak
 * references, so a freed part reads as null just like an unregistered one, and the indices behind
 * it never shift.
 */
#include "objects/QueueManager.h"

#include "objects/AnimationComponent.h"

namespace torvane {

void QueueManager::registerPart(GameObject* part) {
    parts.emplace_back(part);
}

void QueueManager::unregisterPart(int index) {
    if (getPart(index))
        parts[index] = nullptr;
}

void QueueManager::unregisterAllParts() {
    // The last segment to be freed takes this node along, so that must wait until the loop is over.
    const CallbackScope scope;
    for (GameObject* part : parts)
        if (part)
            part->removeFromParent();
    unregisterPart(0);
}

GameObject* QueueManager::getPart(int index) const {
    return index >= 0 && index < std::ssize(parts) ? parts[index].get() : nullptr;
}

int QueueManager::retargetHomingQueue(int index) const {
    // With segments in slots 1 and 3, index 4 gives 3, index 3 gives 1 and index 1 gives 0. Slot 0
    // is never tested, as it is also the answer when nothing is found.
    while (--index > 0)
        if (getPart(index))
            return index;
    return 0;
}

int QueueManager::getLastIndex() const {
    // Starts one past the end, so that the last slot is the first one tried.
    return retargetHomingQueue(static_cast<int>(parts.size()));
}

Node* segment::show(GameObject& part, const char* look) {
    // The present look is not recorded, so all three names are cleared.
    for (const char* shown : {body, head, tail})
        part.removeComponent(shown);
    part.removeChildByName(finName);

    Node* picture = part.addComponent(AnimationComponent::createSprite(&part, look))->displayNode;
    picture->setAnchorPoint(1, 0.5f);
    return picture;
}

} // namespace torvane
