#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace torvane {

/// Base of everything whose life is counted. Held through `Ref`, watched through `WeakRef`.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    /// The second step of construction, run by `make`. A class hides it with a public one that takes its arguments.
    void init() {}

protected:
    /// Runs just before the destructor, while the object is still whole.
    virtual void willBeFreed() {}
    /// Runs when the last handle goes inside a callback, which puts the freeing off.
    virtual void wasLetGo() {}

private:
    template <class>
    friend class Ref;
    template <class>
    friend class WeakRef;
    friend class CallbackScope;

    void retain() const { ++references; }
    void release() const {
        if (--references == 0)
            dispose();
    }
    void dispose() const;
    const std::shared_ptr<bool>& aliveFlag() const;

    mutable int references = 0;
    mutable std::shared_ptr<bool> alive;
};

/// A counting handle: keeps its object alive and otherwise behaves as a pointer. `T` may be incomplete where the
/// handle is only stored, copied or freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), counted(object) { hold(); }
    Ref(const Ref& other) : object(other.object), counted(other.counted) { hold(); }
    Ref(Ref&& other) noexcept
        : object(std::exchange(other.object, nullptr)), counted(std::exchange(other.counted, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted)
            counted->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        std::swap(counted, other.counted);
        return *this;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    operator T*() const { return object; }

private:
    void hold() {
        if (counted)
            counted->retain();
    }

    T* object = nullptr;
    const RefCounted* counted = nullptr;
};

/// A pointer that turns null when its object is freed.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object(object), alive(object ? object->RefCounted::aliveFlag() : nullptr) {}

    T* get() const { return alive && *alive ? object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object = nullptr;
    std::shared_ptr<bool> alive;
};

/// While one of these exists nothing counted is freed; the outermost frees what was let go meanwhile. The engine
/// opens one around every callback, which is why a callback may remove anything, its own node included.
class CallbackScope {
public:
    CallbackScope();
    ~CallbackScope();
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

/// Keeps the object alive until the end of the frame.
void autorelease(Ref<RefCounted> object);
void drainAutoreleasePool();

/// Constructs a counted object that lives as long as the handle.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// The body of every `create`: constructs a `T` and runs its `init` (void, or bool for success). The result lives to
/// the end of the frame, unless a parent or a `Ref` takes it by then.
template <class T, class... Args>
T* make(Args&&... args) {
    Ref<T> object = makeRef<T>();
    if constexpr (std::is_void_v<decltype(object->init(std::forward<Args>(args)...))>)
        object->init(std::forward<Args>(args)...);
    else if (!object->init(std::forward<Args>(args)...))
        return nullptr;
    autorelease(object);
    return object;
}

} // namespace torvane
