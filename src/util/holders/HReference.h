#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Math.h"
#include "util/holders/KeyedValue.h"

namespace orvane {

/// Components and values that content attaches to an object, for code to read by key. Each call searches the list.
class HReference : public engine::Component {
public:
    enum class ReferenceType { Component, Color, String, Float, Int };

    using ComponentPair = KeyedValue<engine::Ref<engine::Component>>;
    using ColorPair = KeyedValue<engine::Color>;
    using StringPair = KeyedValue<std::string>;
    using FloatPair = KeyedValue<float>;
    using IntPair = KeyedValue<int>;

    template <class Field>
    static void ListFields(Field& field) {
        field("components", &HReference::components);
        field("colors", &HReference::colors);
        field("strings", &HReference::strings);
        field("floats", &HReference::floats);
        field("ints", &HReference::ints);
    }

    /// Null when the key is absent, or its component is gone or no T.
    template <class T = engine::Component>
    T* GetComponentByKey(std::string_view key) const {
        return dynamic_cast<T*>(ValueOr(components, key).Get());
    }
    engine::Color GetColorByKey(std::string_view key) const { return ValueOr(colors, key, engine::kWhite); }
    std::optional<std::string> GetStringByKey(std::string_view key) const {
        const std::string* text = FindValue(strings, key);
        return text ? std::optional(*text) : std::nullopt;
    }
    float GetFloatByKey(std::string_view key) const { return ValueOr(floats, key); }
    int GetIntByKey(std::string_view key) const { return ValueOr(ints, key); }

    std::vector<ComponentPair> components;
    std::vector<ColorPair> colors;
    std::vector<StringPair> strings;
    std::vector<FloatPair> floats;
    std::vector<IntPair> ints;
};

}  // namespace orvane
