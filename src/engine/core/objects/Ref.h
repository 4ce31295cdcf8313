#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/objects/Object.h"

namespace engine {

/// A checked handle to a scene object, a component or an asset. Main thread only.
///
/// It tests false once its object is destroyed or unloaded, and throws `DeadObjectError` if it is used then. It does
/// not keep a scene object alive; it does share an asset, which is freed when its last handle goes.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (!object) return;
        object_ = object;
        id_ = object->Id();
        keeper_ = object->Keeper();
    }
    Ref(T& object) : Ref(&object) {}

    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*>
        : object_(other.Get()), id_(other.id_), keeper_(other.keeper_) {}

    /// The object, or null when there is none or it is gone.
    T* Get() const { return Object::Find(id_) ? object_ : nullptr; }

    explicit operator bool() const { return Object::Find(id_) != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw DeadObjectError(typeid(T*), id_ != ObjectId{});
        return *object_;
    }

    /// The same object as another class; empty when it is not one, or is gone.
    template <class Other>
    Ref<Other> As() const {
        return dynamic_cast<Other*>(Get());
    }

    /// Stays the same after the object is gone, and so do equality and the hash: a handle can be a map's key.
    ObjectId Id() const { return id_; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    bool operator==(std::nullptr_t) const = delete;  // test the handle itself, which also notices a dead object

private:
    template <class>
    friend class Ref;

    T* object_ = nullptr;
    ObjectId id_;
    std::shared_ptr<Asset> keeper_;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Id().Packed(); }
};
