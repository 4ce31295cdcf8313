#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Data.h"

namespace engine {

/// While a hierarchy is cloned: the copy of each of its objects and components.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What the engine knows of a component class: its name, and how to make, load and copy one.
class ComponentType {
public:
    template <class T>
    static const ComponentType& Of();

    /// Lets levels, templates and scripts ask for these classes by name.
    template <class... Ts>
    static void Register() {
        (Register(Of<Ts>()), ...);
    }
    /// A registered class, or null.
    static const ComponentType* Find(std::string_view name);

    /// The class's name without its namespace.
    const std::string& Name() const { return name_; }
    /// Whether the component is of this class, or of one derived from it.
    bool Describes(const Component& component) const { return describes_(component); }

    /// Sets the editor-set fields from the component's entry in a level or template.
    void ReadFields(Component& component, const Data& entry) const { read_(component, entry); }

private:
    friend class SceneObject;

    ComponentType() = default;
    static void Register(const ComponentType& type);

    std::string name_;
    std::unique_ptr<Component> (*make_)() = nullptr;
    bool (*describes_)(const Component&) = nullptr;
    void (*read_)(Component&, const Data&) = nullptr;
    void (*copy_)(Component& from, Component& to, const CloneMap&) = nullptr;
};

namespace detail {

/// Copies the editor-set fields of a component or record. A reference into the cloned hierarchy follows it.
template <class T>
struct FieldCopier {
    template <class Class, class Value>
    void operator()(std::string_view /*name*/, Value Class::*field) {
        to.*field = Copy(from.*field);
    }
    template <class Getter, class Setter>
    void operator()(std::string_view /*name*/, Getter get, Setter set) {
        (to.*set)(Copy((from.*get)()));
    }

    template <class Value>
    Value Copy(Value value) const {
        if constexpr (kIsRef<Value>) {
            const auto clone = clones.find(value.Get());
            if (clone != clones.end()) return static_cast<decltype(value.Get())>(clone->second);
        } else if constexpr (kIsA<Value, std::vector>) {
            for (auto&& item : value) item = Copy<typename Value::value_type>(item);
        } else if constexpr (requires(FieldCopier<Value> copier) { Value::ListFields(copier); }) {
            FieldCopier<Value> copier{value, value, clones};
            Value::ListFields(copier);
        }
        return value;
    }

    T& from;
    T& to;
    const CloneMap& clones;
};

}  // namespace detail

template <class T>
const ComponentType& ComponentType::Of() {
    static const ComponentType type = [] {
        ComponentType made;
        made.name_ = TypeName(typeid(T));
        made.make_ = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        made.describes_ = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
        made.read_ = [](Component& component, const Data& entry) {
            entry.ReadFields(static_cast<T&>(component), {"type", "enabled"});
        };
        made.copy_ = [](Component& from, Component& to, const CloneMap& clones) {
            detail::FieldCopier<T> copier{static_cast<T&>(from), static_cast<T&>(to), clones};
            T::ListFields(copier);
        };
        return made;
    }();
    return type;
}

}  // namespace engine
