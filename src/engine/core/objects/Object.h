#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace engine {

class Asset;

/// Identifies one object for the whole run: a slot is reused, but never with the same generation.
struct ObjectId {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  ///< 0 identifies nothing

    std::uint64_t Packed() const { return std::uint64_t{generation} << 32U | slot; }
    friend bool operator==(ObjectId, ObjectId) = default;
};

/// The base of all that a `Ref` can point at: scene objects, components and assets. Main thread only.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Id() const { return id_; }

    /// False once destroyed or unloaded. A scene object or component stays readable until the frame is over, so code
    /// that has called out asks this to learn whether it was destroyed meanwhile.
    bool IsAlive() const { return Find(id_) != nullptr; }

    virtual const std::string& Name() const = 0;

    /// The asset that must stay loaded for this object to live: an asset itself, or the template that an object
    /// belongs to. Null for what is in the scene.
    virtual std::shared_ptr<Asset> Keeper() const = 0;

    /// The object with this id, or null when it is gone.
    static Object* Find(ObjectId id) {
        const Slot& slot = slots_[id.slot];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    /// Calls `visit` with each live object, in no particular order. It may make and destroy objects.
    template <class Visit>
    static void ForEachLive(Visit visit) {
        for (std::uint32_t slot = 1; slot < slotCount_; ++slot) {
            if (Object* object = slots_[slot].object) visit(*object);
        }
    }

protected:
    Object();

    /// Turns every handle to this object false.
    void Retire();

private:
    struct Slot {
        Object* object;
        std::uint32_t generation;
        std::uint32_t nextFree;
    };

    static void GrowSlots();

    // Plain data without a destructor, so that handles in statics can be tested until the process ends.
    static Slot noSlot_;
    static Slot* slots_;
    static std::uint32_t slotCount_;
    static std::uint32_t firstFree_;

    ObjectId id_;
};

/// A class's name without its namespaces: "SceneObject".
std::string TypeName(const std::type_info& type);

/// Raised by using a handle that is empty or whose object is gone.
class DeadObjectError : public std::runtime_error {
public:
    /// `pointerType` is the type of a pointer to the object, which needs no complete class.
    DeadObjectError(const std::type_info& pointerType, bool wasSet);
};

}  // namespace engine
