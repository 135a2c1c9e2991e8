/*
 * Turns queued finger input into calls on the touch handlers of nodes. A touch that begins is
 * offered to the overlay's listeners and then to the scene's, and those that claim it are stored
 * with the finger. Later phases go to these claims alone, without a new search of the tree. Claims
 * hold weak references, so each is checked before it is called.
 */
#include "engine/input/TouchDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <ranges>

namespace torvane {
namespace {

// Children below zero come before their node and the rest after it. The scan stops at the first
// child that is not negative, so it needs the children sorted by local z-order.
void collectInDrawingOrder(Node& node, std::vector<Node*>& listening) {
    const auto& children = node.getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child)
        collectInDrawingOrder(**child, listening);
    if (!node.getTouchListeners().empty())
        listening.push_back(&node);
    for (; child != children.end(); ++child)
        collectInDrawingOrder(**child, listening);
}

void moveTouch(Touch& touch, Vec2 location) {
    const Size frame = director().getFrameSize();
    const float pixelsPerUnit = frame.width / visibleSize().width;
    // With a frame of 960 by 640 pixels and 480 visible units across, the scale is 2, so a
    // location of (100, 100) becomes (200, 440) in the view.
    touch.previousLocation = std::exchange(touch.location, location);
    touch.locationInView = {location.x * pixelsPerUnit, frame.height - location.y * pixelsPerUnit};
}

} // namespace

bool TouchDispatcher::Claim::isAwake() const {
    return node && listener && node->isOnStage() && listener->enabled;
}

void TouchDispatcher::push(TouchPhase phase, int finger, Vec2 location) {
    // Other fingers' input may lie in between, so this looks for the finger's own latest entry.
    // Overwriting its place loses no distance, as previousLocation is set only on delivery.
    const auto previous = std::ranges::find(queue.rbegin(), queue.rend(), finger, &Input::finger);
    if (phase == TouchPhase::moved && previous != queue.rend() && previous->phase == TouchPhase::moved)
        previous->location = location;
    else
        queue.push_back({phase, finger, location});
}

void TouchDispatcher::clear() {
    queue.clear();
    fingers.clear();
}

void TouchDispatcher::deliver() {
    // The queue is emptied first, so input pushed by a handler waits for the next delivery instead
    // of disturbing this loop.
    for (const Input& input : std::exchange(queue, {})) {
        const CallbackScope scope;
        if (input.phase == TouchPhase::began)
            begin(input, director().getRunningScene(), director().getOverlay());
        else
            follow(input);
    }
}

std::vector<Node*> TouchDispatcher::listeningNodes(Node* root) {
    std::vector<Node*> nodes;
    if (root)
        collectInDrawingOrder(*root, nodes);
    // Nodes A, B, C drawn in this order with global orders 0, 1, 0 sort to A, C, B and reverse to
    // B, C, A.
    std::ranges::stable_sort(nodes, {}, &Node::getGlobalZOrder);
    std::ranges::reverse(nodes);
    return nodes;
}

std::vector<TouchDispatcher::Claim> TouchDispatcher::listenersOf(Node* root) {
    std::vector<Claim> listeners;
    for (Node* node : listeningNodes(root))
        for (TouchListener* listener : node->getTouchListeners())
            listeners.push_back({node, listener});
    // The sort must be stable to keep the topmost node first within each order.
    std::ranges::stable_sort(listeners, {}, [](const Claim& claim) { return claim.listener->order; });
    return listeners;
}

void TouchDispatcher::begin(const Input& input, Node* scene, Node* overlay) {
    if (fingers.contains(input.finger))
        return;
    ++begun;
    Finger finger{.touch = {.id = input.finger, .location = input.location, .startLocation = input.location}};
    // The location is already set, so this makes the first delta zero and fills in locationInView.
    moveTouch(finger.touch, input.location);

    std::vector<Claim> candidates = listenersOf(overlay);
    // Even a `last` listener of the overlay thus comes before a `first` one of the scene.
    std::ranges::move(listenersOf(scene), std::back_inserter(candidates));
    bool isAnswered = false;
    for (const Claim& candidate : candidates) {
        if (!candidate.isAwake())
            continue;
        const auto began = candidate.listener->began; // a copy, as a handler may replace itself
        if (began && !began(finger.touch))
            continue;
        finger.claims.push_back(candidate);
        isAnswered = isAnswered || candidate.listener->answers;
        if (candidate.listener->swallows)
            break;
    }
    answered += isAnswered ? 1 : 0;
    // Stored even without claims, so that a repeated began for a finger that is down is ignored
    // and not counted.
    fingers[input.finger] = std::move(finger);
}

void TouchDispatcher::follow(const Input& input) {
    const auto found = fingers.find(input.finger);
    if (found == fingers.end())
        return;
    moveTouch(found->second.touch, input.location);
    // The handlers get a copy, as one of them may call clear() and so destroy the stored finger.
    const Finger finger = found->second;
    if (input.phase != TouchPhase::moved)
        fingers.erase(found);

    const auto handlerForPhase = input.phase == TouchPhase::moved   ? &TouchHandlers::moved
                                 : input.phase == TouchPhase::ended ? &TouchHandlers::ended
                                                                    : &TouchHandlers::cancelled;
    for (const Claim& claim : finger.claims)
        if (claim.isAwake())
            if (const auto handler = *claim.listener.*handlerForPhase)
                handler(finger.touch);
}

} // namespace torvane
