/*
 * Keeps the registry of bound classes that the templates in the header fill in. `Declare` finds or
 * makes a class and ties it to its native type; the `detail` functions then find or make a member
 * of it by name and store overloads, accessors or a value there. Declarations that contradict each
 * other throw `std::logic_error`.
 */
#include "engine/script/binding/Binder.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "engine/core/values/Format.h"

namespace engine {
namespace {

using Kind = BoundMember::Kind;

bool IsFunction(Kind kind) {
    return kind == Kind::Method || kind == Kind::Static;
}

BoundMember& MemberNamed(BoundClass& owner, std::string_view name, Kind kind) {
    for (BoundMember& member : owner.members) {
        if (member.name != name) continue;
        // Methods and statics share one overload list, and the member keeps the kind it was first
        // declared with.
        if (member.kind == kind || (IsFunction(member.kind) && IsFunction(kind))) return member;
        throw std::logic_error(Format("{0}.{1} is bound as two kinds of member", owner.name, name));
    }
    return owner.members.emplace_back(BoundMember{&owner, std::string(name), kind});
}

}  // namespace

// The pointer's bytes are copied as they are, so `size` must fit in `target`: 16 bytes where a
// pointer has 8.
Overload::Overload(const Signature& signature, const void* pointer, std::size_t size) : signature(&signature) {
    std::memcpy(target, pointer, size);
}

namespace detail {

void AddOverload(BoundClass& owner, std::string_view name, Kind kind, const Overload& overload) {
    MemberNamed(owner, name, kind).overloads.push_back(overload);
}

void AddProperty(BoundClass& owner, std::string_view name, Kind kind, const Overload& getter, const Overload* setter) {
    BoundMember& member = MemberNamed(owner, name, kind);
    // Assigned, not appended: declaring a property again replaces its getter and setter, while
    // functions gather overloads.
    member.overloads = {getter};
    member.setter = setter ? std::optional(*setter) : std::nullopt;
}

void AddValue(BoundClass& owner, std::string_view name, Kind kind, ScriptValue value, std::string (*valueType)()) {
    BoundMember& member = MemberNamed(owner, name, kind);
    member.value = std::move(value);
    member.valueType = valueType;
}

}  // namespace detail

Binder& Binder::Instance() {
    // Never destroyed: a machine that closes as the process ends still asks its classes how to free their values.
    static Binder& instance = *new Binder;
    return instance;
}

const BoundClass* Binder::Find(std::string_view name) const {
    const auto found = std::ranges::find(classes_, name, &BoundClass::name);
    return found != classes_.end() ? &*found : nullptr;
}

BoundClass& Binder::Declare(std::string_view name, detail::NativeType* type) {
    for (BoundClass& bound : classes_) {
        const bool sameType = type && bound.type == type;
        if (bound.name != name && !sameType) continue;
        // Without a type, an existing name is reopened whatever its type, so `Table` can add
        // statics to a bound class.
        if (bound.name == name && (sameType || !type)) return bound;
        throw std::logic_error(Format("the binding of {0} clashes with that of {1}", name, bound.name));
    }
    // A deque leaves its elements in place as it grows, so `type->bound` and each member's `owner`
    // stay valid.
    BoundClass& bound = classes_.emplace_back(BoundClass{std::string(name), type});
    if (type) type->bound = &bound;
    return bound;
}

void Binder::AddBase(BoundClass& bound, BoundClass::Base base) {
    // A class declared twice, or one that names `Component` itself, offers the same base again.
    if (std::ranges::count(bound.bases, base.type, &BoundClass::Base::type) == 0) bound.bases.push_back(base);
}

}  // namespace engine
