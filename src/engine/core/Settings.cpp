/*
 * Keeps the settings as texts in one map behind a mutex, whatever kind they had in the file.
 * `Load` converts each JSON member to text and stores it through `Set`; the typed getters look the
 * text up with `Find` and parse it again on each call. A wrong kind therefore shows when a setting
 * is read, not when it is stored.
 */
#include "engine/core/Settings.h"

#include <mutex>

#include "engine/core/Files.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    TextMap<std::string> values;
};

Store& TheStore() {
    static Store& store = *new Store;  // threads that outlast `main` may still ask
    return store;
}

// Answers a copy made under the lock, since another thread may replace the text as soon as the
// lock is released.
std::optional<std::string> Find(std::string_view name) {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    const auto found = store.values.find(name);
    return found == store.values.end() ? std::nullopt : std::optional(found->second);
}

// The fallback is for a missing setting only. With "rate" set to "abc", `Integer("rate", 60)`
// throws; with no "rate" at all it answers 60.
template <class T, class Parse>
T Read(std::string_view name, T fallback, Parse parse, std::string_view kind) {
    const std::optional<std::string> text = Find(name);
    if (!text) return fallback;
    if (const std::optional<T> value = parse(*text)) return *value;
    throw std::invalid_argument(Format("the setting {0} must be {1}", name, kind));
}

std::optional<bool> ParseFlag(std::string_view text) {
    if (text == "1" || EqualsIgnoringCase(text, "true")) return true;
    if (text == "0" || EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::string AsText(const Data& value) {
    if (value.IsText()) return value.As<std::string>();
    if (value.IsNumber()) return Format("{0}", value.As<double>());
    // Once these kinds are ruled out, only a boolean is left for the line below.
    if (value.IsNull() || value.IsArray() || value.IsObject()) value.Fail("expected a text, a number or a boolean");
    return value.As<bool>() ? "true" : "false";
}

}  // namespace

void Settings::Load(const std::filesystem::path& file) {
    // Members are stored one by one, over any earlier value of the same name. If one is refused,
    // those before it stay set.
    for (const auto& [name, value] : Data::Parse(ReadFile(file), file).Members()) Set(name, AsText(value));
}

void Settings::Set(std::string name, std::string value) {
    Store& store = TheStore();
    const std::scoped_lock lock(store.mutex);
    store.values.insert_or_assign(std::move(name), std::move(value));
}

bool Settings::Has(std::string_view name) {
    return Find(name).has_value();
}

std::string Settings::Text(std::string_view name, std::string_view fallback) {
    return Find(name).value_or(std::string(fallback));
}

int Settings::Integer(std::string_view name, int fallback) {
    return Read(name, fallback, ParseInt, "a whole number");
}

float Settings::Number(std::string_view name, float fallback) {
    return Read(name, fallback, ParseFloat, "a number");
}

bool Settings::Flag(std::string_view name, bool fallback) {
    return Read(name, fallback, ParseFlag, "true or false");
}

}  // namespace engine
