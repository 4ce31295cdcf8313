/*
 * Carries native instances into Lua as userdata boxes and back out. A box is a header followed by
 * a copy of a value, or by a shared owner for everything else. `SetBoxMetatable` must have run for
 * a class in a machine before any box of it is pushed, since `PushBox` fetches the metatable from
 * the registry. `PushObject` and `PushInstance` look for an existing box first, so that one
 * instance keeps one Lua identity, while `PushCopy` makes a new box each time. Reading goes
 * through `ToBox`, which recognises a box, and `Cast`, which checks that it is alive and converts
 * its address.
 */
#include "engine/script/binding/Box.h"

#include <algorithm>
#include <new>
#include <unordered_map>

#include "engine/core/values/Format.h"
#include "engine/script/MachineState.h"
#include "engine/script/binding/Binder.h"
#include "engine/script/binding/OrDestroyed.h"

namespace engine::detail {
namespace {

using Owner = std::shared_ptr<const void>;

/// Its address tells a box from other userdata, without a look at the metatable.
constexpr char kMark = 0;
/// What the shared owner's control block holds beside a shared instance, as the allocator rounds it.
constexpr std::size_t kOwnerCost = 32;

/// Followed by the instance itself for a value class, and otherwise by its `Owner`.
struct Box {
    const char* mark;  ///< cleared by the finaliser, since another finaliser may still reach the box
    const BoundClass* bound;
    void* address;  ///< of the instance as a `bound`
    // Left at generation 0 for anything that is no `Object`, which is what `IsObject` tests.
    ObjectId id;    ///< when it is an `Object`

    void* Payload() { return this + 1; }
    Owner& Kept() { return *static_cast<Owner*>(Payload()); }
    bool IsObject() const { return id.generation != 0; }
    // Asks by id and leaves `address` alone, so it can be called after the object is gone.
    bool IsDestroyed() const { return IsObject() && !Object::Find(id); }
};

Box* ToBox(lua_State* lua, int index) {
    auto* box = static_cast<Box*>(lua_touserdata(lua, index));
    // The size is checked before `mark` is read: light userdata has length 0 and foreign userdata
    // may be shorter than a header.
    return box && lua_objlen(lua, index) >= sizeof(Box) && box->mark == &kMark ? box : nullptr;
}

// Searches the bases depth first. Each step passes the address through that base's cast, because a
// base may lie at another offset than the derived class.
void* CastUp(const BoundClass& from, void* address, const NativeType& to) {
    if (from.type == &to) return address;
    for (const BoundClass::Base& base : from.bases) {
        if (base.type == &to) return base.cast(address);
        // A base that was not declared has no bases on record to search further.
        if (!base.type->bound) continue;
        if (void* found = CastUp(*base.type->bound, base.cast(address), to)) return found;
    }
    return nullptr;
}

/// Null unless the box holds a live instance of that type.
void* Cast(const Box* box, const NativeType& to) {
    if (!box || box->IsDestroyed()) return nullptr;
    if (void* found = CastUp(*box->bound, box->address, to)) return found;
    // The box may be bound as a less derived class than the object really is, or the bases may not
    // lead to `to`; the object itself is then asked.
    return box->IsObject() && to.fromObject ? to.fromObject(*Object::Find(box->id)) : nullptr;
}

// The longest chain of bound bases, counting the class itself: 1 without bound bases, 2 with one
// that has none of its own.
int Depth(const BoundClass& bound) {
    int depth = 1;
    for (const BoundClass::Base& base : bound.bases) {
        if (base.type->bound) depth = std::max(depth, Depth(*base.type->bound) + 1);
    }
    return depth;
}

/// The class declared for exactly this type or else, for an object, the most derived one that it is.
const BoundClass* SearchClass(const std::type_info& type, Object* object) {
    const BoundClass* best = nullptr;
    for (const BoundClass& bound : Binder::Instance().Classes()) {
        if (!bound.type) continue;
        if (bound.type->info == type) return &bound;
        if (!object || !bound.Describes(*object)) continue;
        // On equal depth the class declared first stays.
        if (!best || Depth(bound) > Depth(*best)) best = &bound;
    }
    return best;
}

const BoundClass* FindClass(const std::type_info& type, Object* object) {
    // Failed searches are remembered too, as null.
    static auto& found = *new std::unordered_map<const std::type_info*, const BoundClass*>;
    static std::size_t classCount = 0;
    // A class declared since the last call may be a closer match than a remembered one, so a
    // changed count empties the cache.
    if (std::exchange(classCount, Binder::Instance().Classes().size()) != Binder::Instance().Classes().size())
        found.clear();
    const auto [entry, isNew] = found.try_emplace(&type);
    if (isNew) entry->second = SearchClass(type, object);
    return entry->second;
}

[[noreturn]] void ThrowUnbound(const std::type_info& type) {
    throw ScriptError(Format("the class {0} is not bound for the scripts", TypeName(type)));
}

// The address of the `BoundClass` serves as the registry key; it is stable because the binder
// keeps its classes in a deque.
void PushMetatableKey(lua_State* lua, const BoundClass& bound) {
    lua_pushlightuserdata(lua, const_cast<BoundClass*>(&bound));
}

/// Pushes a box that is not marked yet, so that its finaliser leaves a payload alone that was never made.
Box& PushBox(lua_State* lua, const BoundClass& bound, std::size_t payloadSize) {
    Box* box = new (lua_newuserdata(lua, sizeof(Box) + payloadSize)) Box{nullptr, &bound};
    PushMetatableKey(lua, bound);
    lua_rawget(lua, LUA_REGISTRYINDEX);
    if (lua_isnil(lua, -1)) ThrowUnbound(bound.type->info);
    lua_setmetatable(lua, -2);
    return *box;
}

void PushReference(lua_State* lua, const BoundClass& bound, const void* address, ObjectId id, Owner owner) {
    Box& box = PushBox(lua, bound, sizeof(Owner));
    new (box.Payload()) Owner(std::move(owner));
    // The mark is set after the owner exists, so the finaliser finds either a complete payload or
    // an unmarked box.
    box = {&kMark, &bound, const_cast<void*>(address), id};
}

int Finalise(lua_State* lua) {
    Box* box = ToBox(lua, 1);
    if (!box) return 0;
    // Cleared before the payload goes, so that a later `ToBox` on this userdata gives null and a
    // second run does nothing.
    box->mark = nullptr;
    if (!box->bound->storage) {
        box->Kept().~Owner();
    } else if (box->bound->storage->destroy) {
        box->bound->storage->destroy(box->Payload());
    }
    return 0;
}

int BoxToString(lua_State* lua) {
    const Box* box = ToBox(lua, 1);
    // A destroyed object yields its description alone, since there is no name left to ask for.
    std::string text = DescribeBox(lua, 1).value_or("userdata");
    if (box && !box->IsDestroyed()) {
        text += box->IsObject() ? ": " + Object::Find(box->id)->Name() : Format(": {0}", box->address);
    }
    Conversion<std::string>::Push(lua, text);
    return 1;
}

}  // namespace

// Expects the new metatable on top of the stack and pops it into the registry, where `PushBox`
// finds it.
void SetBoxMetatable(lua_State* lua, const BoundClass& bound) {
    // A vector needs no finaliser, and the collector is much faster without one.
    if (!bound.storage || bound.storage->destroy) {
        lua_pushcfunction(lua, &Finalise);
        lua_setfield(lua, -2, "__gc");
    }
    // A `__tostring` that the class bound itself takes precedence.
    lua_getfield(lua, -1, "__tostring");
    if (lua_isnil(lua, -1)) {
        lua_pushcfunction(lua, &Protected<BoxToString>);
        lua_setfield(lua, -3, "__tostring");
    }
    lua_pop(lua, 1);
    lua_pushstring(lua, bound.name.c_str());
    // Lua's `getmetatable` then gives scripts the class name in place of the table, and
    // `setmetatable` refuses to change it.
    lua_setfield(lua, -2, "__metatable");

    PushMetatableKey(lua, bound);
    // Puts the key below the metatable, the order that `lua_rawset` takes them in.
    lua_insert(lua, -2);
    lua_rawset(lua, LUA_REGISTRYINDEX);
}

std::optional<Identity> IdentityOfBox(lua_State* lua, int index) {
    const Box* box = ToBox(lua, index);
    // Each copy of a value is an instance of its own, so its address would say nothing about
    // equality.
    if (!box || box->bound->storage) return std::nullopt;
    return box->IsObject() ? Identity{nullptr, box->id.Packed()} : Identity{box->address};
}

std::optional<std::string> DescribeBox(lua_State* lua, int index) {
    const Box* box = ToBox(lua, index);
    if (!box) return std::nullopt;
    return (box->IsDestroyed() ? "a destroyed " : "") + box->bound->name;
}

bool IsDestroyedObject(lua_State* lua, int index) {
    const Box* box = ToBox(lua, index);
    return box && box->IsDestroyed();
}

std::string NameOfNative(const NativeType& type) {
    return type.bound ? type.bound->name : TypeName(type.info);
}

Fit MatchNative(lua_State* lua, int index, const NativeType& type) {
    const Box* box = ToBox(lua, index);
    if (!Cast(box, type)) return Fit::None;
    // `Good` covers an instance passed as one of its bases, so an overload for its exact class can
    // be told apart.
    return box->bound == type.bound ? Fit::Exact : Fit::Good;
}

void* ReadNative(lua_State* lua, int index, const NativeType& type) {
    void* instance = Cast(ToBox(lua, index), type);
    if (!instance) ThrowMismatch();
    return instance;
}

// The index must hold a marked box. A value lives inside its userdata, so the owner returned is an
// anchor on the Lua value; otherwise the box's own owner is shared.
std::shared_ptr<void> OwnerOfNative(lua_State* lua, int index) {
    Box& box = *ToBox(lua, index);
    if (box.bound->storage) return std::make_shared<Anchor>(lua, index);
    return std::const_pointer_cast<void>(box.Kept());
}

void PushObject(lua_State* lua, const Object* pointer) {
    // Null and destroyed objects both end up as nil, so exactly one value is pushed either way.
    Object* object = pointer ? Object::Find(pointer->Id()) : nullptr;
    if (!object) return lua_pushnil(lua);
    const ObjectId id = object->Id();

    lua_rawgeti(lua, LUA_REGISTRYINDEX, kObjectsKey);
    lua_rawgeti(lua, -1, static_cast<int>(id.slot));
    // Slots are reused. A box left by an earlier object in the slot has a different id and is
    // replaced.
    if (const Box* known = ToBox(lua, -1); !known || known->id != id) {
        lua_pop(lua, 1);
        const BoundClass* bound = FindClass(typeid(*object), object);
        if (!bound) ThrowUnbound(typeid(*object));
        PushReference(lua, *bound, bound->type->fromObject(*object), id, object->Keeper());
        lua_pushvalue(lua, -1);
        lua_rawseti(lua, -3, static_cast<int>(id.slot));
    }
    // Drops the table from beneath the box, leaving the box alone on the stack.
    lua_replace(lua, -2);
}

void PushInstance(lua_State* lua, const Instance& instance, Owner owner) {
    const BoundClass* whole = FindClass(instance.wholeType, nullptr);
    const BoundClass* bound = whole ? whole : instance.type.bound;
    // The address must match the class chosen: the whole instance's if its class is bound, else
    // that of the part with the declared type.
    const void* address = whole ? instance.wholeAddress : instance.address;
    if (!bound) ThrowUnbound(instance.wholeType);
    if (bound->storage) return PushCopy(lua, *bound->type, address);

    // Keyed by the whole instance, so pointers to different bases of it find the same box.
    void* key = const_cast<void*>(instance.wholeAddress);
    lua_rawgeti(lua, LUA_REGISTRYINDEX, kInstancesKey);
    lua_pushlightuserdata(lua, key);
    lua_rawget(lua, -2);
    // The address may have belonged to an instance of another class before, so the known box must
    // also cast to this one.
    if (Box* known = ToBox(lua, -1); Cast(known, *bound->type) == address) {
        // A box first made from a bare pointer gains an owner here, while a push without an owner
        // leaves the present one in place.
        if (owner.use_count() > 0) known->Kept() = std::move(owner);
    } else {
        lua_pop(lua, 1);
        PushReference(lua, *bound, address, {}, std::move(owner));
        lua_pushlightuserdata(lua, key);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, -4);
        // Counted once, when the box is made: an instance that holds 1000 bytes adds 1032.
        if (bound->held) MachineState::Of(lua).Press(lua, bound->held(address) + kOwnerCost);
    }
    lua_replace(lua, -2);
}

void PushCopy(lua_State* lua, const NativeType& type, const void* value) {
    if (!type.bound) ThrowUnbound(type.info);
    if (!type.bound->storage) throw ScriptError(Format("the class {0} is not bound as a value", type.bound->name));
    Box& box = PushBox(lua, *type.bound, type.bound->storage->size);
    // The box is still unmarked here, so if the copy throws, the finaliser skips the unfinished
    // payload.
    type.bound->storage->copy(box.Payload(), value);
    box.address = box.Payload();
    box.mark = &kMark;
}

}  // namespace engine::detail
