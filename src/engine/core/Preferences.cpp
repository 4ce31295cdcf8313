/*
 * Holds the preferences in one in-memory map that is loaded from a JSON file at first use and
 * written back on `Save`. The public functions go through `Store::With`, which takes the lock;
 * reads then use `Read`, and writes use `Change`, which also marks the store as needing a save.
 * `Encode` and `Decode` translate single values, and `Escape` and `Unescape` let keys and texts of
 * arbitrary bytes pass through JSON unharmed.
 */
#include "engine/core/Preferences.h"

#include <cmath>
#include <map>
#include <mutex>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Scripts may store any bytes, and JSON holds only UTF-8. A byte that is not UTF-8 is written as one of 256 private-use
// characters; so are the bytes of those characters themselves.
constexpr char32_t kFirstByteCharacter = 0xF700;

bool IsByteCharacter(char32_t character) {
    return character >= kFirstByteCharacter && character < kFirstByteCharacter + 256;
}

// Turns any bytes into valid UTF-8 that `Unescape` can reverse. The byte 0xFF becomes U+F7FF. The
// character U+F700, stored as EF 9C 80, becomes U+F7EF, U+F79C and U+F780; left as it is, it would
// come back as a single zero byte.
std::string Escape(std::string_view bytes) {
    std::string text;
    while (!bytes.empty()) {
        const std::string_view before = bytes;
        const char32_t character = TakeCharacter(bytes);
        // `TakeCharacter` shortens `bytes`, so the difference in length gives the bytes it has
        // read.
        const std::string_view taken = before.substr(0, before.size() - bytes.size());
        if (IsValidUtf8(taken) && !IsByteCharacter(character)) {
            text += taken;
            continue;
        }
        for (const unsigned char byte : taken) AppendCharacter(text, kFirstByteCharacter + byte);
    }
    return text;
}

std::string Unescape(std::string_view text) {
    std::string bytes;
    while (!text.empty()) {
        const char32_t character = TakeCharacter(text);
        if (IsByteCharacter(character)) {
            bytes += static_cast<char>(character - kFirstByteCharacter);
        } else {
            AppendCharacter(bytes, character);
        }
    }
    return bytes;
}

/// JSON has no number for a float that is not finite: it is written as `{"float": "Infinity"}`.
Json Encode(const Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return Escape(*text);
    if (const auto* whole = std::get_if<int>(&value)) return *whole;
    const float number = std::get<float>(value);
    return std::isfinite(number) ? Json(number) : Json{{"float", FloatText(number)}};
}

// The kind survives the file because a whole float is written with a fraction: 1.0F is stored as
// 1.0, and the int 1 as 1. Anything that is neither a text nor a number must be an object with a
// "float" member; otherwise `at` throws, and `Load` treats the file as damaged.
Value Decode(const Json& json) {
    if (json.is_string()) return Unescape(json.get_ref<const std::string&>());
    if (json.is_number_float()) return json.get<float>();
    if (json.is_number_integer()) return json.get<int>();
    return std::stof(json.at("float").get<std::string>());
}

class Store {
public:
    /// Calls `use` with the store, under its lock.
    template <class Use>
    static auto With(Use use) {
        Store& store = Instance();
        // Recursive, because a listener of the log may read a preference while a failure is being reported.
        const std::scoped_lock lock(store.mutex_);
        // The plain `auto` return type copies the answer while the lock is still held, so no
        // reference into the map leaves this function.
        return use(store);
    }

    const Values& Read() {
        // The flag is raised before `Load` runs, so a read nested inside the loading does not
        // start another one. The file is looked for only once, even when it is missing.
        if (!std::exchange(loaded_, true)) Load();
        return values_;
    }

    Values& Change() {
        // Loading must come first. Otherwise a later load would put the file's older value over
        // this change, and a save before it would drop the file's other keys.
        Read();
        // Set even when the new value equals the old one, or when a deletion finds nothing.
        changed_ = true;
        return values_;
    }

    bool Save() {
        if (!changed_) return true;
        Json json = Json::object();
        for (const auto& [key, value] : values_) json[Escape(key)] = Encode(value);
        // After a failure the mark stays set, so the next `Save` tries again.
        changed_ = !Guard([&] { ReplaceFile(File(), json.dump(2) + '\n', Durability::SurvivesPowerLoss); });
        return !changed_;
    }

private:
    static Store& Instance() {
        static Store& store = *new Store;  // threads that outlast `main` may still ask
        return store;
    }

    static std::string File() { return Platform::PersistentFolder() + "/prefs.json"; }

    // Takes all the values or none: one bad entry after ten good ones clears those ten too. A
    // missing file leaves the store empty without a message.
    void Load() {
        if (!IsFile(File())) return;
        try {
            const Json json = Json::parse(ReadFile(File()));
            for (const auto& [key, value] : json.get_ref<const Json::object_t&>())
                values_[Unescape(key)] = Decode(value);
        } catch (const std::exception&) {
            // The parser's message is left out: it would quote the player's values.
            values_.clear();
            // Moved away, because the next save would replace the file and its contents would be
            // lost.
            std::error_code ignored;
            std::filesystem::rename(File(), File() + ".damaged", ignored);
            Log::Error("{0} is damaged; it has been set aside as {0}.damaged", File());
        }
    }

    std::recursive_mutex mutex_;
    Values values_;
    bool loaded_ = false;
    bool changed_ = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
    return Store::With([&](Store& store) {
        const Values& values = store.Read();
        const auto found = values.find(key);
        // `get_if` gives null for another kind, without converting: after `SetInt("a", 1)`,
        // `GetFloat("a", 2)` answers 2.
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    });
}

void Set(std::string_view key, Value value) {
    // Replaces the kind along with the value, so a key that held an int may hold a text
    // afterwards.
    Store::With([&](Store& store) { store.Change().insert_or_assign(std::string(key), std::move(value)); });
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool Preferences::Has(std::string_view key) {
    return Store::With([&](Store& store) { return store.Read().contains(key); });
}

void Preferences::Delete(std::string_view key) {
    Store::With([&](Store& store) { store.Change().erase(std::string(key)); });
}

void Preferences::DeleteAll() {
    Store::With([](Store& store) { store.Change().clear(); });
}

bool Preferences::Save() {
    return Store::With([](Store& store) { return store.Save(); });
}

}  // namespace engine
