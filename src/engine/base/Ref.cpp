#include "engine/base/Ref.h"

#include <vector>

namespace torvane {
namespace {

struct Pools {
    int scopeDepth = 0;
    std::vector<const RefCounted*> letGo; // each holds one count until the outermost scope closes
    std::vector<Ref<RefCounted>> autoreleased;
};

// Never destroyed, as handles in static storage may be released after it otherwise.
Pools& pools() {
    static Pools* instance = new Pools;
    return *instance;
}

} // namespace

void RefCounted::dispose() const {
    references = 1; // handles made while dying must not free the object a second time
    if (pools().scopeDepth > 0) {
        pools().letGo.push_back(this);
        const_cast<RefCounted*>(this)->wasLetGo();
        return;
    }
    const_cast<RefCounted*>(this)->willBeFreed();
    if (--references > 0)
        return;
    if (alive)
        *alive = false;
    references = 1;
    delete this;
}

const std::shared_ptr<bool>& RefCounted::aliveFlag() const {
    if (!alive)
        alive = std::make_shared<bool>(true);
    return alive;
}

CallbackScope::CallbackScope() {
    ++pools().scopeDepth;
}

CallbackScope::~CallbackScope() {
    Pools& state = pools();
    if (--state.scopeDepth > 0 || state.letGo.empty())
        return;
    for (const RefCounted* object : std::exchange(state.letGo, {}))
        object->release();
}

void autorelease(Ref<RefCounted> object) {
    pools().autoreleased.push_back(std::move(object));
}

void drainAutoreleasePool() {
    while (!pools().autoreleased.empty())
        for (Ref<RefCounted>& object : std::exchange(pools().autoreleased, {}))
            object = nullptr;
}

} // namespace torvane
