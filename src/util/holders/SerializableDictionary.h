#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/objects/Data.h"

namespace orvane {

/// A map that can be an editor-set field. It is stored as two lists: `{"keys": ["a", "b"], "values": [1, 2]}`.
template <class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    using Map = std::unordered_map<TKey, TValue>;

    SerializableDictionary() = default;
    /// Fills only the lists; the map follows at the next load.
    explicit SerializableDictionary(const Map& entries) { FillLists(entries); }

    static SerializableDictionary Read(const engine::Data& stored) {
        stored.Allow({"keys", "values"});
        SerializableDictionary dictionary;
        dictionary.keys = stored.Get<std::vector<TKey>>("keys", {});
        dictionary.values = stored.Get<std::vector<TValue>>("values", {});
        dictionary.AfterLoad();
        return dictionary;
    }

    /// Rebuilds the lists from the map.
    void BeforeStore() { FillLists(*this); }

    /// Refills the map, as far as the shorter list goes. Of a key that is listed twice the last value holds.
    void AfterLoad() {
        this->clear();
        for (std::size_t index = 0; index < std::min(keys.size(), values.size()); ++index) {
            this->insert_or_assign(keys[index], values[index]);
        }
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;

private:
    void FillLists(const Map& entries) {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : entries) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
};

}  // namespace orvane
