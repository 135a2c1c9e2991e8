#pragma once

#include "engine/base/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace torvane {

class Node;

/// A named message with the type of its payload, declared once so that sender and listener cannot disagree.
template <class Payload = void>
struct Event {
    std::string_view name;
};

/// Hears one event for as long as it is held. One that belongs to a node sleeps while the node is off stage.
class EventListener : public RefCounted {
public:
    using Handler = std::function<void(const void* payload)>;

    /// `payloadType` is null for a handler that takes no payload.
    EventListener(std::string_view name, const std::type_info* payloadType, Handler handler, const Node* owner);
    ~EventListener() override;

    /// Hears nothing from now on.
    void cancel() { cancelled = true; }
    bool isCancelled() const { return cancelled; }
    const std::string& getEventName() const { return name; }

    static void deliver(std::string_view name, const std::type_info& payloadType, const void* payload);

private:
    void wasLetGo() override { cancel(); }

    std::string name;
    const std::type_info* payloadType;
    Handler handler;
    const Node* owner;
    bool cancelled = false;
};

/// Listens on behalf of something that is no node; nodes use `Node::listen`. The handler may leave the payload out.
template <class Payload, class Handler>
[[nodiscard]] Ref<EventListener> subscribe(Event<Payload> event, Handler handler, const Node* owner = nullptr) {
    if constexpr (std::is_invocable_v<Handler&>) {
        return makeRef<EventListener>(
            event.name, nullptr, [handler](const void*) mutable { handler(); }, owner);
    } else {
        auto unpack = [handler](const void* payload) mutable { handler(*static_cast<const Payload*>(payload)); };
        return makeRef<EventListener>(event.name, &typeid(Payload), std::move(unpack), owner);
    }
}

/// Calls the listeners at once, oldest first. One added meanwhile misses the event.
inline void dispatch(Event<> event) {
    EventListener::deliver(event.name, typeid(void), nullptr);
}

template <class Payload>
void dispatch(Event<Payload> event, const std::type_identity_t<Payload>& payload) {
    EventListener::deliver(event.name, typeid(Payload), &payload);
}

namespace events {
/// Sent once a frame, before anything of it runs.
inline constexpr Event<> frameStarted{"engine.frameStarted"};
/// Sent once a frame at the point where it is drawn, also when nothing is drawn.
inline constexpr Event<> frameDrawn{"engine.frameDrawn"};
/// Sent once a frame, after the last of it has run and what nobody kept has been freed.
inline constexpr Event<> frameEnded{"engine.frameEnded"};
} // namespace events

} // namespace torvane
