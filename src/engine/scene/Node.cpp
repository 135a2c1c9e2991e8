/*
 * Implements the scene tree and what hangs on each node. A parent owns its children by reference,
 * while the child's link back is a bare pointer that must be cleared when they part. Nodes enter
 * in two passes, enter() and then finishEntering(), and leave by startExiting() and exit(), with
 * cleanup() as an optional last step. Hooks run in between and may change the tree, so each pass
 * sets its flag first and walks a copy of the children. Transforms and displayed colours are
 * worked out on demand by climbing the parents. Actions and updates go through the director's
 * runner and scheduler.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionRunner.h"
#include "engine/render/Shader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <stdexcept>

namespace torvane {
namespace {

// Both counters are shared by all nodes and have no lock, so nodes are made, attached and freed on
// one thread.
int nodesAlive = 0;
std::uint64_t arrivals = 0;

} // namespace

// --- Life

Node::Census::Census() {
    ++nodesAlive;
}

Node::Census::~Census() {
    --nodesAlive;
}

int Node::countAlive() {
    return nodesAlive;
}

// A child can outlive its parent if something else holds a reference, so its link back is cleared
// here. No exit hooks run.
Node::~Node() {
    const std::vector<Ref<Node>> orphans = std::exchange(children, {});
    for (Node* child : orphans)
        child->parent = nullptr;
}

// Components go first, so that actions or timers begun by an onRemove hook are still ended by the
// lines below.
void Node::willBeFreed() {
    removeAllComponents();
    stopAllActions();
    unscheduleUpdate();
    ownTimers.clear();
    for (EventListener* listener : eventListeners)
        listener->cancel();
}

// --- The tree

void Node::attach(Node* child) {
    if (!child || child->parent || child == this)
        throw std::logic_error("a child of \"" + name + "\" must exist and have no parent yet");
    child->parent = this;
    // Every attach gives a new number, so a child that is taken out and added again comes after
    // its equals in z.
    child->arrival = ++arrivals;
    insertInOrder(child);
    // Off stage the child is only linked; it enters later, along with this node.
    if (!onStage)
        return;
    const CallbackScope scope;
    child->enter();
    // If this node is still entering, its own finishEntering() pass will reach the child.
    if (entered)
        child->finishEntering();
}

// Keeps the list sorted by z, then arrival, which drawing relies on. Among (0, 1), (0, 4) and (5,
// 2), a child with z 0 and arrival 7 goes in third place, before the z of 5.
void Node::insertInOrder(Ref<Node> child) {
    const auto order = [](const Node* node) { return std::pair{node->localZ, node->arrival}; };
    children.insert(std::ranges::upper_bound(children, order(child), {}, order), child);
}

void Node::setLocalZOrder(int z) {
    if (std::exchange(localZ, z) == z || !parent)
        return;
    // Holds the node while it is out of the parent's list, which may have had the only reference.
    // Its arrival stays, so returning to an old z restores its old place among its siblings.
    const Ref<Node> self = this;
    std::erase(parent->children, self);
    parent->insertInOrder(self);
}

void Node::removeChild(Node* child, bool withCleanup) {
    if (!child || child->parent != this)
        return;
    const CallbackScope scope;
    // The child stays linked while its hooks run, so they can still reach the parent. Cleanup
    // follows exit() and so also ends actions and timers that the exit hooks began.
    child->startExiting();
    child->exit();
    if (withCleanup)
        child->cleanup();
    // Going on would clear the link to a parent that the child has been given since.
    if (child->parent != this) // one of its hooks was faster
        return;
    child->parent = nullptr;
    std::erase(children, child);
}

void Node::removeChildByName(std::string_view childName, bool withCleanup) {
    removeChild(findChild(childName), withCleanup);
}

void Node::removeAllChildren(bool withCleanup) {
    const CallbackScope scope;
    forEachChild([&](Node& child) { removeChild(&child, withCleanup); });
}

void Node::removeFromParent(bool withCleanup) {
    if (parent)
        parent->removeChild(this, withCleanup);
}

// The list is in drawing order, so the whole of it is searched for the lowest arrival. A match
// with z 5 and arrival 3 beats one with z 0 and arrival 8.
Node* Node::findChild(std::string_view childName) const {
    Node* first = nullptr;
    for (Node* child : children)
        if (child->name == childName && (!first || child->arrival < first->arrival))
            first = child;
    return first;
}

template <class Visit>
void Node::forEachChild(Visit visit) {
    // The copy holds references and keeps the loop valid while visits add or remove children.
    // Those removed by an earlier visit fail the parent check; those added on the way are not
    // visited.
    for (Node* child : std::vector(children))
        if (child->parent == this)
            visit(*child);
}

void Node::enter() {
    // The flag is set before onEnter(), so a child added in that hook enters at once through
    // attach(). The walk below then meets it again, and this same check makes the second call do
    // nothing.
    if (std::exchange(onStage, true))
        return;
    onEnter();
    forEachChild([this](Node& child) {
        // A child's hook may take this node off stage, and the remaining children must then stay
        // off too.
        if (onStage)
            child.enter();
    });
}

void Node::finishEntering() {
    // A node taken off stage between the two passes is skipped, so onEnterFinished() runs only on
    // stage.
    if (!onStage || std::exchange(entered, true))
        return;
    forEachChild([](Node& child) { child.finishEntering(); });
    onEnterFinished();
}

void Node::startExiting() {
    // A node that never finished entering gets no onExitStarted(), though exit() still reaches it.
    if (!std::exchange(entered, false))
        return;
    forEachChild([](Node& child) { child.startExiting(); });
    onExitStarted();
}

void Node::exit() {
    if (!std::exchange(onStage, false))
        return;
    forEachChild([](Node& child) { child.exit(); });
    onExit();
}

// Listeners and components are left alone, so they still serve if the node is added again. Only
// willBeFreed() ends those.
void Node::cleanup() {
    director().actionRunner().haltAll(*this, Halt::cleanedUp);
    unscheduleUpdate();
    ownTimers.clear();
    forEachChild([](Node& child) { child.cleanup(); });
}

// --- Place and shape

Transform Node::getNodeToParentTransform() const {
    // In a product the right-hand transform acts first, so points are skewed, then scaled, then
    // turned about x and y, and last about z.
    Transform local = Transform::scaling(scale.x, scale.y);
    if (rotation.x != 0 || rotation.y != 0) {
        const Vec2 aboutX = Vec2::fromAngle(toRadians(rotation.x));
        const Vec2 aboutY = Vec2::fromAngle(toRadians(rotation.y));
        // Depth is simply dropped: a turn of 60 degrees about x alone halves the height, as its
        // cosine is 0.5.
        local = Transform{aboutY.x, 0, aboutY.y * aboutX.y, aboutX.x, 0, 0} * local;
    }
    if (rotation.z != 0)
        local = Transform::rotation(-toRadians(rotation.z)) * local;
    if (skew != Vec2{})
        local = local * Transform{1, std::tan(toRadians(skew.y)), std::tan(toRadians(skew.x)), 1, 0, 0};

    const Vec2 pivot{anchor.x * contentSize.width, anchor.y * contentSize.height};
    // Picks the offset that puts the pivot on the position. With size 100 x 40, anchor (0.5, 0.5),
    // scale 2 and position (10, 10), the pivot (50, 20) maps to (100, 40), so the origin is (-90,
    // -30). If the position ignores the anchor, the pivot lands on (60, 30) instead.
    const Vec2 origin = position + ((positionIgnoresAnchor ? pivot : Vec2{}) - local.apply(pivot));
    local.tx = origin.x;
    local.ty = origin.y;
    return additional ? local * *additional : local;
}

// Climbs to the root on every call and caches nothing, so the cost grows with depth and moves
// above show at once.
Transform Node::getNodeToWorldTransform() const {
    const Transform local = getNodeToParentTransform();
    return parent ? parent->getNodeToWorldTransform() * local : local;
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    const auto inverse = getNodeToWorldTransform().inverse();
    return inverse ? inverse->apply(world) : Vec2{};
}

Vec2 Node::getWorldPosition() const {
    return parent ? parent->convertToWorldSpace(position) : position;
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{{}, contentSize});
}

bool Node::containsWorldPoint(Vec2 world) const {
    // Testing in the node's own space keeps this right for turned and skewed boxes. A flattened or
    // empty box contains nothing.
    const auto inverse = getNodeToWorldTransform().inverse();
    return inverse && contentSize.width > 0 && contentSize.height > 0 &&
           Rect{{}, contentSize}.contains(inverse->apply(world));
}

// --- Look

bool Node::isVisibleInTree() const {
    return visible && (!parent || parent->isVisibleInTree());
}

// Each level filters what comes from above, so a grandparent's opacity reaches this node only if
// both the grandparent and the parent cascade opacity.
ColorF Node::getDisplayedColor() const {
    const ColorF own = ColorF::from(color, opacity);
    return parent ? own * parent->cascade(parent->getDisplayedColor()) : own;
}

ColorF Node::cascade(const ColorF& displayed) const {
    ColorF passed = cascadesColor ? displayed : opaqueWhite;
    // Alpha is set apart from the colour, so that either switch works without the other.
    passed.a = cascadesOpacity ? displayed.a : 1;
    return passed;
}

Shader* Node::getShader() const {
    return shader;
}

void Node::setShader(Shader* look) {
    shader = look;
}

// --- Actions

Action* Node::runAction(const ActionPtr& action) {
    return action ? director().actionRunner().run(*this, action) : nullptr;
}

Action* Node::runAction(const ActionPtr& action, int actionTag) {
    Action* running = runAction(action);
    // The tag goes on what actually runs, which need not be the object passed in.
    if (running)
        running->setTag(actionTag);
    return running;
}

Action* Node::getActionByTag(int actionTag) const {
    // Without this check, asking for the untagged value would match any action that has no tag.
    if (actionTag != Action::untagged)
        for (const RunningAction* running : runningActions)
            if (running->action->getTag() == actionTag)
                return running->action;
    return nullptr;
}

int Node::countRunningActions() const {
    return static_cast<int>(runningActions.size());
}

void Node::stopAction(Action* action) {
    const auto found = std::ranges::find_if(
        runningActions, [action](const RunningAction* running) { return running->action == action; });
    if (found != runningActions.end())
        director().actionRunner().halt(*this, *found, Halt::stopped);
}

void Node::stopActionByTag(int actionTag) {
    stopAction(getActionByTag(actionTag));
}

void Node::stopAllActionsByTag(int actionTag) {
    // Searches afresh after each stop, so no iterator into the list is held across a halt.
    while (Action* action = getActionByTag(actionTag))
        stopAction(action);
}

void Node::stopAllActions() {
    director().actionRunner().haltAll(*this, Halt::stopped);
}

// --- Time

void Node::scheduleUpdate() {
    director().scheduler().addUpdate(*this);
}

void Node::unscheduleUpdate() {
    director().scheduler().removeUpdate(*this);
}

void Node::update(float dt) {
    // An update may add or remove components. The references keep removed ones alive for the loop,
    // the check below skips them, and new ones wait for the next call.
    std::vector<Ref<Component>> due;
    for (const FiledComponent& filed : components)
        due.push_back(filed.component);
    for (Component* component : due)
        if (std::ranges::any_of(components, [component](const auto& filed) { return filed.component == component; }))
            component->update(dt);
}

// --- Events and touches

EventListener* Node::keep(Ref<EventListener> listener) {
    const CallbackScope scope;
    // Cancelled listeners are cleared out only here, when the next one is kept; until then they
    // stay in the list.
    std::erase_if(eventListeners, [](const EventListener* kept) { return kept->isCancelled(); });
    return eventListeners.emplace_back(std::move(listener));
}

void Node::dropListeners(std::string_view eventName) {
    for (EventListener* listener : eventListeners)
        if (listener->getEventName() == eventName)
            listener->cancel();
}

TouchListener* Node::listenToTouches(TouchHandlers handlers) {
    return touchListeners.emplace_back(makeRef<TouchListener>(std::move(handlers)));
}

void Node::removeTouchListener(TouchListener* listener) {
    const CallbackScope scope;
    // A listener that is not in this node's list is left enabled.
    if (std::erase(touchListeners, listener) > 0)
        listener->enabled = false;
}

// --- Components

bool Node::attachComponent(Component* component) {
    if (!component || findComponent(component->getName()))
        return false;
    // Filed and owned before onAdd(), so the hook can use its owner and find itself by name. The
    // name is copied, so a later change of it does not affect lookups.
    components.push_back({component->getName(), component});
    component->setOwner(this);
    component->onAdd();
    return true;
}

Component* Node::findComponent(std::string_view componentName) const {
    const auto found = std::ranges::find(components, componentName, &FiledComponent::name);
    return found != components.end() ? found->component.get() : nullptr;
}

bool Node::removeComponent(std::string_view componentName) {
    const auto found = std::ranges::find(components, componentName, &FiledComponent::name);
    if (found == components.end())
        return false;
    const Ref<Component> component = found->component;
    // Erased before the hook runs, so onRemove() no longer finds the component and may file
    // another under that name. The reference above keeps it alive until then.
    components.erase(found);
    component->onRemove();
    return true;
}

void Node::removeAllComponents() {
    // Starts from the front each time, because an onRemove() hook may itself add or remove
    // components.
    while (!components.empty())
        removeComponent(std::string(components.front().name));
}

} // namespace torvane
