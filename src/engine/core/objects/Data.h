#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/objects/Ref.h"
#include "engine/core/values/Math.h"

namespace engine {

class SceneObject;

/// Content that cannot be used. The message names the file.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds the assets that a content file refers to.
class AssetSource {
public:
    virtual ~AssetSource() = default;
    /// Empty when there is no such asset; throws `ContentError` when it is damaged.
    virtual Ref<Asset> Resolve(std::string_view path) = 0;
};

/// One value of a JSON content file. It knows where it stands, so that every misreading is a `ContentError` such as
/// "Boot.level: children[2].position: expected 3 numbers".
///
/// `As<T>()` reads:
///  - bool, numbers and `std::string`;
///  - an enumeration, from its number or, when it has a `Members` function (see `NamedEnum`), a member's name;
///  - vectors and `Rect` from arrays, `Quaternion` from three angles, `Color` from an array or "#RRGGBB[AA]";
///  - `std::vector<T>`, and `std::optional<T>` from null or a T;
///  - a `Ref` to an asset or a template's root from `{"asset": "GUI/Icons"}`, which may add `"part": "name"`;
///  - a `Ref` to an object or component of the same file from a path: "Child/Leaf", ".", "../Peer" or "/Root/Child";
///  - a struct with `ListFields`, from an object, and any class with `static T Read(const Data&)`.
class Data {
public:
    /// `assets` serves the references to assets, and must outlive every use of them.
    static Data Parse(std::string_view json, std::string fileName, AssetSource* assets = nullptr);

    template <class T>
    T As() const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// The value as JSON again, without blanks.
    std::string ToJson() const;

    /// The items of an array.
    std::vector<Data> Items() const;
    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, Data>> Members() const;
    std::optional<Data> Find(std::string_view key) const;
    /// A member that must be there.
    Data At(std::string_view key) const;
    /// A member that may be left out.
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const std::optional<Data> member = Find(key);
        return member ? member->As<T>() : fallback;
    }
    /// Fails when the object has any other member.
    void Allow(std::initializer_list<std::string_view> keys) const;

    /// Sets the fields that `T::ListFields` names from the members of this object; any other member is an error.
    template <class T>
    void ReadFields(T& target, std::initializer_list<std::string_view> skipped = {}) const;

    /// The paths of all the assets that this value refers to, each once.
    std::vector<std::string> ReferredAssets() const;

    /// The same value, with paths read from `object`. Those that begin with "/" start among `roots`.
    Data SeenFrom(SceneObject& object, const std::vector<SceneObject*>& roots) const;

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct File;
    using Test = bool (*)(Object&);
    template <class T>
    struct FieldReader;

    Data() = default;
    Data Inner(const void* value, std::string_view step) const;

    bool Bool() const;
    double Number() const;
    std::int64_t Integer(std::int64_t least, std::int64_t most) const;
    std::string Text() const;
    Vector4 Floats(int count) const;
    Color ReadColor() const;
    Ref<Object> Reference(const std::type_info& type, Test isOfType) const;
    Ref<Object> ReferredAsset() const;
    SceneObject* ReferredObject() const;
    template <class T>
    T Enumeration() const;

    std::shared_ptr<const File> file_;
    const void* value_ = nullptr;  ///< a node of the parsed file, whose type is kept out of this header
    std::string place_;
    SceneObject* object_ = nullptr;
    const std::vector<SceneObject*>* roots_ = nullptr;
};

template <class Enum>
struct EnumMember {
    std::string_view name;
    Enum value;
};

/// An enumeration whose members have names in content files and in the scripts. Beside it stands a function
///
///     constexpr auto Members(Wrap) { return std::to_array<EnumMember<Wrap>>({{"Clamp", Wrap::Clamp}, ...}); }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    Members(value);
};

/// The names and values of a `NamedEnum`.
template <NamedEnum T>
constexpr auto MembersOf() {
    return Members(T{});
}

/// The name of a member of a `NamedEnum`; empty for any other value.
template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    for (const auto& member : MembersOf<T>()) {
        if (member.value == value) return member.name;
    }
    return {};
}

template <class T, template <class...> class Template>
inline constexpr bool kIsA = false;
template <template <class...> class Template, class... Arguments>
inline constexpr bool kIsA<Template<Arguments...>, Template> = true;

template <class T>
struct Data::FieldReader {
    template <class Class, class Value>
    void operator()(std::string_view name, Value Class::*field) {
        if (Claim(name)) target.*field = value.As<Value>();
    }
    template <class Getter, class Setter>
    void operator()(std::string_view name, Getter /*get*/, Setter set) {
        if (Claim(name)) (target.*set)(value.As<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>());
    }
    bool Claim(std::string_view name) { return name == key && !std::exchange(found, true); }

    T& target;
    std::string_view key;
    const Data& value;
    bool found = false;
};

template <class T>
void Data::ReadFields(T& target, std::initializer_list<std::string_view> skipped) const {
    for (const auto& [key, value] : Members()) {
        FieldReader<T> reader{target, key, value};
        for (const std::string_view name : skipped) reader.Claim(name);
        T::ListFields(reader);
        if (!reader.found) value.Fail("unknown field");
    }
}

template <class T>
T Data::Enumeration() const {
    if constexpr (NamedEnum<T>) {
        const std::string name = IsText() ? Text() : "";
        for (const auto& member : MembersOf<T>()) {
            if (IsText() ? member.name == name : static_cast<double>(member.value) == Number()) return member.value;
        }
        Fail("not a member of " + TypeName(typeid(T)));
    } else {
        return static_cast<T>(As<std::underlying_type_t<T>>());
    }
}

template <class T>
T Data::As() const {
    if constexpr (std::is_same_v<T, bool>) {
        return Bool();
    } else if constexpr (std::is_integral_v<T>) {
        constexpr std::int64_t kMost = sizeof(T) < sizeof(std::int64_t) ? std::numeric_limits<T>::max() : INT64_MAX;
        return static_cast<T>(Integer(std::numeric_limits<T>::min(), kMost));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(Number());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Text();
    } else if constexpr (std::is_enum_v<T>) {
        return Enumeration<T>();
    } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4>) {
        return T(Floats(T::length()));
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return FromEuler(Floats(3));
    } else if constexpr (std::is_same_v<T, Rect>) {
        const Vector4 numbers = Floats(4);
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor();
    } else if constexpr (kIsA<T, std::optional>) {
        return IsNull() ? T() : T(As<typename T::value_type>());
    } else if constexpr (kIsA<T, std::vector>) {
        T values;
        for (const Data& item : Items()) values.push_back(item.As<typename T::value_type>());
        return values;
    } else if constexpr (kIsRef<T>) {
        using Target = std::remove_pointer_t<decltype(T().Get())>;
        const Test isTarget = [](Object& object) { return dynamic_cast<Target*>(&object) != nullptr; };
        return Reference(typeid(Target), isTarget).template As<Target>();
    } else if constexpr (requires { T::Read(*this); }) {
        return T::Read(*this);
    } else {
        T record;
        ReadFields(record);
        return record;
    }
}

}  // namespace engine
