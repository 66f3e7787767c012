#pragma once
// A non-owning reference to a game object or component that reads as null once its target has
// been destroyed. Keep handles, not raw pointers, in anything that can outlive the target:
// components referring to other objects, delayed calls, tweens, event subscriptions.

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : id_(target ? static_cast<const Object*>(target)->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    // The target, or null when it was never set or has been destroyed.
    T* Get() const { return static_cast<T*>(ObjectTable::Lookup(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    ObjectId Id() const { return id_; }
    friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

private:
    ObjectId id_;
};

}  // namespace engine
