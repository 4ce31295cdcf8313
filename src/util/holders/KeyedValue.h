#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

/// A value that content sets under a key.
template <class T>
struct KeyedValue {
    template <class Field>
    static void ListFields(Field& field) {
        field("key", &KeyedValue::key);
        field("value", &KeyedValue::value);
    }

    std::string key;
    T value{};
};

/// The value of the first record with that key, or null.
template <class T>
const T* FindValue(const std::vector<KeyedValue<T>>& records, std::string_view key) {
    const auto found = std::ranges::find(records, key, &KeyedValue<T>::key);
    return found == records.end() ? nullptr : &found->value;
}

template <class T>
T ValueOr(const std::vector<KeyedValue<T>>& records, std::string_view key, const T& absent = {}) {
    const T* value = FindValue(records, key);
    return value ? *value : absent;
}

}  // namespace orvane
