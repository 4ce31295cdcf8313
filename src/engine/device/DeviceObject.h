#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class DeviceObject;

using DeviceHandle = std::shared_ptr<DeviceObject>;
/// What crosses the bridge: nothing, a flag, a number, a text or bytes, or an object.
using DeviceValue = std::variant<std::monostate, bool, int, std::string, DeviceHandle>;
using DeviceArguments = std::vector<DeviceValue>;

/// A call of the device side that failed: there is no such class, field or method, or its answer has another type.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object or a class on the device side of the app, whose methods and fields are found by name. Main thread only.
class DeviceObject {
public:
    explicit DeviceObject(std::string className) : className_(std::move(className)) {}
    DeviceObject(const DeviceObject&) = delete;
    DeviceObject& operator=(const DeviceObject&) = delete;
    virtual ~DeviceObject() = default;

    const std::string& ClassName() const { return className_; }

    /// Calls the method that has this name and takes these types: `activity->Call<bool>("hasSystemFeature", {name})`.
    /// A text that is absent reads as empty.
    template <class Result = void>
    Result Call(std::string_view method, const DeviceArguments& arguments = {});
    /// The same, whatever the answer's type.
    virtual DeviceValue Invoke(std::string_view method, const DeviceArguments& arguments);

    /// The object in a field, which may be none.
    DeviceHandle Field(std::string_view name) const;
    void SetField(std::string name, DeviceHandle object);

    /// Adds a method, or another overload of one. Its parameters and its result are of the types of `DeviceValue`.
    template <class Function>
    void Define(std::string method, Function function) {
        methods_.emplace(std::move(method), Adapt(std::function(std::move(function))));
    }

private:
    /// Answers none when the arguments are not those that it takes.
    using Method = std::function<std::optional<DeviceValue>(const DeviceArguments&)>;

    template <class Result, class... Parameters>
    static Method Adapt(std::function<Result(Parameters...)> function);
    [[noreturn]] void FailOnAnswer(std::string_view method, const DeviceValue& answer) const;

    std::string className_;
    std::multimap<std::string, Method, std::less<>> methods_;
    std::map<std::string, DeviceHandle, std::less<>> fields_;
};

/// A request to start another activity, handed to the current activity's "startActivity".
class Intent : public DeviceObject {
public:
    explicit Intent(DeviceHandle activityClass)
        : DeviceObject("android.content.Intent"), activityClass(std::move(activityClass)) {}

    /// Throws unless there is a text under this key.
    const std::string& TextExtra(std::string_view key) const;

    DeviceHandle activityClass;
    std::vector<std::pair<std::string, DeviceValue>> extras;
};

template <class Result>
Result DeviceObject::Call(std::string_view method, const DeviceArguments& arguments) {
    [[maybe_unused]] DeviceValue answer = Invoke(method, arguments);
    if constexpr (!std::is_void_v<Result>) {
        if (Result* result = std::get_if<Result>(&answer)) return std::move(*result);
        if (std::is_class_v<Result> && std::holds_alternative<std::monostate>(answer)) return Result();
        FailOnAnswer(method, answer);
    }
}

template <class Result, class... Parameters>
DeviceObject::Method DeviceObject::Adapt(std::function<Result(Parameters...)> function) {
    return [function = std::move(function)](const DeviceArguments& arguments) -> std::optional<DeviceValue> {
        if (arguments.size() != sizeof...(Parameters)) return std::nullopt;
        return [&]<std::size_t... Index>(std::index_sequence<Index...>)->std::optional<DeviceValue> {
            if (!(std::holds_alternative<std::decay_t<Parameters>>(arguments[Index]) && ...)) return std::nullopt;
            if constexpr (std::is_void_v<Result>) {
                function(std::get<std::decay_t<Parameters>>(arguments[Index])...);
                return DeviceValue();
            } else {
                return DeviceValue(function(std::get<std::decay_t<Parameters>>(arguments[Index])...));
            }
        }
        (std::index_sequence_for<Parameters...>());
    };
}

}  // namespace engine
