#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Events.h"
#include "engine/input/Touch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Timers.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace torvane {

class Shader;
struct Canvas;
struct RunningAction;

/// A thing in the scene tree: it has a place, children, and the actions, timers and listeners that bring it to life.
/// All of those wait while the node is off stage, and end when it is freed.
class Node : public RefCounted {
public:
    static Node* create() { return make<Node>(); }
    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;

    // --- The tree

    /// Adds the child, which keeps its z and name, and hands it back: `auto* star = addChild(Sprite::create(...));`
    template <class T>
    T* addChild(T* child) {
        attach(child);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z, std::string_view childName = {}) {
        child->setLocalZOrder(z);
        return addChild(child, childName);
    }
    template <class T>
    T* addChild(T* child, std::string_view childName) {
        if (!childName.empty())
            child->setName(childName);
        return addChild(child);
    }
    template <class T, class... Placing>
    T* addChild(const Ref<T>& child, Placing... placing) {
        return addChild(child.get(), placing...);
    }

    /// Cleanup ends the subtree's actions, timers and updates; without it they go on when the node is added again.
    void removeChild(Node* child, bool withCleanup = true);
    void removeChildByName(std::string_view childName, bool withCleanup = true);
    void removeAllChildren(bool withCleanup = true);
    void removeFromParent(bool withCleanup = true);

    Node* getParent() const { return parent; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<Ref<Node>>& getChildren() const { return children; }
    /// The first added direct child of that name; null if there is none or it is no `T`.
    template <class T = Node>
    T* getChildByName(std::string_view childName) const {
        return dynamic_cast<T*>(findChild(childName));
    }
    /// Whether the node is part of the running scene.
    bool isOnStage() const { return onStage; }

    const std::string& getName() const { return name; }
    void setName(std::string_view value) { name = value; }
    int getTag() const { return tag; }
    void setTag(int value) { tag = value; }

    /// Children draw by z, then in order of addition; negative z lies behind the parent.
    int getLocalZOrder() const { return localZ; }
    void setLocalZOrder(int z);
    /// A higher global z draws this node (not its children) over all else.
    float getGlobalZOrder() const { return globalZ; }
    void setGlobalZOrder(float z) { globalZ = z; }

    // --- Place and shape

    Vec2 getPosition() const { return position; }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPosition(Vec2 value) { position = value; }
    void setPosition(float x, float y) { position = {x, y}; }
    void setPositionX(float x) { position.x = x; }
    void setPositionY(float y) { position.y = y; }

    /// The share of the content box that sits at the position. Children are placed from the box's lower-left corner.
    Vec2 getAnchorPoint() const { return anchor; }
    void setAnchorPoint(Vec2 value) { anchor = value; }
    void setAnchorPoint(float x, float y) { anchor = {x, y}; }
    Size getContentSize() const { return contentSize; }
    virtual void setContentSize(Size size) { contentSize = size; }

    float getScale() const { return scale.x; }
    float getScaleX() const { return scale.x; }
    float getScaleY() const { return scale.y; }
    void setScale(float both) { scale = {both, both}; }
    void setScale(float x, float y) { scale = {x, y}; }
    void setScaleX(float x) { scale.x = x; }
    void setScaleY(float y) { scale.y = y; }

    /// Clockwise degrees, never wrapped.
    float getRotation() const { return rotation.z; }
    void setRotation(float degrees) { rotation.z = degrees; }
    /// Turns about x and y are shown without perspective.
    Vec3 getRotation3D() const { return rotation; }
    void setRotation3D(Vec3 degrees) { rotation = degrees; }
    /// Degrees; a y skew adds x times its tangent to y.
    Vec2 getSkew() const { return skew; }
    void setSkew(Vec2 degrees) { skew = degrees; }
    /// Acts in the node's own space, on top of all the above.
    void setAdditionalTransform(std::optional<Transform> transform) { additional = transform; }

    Transform getNodeToParentTransform() const;
    Transform getNodeToWorldTransform() const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    /// Through a scale of 0 every point converts to the origin.
    Vec2 convertToNodeSpace(Vec2 world) const;
    /// The position in world space.
    Vec2 getWorldPosition() const;
    /// The upright bounds of the content box in the parent's space.
    Rect getBoundingBox() const;
    /// Whether a world point lies in the content box.
    bool containsWorldPoint(Vec2 world) const;

    // --- Look

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    /// Whether this node and all above it are visible.
    bool isVisibleInTree() const;

    Color getColor() const { return color; }
    void setColor(Color value) { color = value; }
    /// 0 to 255.
    int getOpacity() const { return opacity; }
    void setOpacity(int value) { opacity = value < 0 ? 0 : value > 255 ? 255 : value; }
    /// Whether the children are multiplied by this node's colour, or its opacity.
    void setCascadeColorEnabled(bool enabled) { cascadesColor = enabled; }
    void setCascadeOpacityEnabled(bool enabled) { cascadesOpacity = enabled; }
    bool isCascadeColorEnabled() const { return cascadesColor; }
    bool isCascadeOpacityEnabled() const { return cascadesOpacity; }
    /// Colour and opacity with everything cascaded from above.
    ColorF getDisplayedColor() const;
    /// What a node displayed in that colour multiplies its children by.
    ColorF cascade(const ColorF& displayed) const;

    /// Whether it and all below it may be drawn from their pictures' close-ups, where a camera comes close: a scene
    /// that zooms in asks for them, and every other one keeps to its art set.
    void setCloseUpsEnabled(bool enabled) { closeUps = enabled; }
    bool isCloseUpsEnabled() const { return closeUps; }

    /// Null is the plain look. A look does not reach the children.
    Shader* getShader() const;
    void setShader(Shader* look);

    // --- Actions

    /// Starts the action (a clone, if it is in use elsewhere) and gives what now runs. Null is ignored.
    Action* runAction(const ActionPtr& action);
    Action* runAction(const ActionPtr& action, int actionTag);
    /// The oldest running action of that tag, or null.
    Action* getActionByTag(int actionTag) const;
    int countRunningActions() const;
    void stopAction(Action* action);
    void stopActionByTag(int actionTag);
    void stopAllActionsByTag(int actionTag);
    void stopAllActions();

    // --- Time

    /// Has `update` called every frame. Nodes update in the order in which they first asked.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Updates the components; an override that wants that calls this one.
    virtual void update(float dt);
    Timers& timers() { return ownTimers; }
    const Timers& timers() const { return ownTimers; }

    // --- Events and touches

    /// Hears the event while on stage. The handler takes the payload or nothing.
    template <class Payload, class Handler>
    EventListener* listen(Event<Payload> event, Handler handler) {
        return keep(subscribe(event, std::move(handler), this));
    }
    /// Ends all of this node's listeners for the event.
    template <class Payload>
    void stopListening(Event<Payload> event) {
        dropListeners(event.name);
    }
    /// `listenToTouches({.began = ..., .ended = ..., .swallows = true})`
    TouchListener* listenToTouches(TouchHandlers handlers);
    void removeTouchListener(TouchListener* listener);
    const std::vector<Ref<TouchListener>>& getTouchListeners() const { return touchListeners; }

    // --- Components

    /// Files the component under its present name. Gives null, and adds nothing, when that name is taken.
    template <class T>
    T* addComponent(T* component) {
        return attachComponent(component) ? component : nullptr;
    }
    template <class T = Component>
    T* getComponent(std::string_view componentName) const {
        return dynamic_cast<T*>(findComponent(componentName));
    }
    /// Gives whether there was one.
    bool removeComponent(std::string_view componentName);
    void removeAllComponents();

    // --- Hooks. Overrides need not call these. A parent enters before its children; for the other three it is last.

    virtual void onEnter() {}
    virtual void onEnterFinished() {}
    virtual void onExitStarted() {}
    virtual void onExit() {}
    /// Draws the node itself, in its own space. Not called headless or when hidden, so it must not change the game.
    virtual void draw(const Canvas& /*canvas*/) const {}
    /// The corners, in the node's space, of a convex window outside which the children are not drawn.
    virtual std::vector<Vec2> getClipCorners() const { return {}; }

    /// How many nodes exist, for finding leaks.
    static int countAlive();

protected:
    void willBeFreed() override;

    /// Makes the position that of the lower-left corner; the anchor is then only the pivot.
    bool positionIgnoresAnchor = false;

private:
    friend class ActionRunner;
    friend class Director;
    friend class Scheduler;

    struct Census {
        Census();
        ~Census();
    };
    struct FiledComponent {
        std::string name;
        Ref<Component> component;
    };

    void attach(Node* child);
    void insertInOrder(Ref<Node> child);
    Node* findChild(std::string_view childName) const;
    template <class Visit>
    void forEachChild(Visit visit);
    void enter();
    void finishEntering();
    void startExiting();
    void exit();
    void cleanup();
    EventListener* keep(Ref<EventListener> listener);
    void dropListeners(std::string_view eventName);
    bool attachComponent(Component* component);
    Component* findComponent(std::string_view componentName) const;

    Census census;
    Node* parent = nullptr;
    std::vector<Ref<Node>> children;
    std::string name;
    int tag = -1;
    int localZ = 0;
    float globalZ = 0;
    std::uint64_t arrival = 0;
    bool onStage = false;
    bool entered = false;

    Vec2 position;
    Vec2 anchor;
    Size contentSize;
    Vec2 scale{1, 1};
    Vec3 rotation;
    Vec2 skew;
    std::optional<Transform> additional;

    bool visible = true;
    bool cascadesColor = false;
    bool cascadesOpacity = false;
    bool closeUps = false;
    Color color;
    int opacity = 255;
    Ref<Shader> shader;

    std::vector<Ref<RunningAction>> runningActions;
    int actionSlot = -1;
    int updateSlot = -1;
    Timers ownTimers{this};
    std::vector<Ref<EventListener>> eventListeners;
    std::vector<Ref<TouchListener>> touchListeners;
    std::vector<FiledComponent> components;
};

} // namespace torvane
