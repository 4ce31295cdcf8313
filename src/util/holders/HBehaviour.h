#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/TextAsset.h"
#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"
#include "engine/core/values/Text.h"
#include "util/holders/KeyedValue.h"

namespace orvane {

using HEnum = KeyedValue<int>;
using HBoolean = KeyedValue<bool>;
using HInt = KeyedValue<int>;
using HFloat = KeyedValue<float>;
using HVector2 = KeyedValue<engine::Vector2>;
using HVector3 = KeyedValue<engine::Vector3>;
using HColor = KeyedValue<engine::Color>;
using HString = KeyedValue<std::string>;
using HEnums = KeyedValue<std::vector<int>>;
using HInts = KeyedValue<std::vector<int>>;
using HFloats = KeyedValue<std::vector<float>>;

/// Values that content attaches to an object, for code to read by key.
///
/// A key that is absent answers zero, false, white or empty. The first answer for a key is kept for the component's
/// life, whatever becomes of the records.
class HBehaviour : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("atlasFile", &HBehaviour::atlasFile);
        field("family", &HBehaviour::family);
        field("key", &HBehaviour::key);
        field("enums", &HBehaviour::enums);
        field("bools", &HBehaviour::bools);
        field("ints", &HBehaviour::ints);
        field("floats", &HBehaviour::floats);
        field("vector2s", &HBehaviour::vector2s);
        field("vector3s", &HBehaviour::vector3s);
        field("colors", &HBehaviour::colors);
        field("strings", &HBehaviour::strings);
        field("enumss", &HBehaviour::enumss);
        field("intss", &HBehaviour::intss);
        field("floatss", &HBehaviour::floatss);
    }

    int GetEnum(std::string_view name) { return Cached(enums_, enums, name); }
    bool GetBool(std::string_view name) { return Cached(bools_, bools, name); }
    int GetInt(std::string_view name) { return Cached(ints_, ints, name); }
    float GetFloat(std::string_view name) { return Cached(floats_, floats, name); }
    engine::Vector2 GetVector2(std::string_view name) { return Cached(vector2s_, vector2s, name); }
    engine::Vector3 GetVector3(std::string_view name) { return Cached(vector3s_, vector3s, name); }
    engine::Color GetColor(std::string_view name) { return Cached(colors_, colors, name, engine::kWhite); }
    const std::string& GetString(std::string_view name) { return Cached(strings_, strings, name); }
    const std::vector<int>& GetEnums(std::string_view name) { return Cached(enumss_, enumss, name); }
    const std::vector<int>& GetInts(std::string_view name) { return Cached(intss_, intss, name); }
    const std::vector<float>& GetFloats(std::string_view name) { return Cached(floatss_, floatss, name); }

    engine::Ref<engine::TextAsset> atlasFile;
    std::string family;
    std::string key;
    std::vector<HEnum> enums;
    std::vector<HBoolean> bools;
    std::vector<HInt> ints;
    std::vector<HFloat> floats;
    std::vector<HVector2> vector2s;
    std::vector<HVector3> vector3s;
    std::vector<HColor> colors;
    std::vector<HString> strings;
    std::vector<HEnums> enumss;
    std::vector<HInts> intss;
    std::vector<HFloats> floatss;

private:
    template <class T>
    static const T& Cached(engine::TextMap<T>& cache, const std::vector<KeyedValue<T>>& records, std::string_view name,
                           const T& absent = {}) {
        if (const auto known = cache.find(name); known != cache.end()) return known->second;
        return cache.emplace(name, ValueOr(records, name, absent)).first->second;
    }

    engine::TextMap<int> enums_;
    engine::TextMap<bool> bools_;
    engine::TextMap<int> ints_;
    engine::TextMap<float> floats_;
    engine::TextMap<engine::Vector2> vector2s_;
    engine::TextMap<engine::Vector3> vector3s_;
    engine::TextMap<engine::Color> colors_;
    engine::TextMap<std::string> strings_;
    engine::TextMap<std::vector<int>> enumss_;
    engine::TextMap<std::vector<int>> intss_;
    engine::TextMap<std::vector<float>> floatss_;
};

}  // namespace orvane
