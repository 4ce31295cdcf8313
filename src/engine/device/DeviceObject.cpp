/*
 * Looks up methods, fields and intent extras by name at run time, and turns a miss into a
 * `DeviceError` that names what was asked for. `Call` goes through `Invoke`, which offers the
 * arguments to the adapters stored by `Define`. An adapter answers none when the count or the
 * types differ, so the search moves on to the next overload.
 */
#include "engine/device/DeviceObject.h"

#include <array>

#include "engine/core/values/Format.h"

namespace engine {
namespace {

std::string_view TypeOf(const DeviceValue& value) {
    // Must keep the order of the variant's alternatives, since `index()` picks the name: an `int`
    // has index 2 and reads "int".
    constexpr std::array kNames{"nothing", "bool", "int", "text", "object"};
    static_assert(kNames.size() == std::variant_size_v<DeviceValue>);
    return kNames[value.index()];
}

std::string TypesOf(const DeviceArguments& arguments) {
    std::string types;
    for (const DeviceValue& argument : arguments) types.append(types.empty() ? "" : ", ").append(TypeOf(argument));
    return types;
}

}  // namespace

DeviceValue DeviceObject::Invoke(std::string_view method, const DeviceArguments& arguments) {
    // Overloads are tried in the order of their definition, and no argument is converted: an `int`
    // does not match a `bool` parameter.
    for (auto [overload, end] = methods_.equal_range(method); overload != end; ++overload) {
        if (std::optional<DeviceValue> answer = overload->second(arguments)) return *std::move(answer);
    }
    throw DeviceError(Format("{0} has no method {1}({2})", className_, method, TypesOf(arguments)));
}

DeviceHandle DeviceObject::Field(std::string_view name) const {
    const auto field = fields_.find(name);
    if (field == fields_.end()) throw DeviceError(Format("{0} has no field {1}", className_, name));
    return field->second;
}

void DeviceObject::SetField(std::string name, DeviceHandle object) {
    fields_.insert_or_assign(std::move(name), std::move(object));
}

void DeviceObject::FailOnAnswer(std::string_view method, const DeviceValue& answer) const {
    throw DeviceError(Format("{0}.{1} answered with the wrong type: {2}", className_, method, TypeOf(answer)));
}

const std::string& Intent::TextExtra(std::string_view key) const {
    // An extra with this key but another type is passed over, so a later text under the same key
    // is still found.
    for (const auto& [name, value] : extras) {
        if (name == key && std::holds_alternative<std::string>(value)) return std::get<std::string>(value);
    }
    throw DeviceError(Format("the intent has no text extra {0}", key));
}

}  // namespace engine
