/*
 * Looks up texts in a table that is parsed on first use and kept until the language changes. Get
 * and Has both go through Texts, which fills the shared state; SetLanguage empties it and then
 * tells the listeners.
 */
#include "engine/widgets/Localization.h"

#include <optional>
#include <utility>

#include "engine/content/SharedAssets.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"

namespace engine {

namespace {

// While `texts` is empty the table of `language` has yet to be read; a table without entries still
// counts as read.
struct State {
    std::string language;
    std::optional<TextMap<std::string>> texts;
    Signal<> changed;
};

State& TheState() {
    static State state;
    return state;
}

// Splits at the first equals sign, so `a = b = c` gives the key `a` the text `b = c`. Lines
// without one are skipped, and a repeated key keeps its last text.
TextMap<std::string> Parse(std::string_view table) {
    TextMap<std::string> texts;
    for (const std::string_view line : Split(table, '\n')) {
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || Trim(line).starts_with("//")) continue;
        // Trimming comes before the escapes are replaced, so it cannot take away line breaks that
        // a text asks for at its ends.
        texts[std::string(Trim(line.substr(0, equals)))] = ReplaceAll(Trim(line.substr(equals + 1)), "\\n", "\n");
    }
    return texts;
}

const TextMap<std::string>& Texts() {
    State& state = TheState();
    if (state.texts) return *state.texts;
    Ref<TextAsset> table;
    Guard([&] {
        const std::string folder = Settings::Text("localizationFolder", "MAIN/Localization");
        table = SharedAssets::Find(folder + "/" + state.language).As<TextAsset>();
    });
    // The result is stored even when no table was found, so the search is not repeated for each
    // text. The reference holds until SetLanguage resets the map.
    return state.texts.emplace(Parse(table ? table->Text() : ""));
}

}  // namespace

const std::string& Localization::Language() {
    return TheState().language;
}

void Localization::SetLanguage(std::string language) {
    State& state = TheState();
    if (state.language == language) return;
    state.language = std::move(language);
    // The old table must go before the signal, as listeners that call Get from it would otherwise
    // receive texts of the former language.
    state.texts.reset();
    state.changed.Emit();
}

Signal<>& Localization::LanguageChanged() {
    return TheState().changed;
}

std::string Localization::Get(std::string_view key) {
    const TextMap<std::string>& texts = Texts();
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    Log::Warning("Localization: no text for \"{0}\" in the language \"{1}\"", key, Language());
    return std::string(key);
}

bool Localization::Has(std::string_view key) {
    return Texts().contains(key);
}

}  // namespace engine
