#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/objects/Asset.h"
#include "engine/core/objects/Component.h"
#include "engine/script/ScriptFunction.h"
#include "engine/script/binding/BoundClass.h"
#include "engine/script/binding/Thunks.h"

namespace engine {

namespace detail {

void AddOverload(BoundClass& owner, std::string_view name, BoundMember::Kind kind, const Overload& overload);
void AddProperty(BoundClass& owner, std::string_view name, BoundMember::Kind kind, const Overload& getter,
                 const Overload* setter);
void AddValue(BoundClass& owner, std::string_view name, BoundMember::Kind kind, ScriptValue value,
              std::string (*valueType)());

}  // namespace detail

/// Picks one of several C++ functions of one name by its parameters: `Pick<int, int>(&Random::Range)`.
template <class... Parameters>
inline constexpr detail::Picker<Parameters...> Pick;

/// Declares the members of one class, a line for each; see `Binder`.
///
/// A function is a pointer to a function or a member function, or a lambda without captures. Where it acts on an
/// instance and is no member, its first parameter is the instance. Functions declared under one name are overloads.
template <class T, bool kIsValue = false>
class ClassBinder {
public:
    using Function = detail::Callable<T>;
    using Kind = BoundMember::Kind;

    explicit ClassBinder(BoundClass& bound) : bound_(bound) {}

    /// `Name(...)` in Lua makes an instance, which the scripts then share.
    template <class... Parameters>
    ClassBinder& Constructor() {
        if constexpr (kIsValue) {
            return Add("", Kind::Constructor, Function::template Fixed<&detail::MakeValue<T, Parameters...>>());
        } else {
            return Add("", Kind::Constructor, Function::template Fixed<&detail::MakeShared<T, Parameters...>>());
        }
    }
    ClassBinder& Constructor(const Function& make) { return Add("", Kind::Constructor, make); }

    /// A name such as "__add" or "__tostring" is that metamethod.
    ClassBinder& Method(std::string_view name, const Function& function) { return Add(name, Kind::Method, function); }
    ClassBinder& Static(std::string_view name, const Function& function) { return Add(name, Kind::Static, function); }
    /// The same for a pointer given as a template argument, `.Method<&Grid::toRow>("toRow")`, which is the bindings'
    /// form: a member with no other overload then calls the function directly, as it does a lambda, where a pointer
    /// given as an argument is called through the member's entry.
    template <auto kFunction>
    ClassBinder& Method(std::string_view name) {
        return Add(name, Kind::Method, Function::template Fixed<kFunction>());
    }
    template <auto kFunction>
    ClassBinder& Static(std::string_view name) {
        return Add(name, Kind::Static, Function::template Fixed<kFunction>());
    }

    /// A data member, which the scripts can set unless it is const.
    template <class Class, class Value>
    ClassBinder& Property(std::string_view name, Value Class::*field) requires std::is_object_v<Value> {
        if constexpr (std::is_const_v<Value>) {
            return ReadOnly(name, field);
        } else {
            return Property(name, field, Function::Setter(field));
        }
    }
    ClassBinder& Property(std::string_view name, const Function& get) { return ReadOnly(name, get); }
    ClassBinder& Property(std::string_view name, const Function& get, const Function& set) {
        detail::AddProperty(bound_, name, Kind::Property, get, &set);
        return *this;
    }
    /// A data member or a getter.
    ClassBinder& ReadOnly(std::string_view name, const Function& get) {
        detail::AddProperty(bound_, name, Kind::Property, get, nullptr);
        return *this;
    }
    /// A property for each editor-set field that `T::ListFields` names.
    ClassBinder& Fields() {
        auto field = [this](std::string_view name, auto... access) { this->Property(name, access...); };
        T::ListFields(field);
        return *this;
    }

    /// A static variable, which the scripts can set unless it is const.
    template <class Value>
    ClassBinder& StaticProperty(std::string_view name, Value* variable) requires std::is_object_v<Value> {
        if constexpr (std::is_const_v<Value>) {
            return StaticProperty(name, Function::Getter(variable));
        } else {
            return StaticProperty(name, Function::Getter(variable), Function::Setter(variable));
        }
    }
    ClassBinder& StaticProperty(std::string_view name, const Function& get) {
        detail::AddProperty(bound_, name, Kind::StaticProperty, get, nullptr);
        return *this;
    }
    ClassBinder& StaticProperty(std::string_view name, const Function& get, const Function& set) {
        detail::AddProperty(bound_, name, Kind::StaticProperty, get, &set);
        return *this;
    }

    /// What an instance holds in memory, `.Holds<&ByteBuffer::Held>()`, so that the scripts' collector frees the
    /// instances that they dropped before those hold much.
    template <auto kHeld>
    ClassBinder& Holds() {
        bound_.held = [](const void* instance) -> std::size_t {
            return std::invoke(kHeld, *static_cast<const T*>(instance));
        };
        return *this;
    }

    template <class Value>
    ClassBinder& Constant(std::string_view name, Value value) {
        detail::AddValue(bound_, name, Kind::Constant, ScriptValue::Of(std::move(value)), &ConversionOf<Value>::Name);
        return *this;
    }

private:
    ClassBinder& Add(std::string_view name, Kind kind, const Overload& overload) {
        detail::AddOverload(bound_, name, kind, overload);
        return *this;
    }

    BoundClass& bound_;
};

/// What the scripts may use of the native code. It is declared once, in any order, and every machine that calls
/// `ScriptMachine::Bind` gets all of it. Declaring a class again adds to its members. Main thread only.
///
///     lua.Class<Label, Widget>("Label")
///         .Fields()
///         .Property("lineCount", &Label::LineCount)
///         .Method("Clear", [](Label& label) { label.SetText(""); })
///         .Static<&Label::Measure>("Measure");
///
/// `Conversion` tells how parameters and results cross. C++ default arguments are lost: take a `std::optional`.
class Binder {
public:
    static Binder& Instance();

    /// A class whose instances have an identity. The scripts hold an `Object` as a `Ref` does, and share what reaches
    /// them as a `std::shared_ptr`. **Anything else that they get a pointer or reference to must outlive them**, as a
    /// single instance does. `Component`, `Asset` and `Object` need not be named among the bases.
    template <class T, class... Bases>
    ClassBinder<T> Class(std::string_view name) {
        BoundClass& bound = Declare(name, &detail::nativeType<T>);
        (Derive<T, Bases>(bound), ...);
        if constexpr (std::is_base_of_v<Object, T>) {
            Derive<T, Component>(bound);
            Derive<T, Asset>(bound);
            Derive<T, Object>(bound);
        }
        return ClassBinder<T>(bound);
    }

    /// A record that is copied whenever it goes to the scripts, also from behind a pointer.
    template <class T>
    ClassBinder<T, true> Value(std::string_view name) {
        static_assert(alignof(T) <= alignof(void*));
        BoundClass& bound = Declare(name, &detail::nativeType<T>);
        bound.storage = {sizeof(T), [](void* to, const void* from) { new (to) T(*static_cast<const T*>(from)); }};
        if constexpr (!std::is_trivially_destructible_v<T>) {
            bound.storage->destroy = [](void* value) { static_cast<T*>(value)->~T(); };
        }
        return ClassBinder<T, true>(bound);
    }

    /// Static members that belong to no C++ class.
    ClassBinder<Binder> Table(std::string_view name) { return ClassBinder<Binder>(Declare(name, nullptr)); }

    /// A table of an enumeration's members.
    template <NamedEnum T>
    void Enum(std::string_view name) {
        BoundClass& bound = Declare(name, &detail::nativeType<T>);
        for (const auto& member : MembersOf<T>()) {
            detail::AddValue(bound, member.name, BoundMember::Kind::Enumerator, ScriptValue::Of(member.value),
                             &ConversionOf<T>::Name);
        }
    }

    /// In the order declared.
    const std::deque<BoundClass>& Classes() const { return classes_; }
    /// Null when nothing has that name.
    const BoundClass* Find(std::string_view name) const;

private:
    Binder() = default;

    /// Throws when the name is another type's, or the type has another name.
    BoundClass& Declare(std::string_view name, detail::NativeType* type);
    static void AddBase(BoundClass& bound, BoundClass::Base base);

    template <class T, class Base>
    static void Derive(BoundClass& bound) {
        if constexpr (std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>) {
            AddBase(bound, {&detail::nativeType<Base>, &detail::CastToBase<T, Base>});
        }
    }

    std::deque<BoundClass> classes_;
};

}  // namespace engine
