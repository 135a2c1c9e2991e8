#include "engine/input/Events.h"

#include "engine/scene/Node.h"

#include <map>
#include <stdexcept>
#include <vector>

namespace torvane {
namespace {

using Registry = std::map<std::string, std::vector<EventListener*>, std::less<>>;

// Never destroyed, as a listener in static storage may outlive it otherwise.
Registry& registry() {
    static Registry* instance = new Registry;
    return *instance;
}

} // namespace

EventListener::EventListener(std::string_view name, const std::type_info* payloadType, Handler handler,
                             const Node* owner)
    : name(name), payloadType(payloadType), handler(std::move(handler)), owner(owner) {
    registry()[this->name].push_back(this);
}

EventListener::~EventListener() {
    std::erase(registry()[name], this);
}

void EventListener::deliver(std::string_view name, const std::type_info& payloadType, const void* payload) {
    const auto found = registry().find(name);
    if (found == registry().end())
        return;
    // Nothing is freed inside the scope, so the list can only grow, and only past `count`.
    const CallbackScope scope;
    const std::vector<EventListener*>& listeners = found->second;
    for (std::size_t i = 0, count = listeners.size(); i < count; ++i) {
        EventListener& listener = *listeners[i];
        if (listener.cancelled || (listener.owner && !listener.owner->isOnStage()))
            continue;
        if (listener.payloadType && *listener.payloadType != payloadType)
            throw std::logic_error("event \"" + listener.name + "\" is declared with two payload types");
        listener.handler(payload);
    }
}

} // namespace torvane
