/*
 * Holds texts by key, reads them from written tables and answers them with arguments filled in. A
 * table is first cut at its comments, then each piece is cut at its keys, and what stands between
 * two keys is cleaned and stored as a value.
 */
#include "util/text/OTManager.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "util/text/HLocalize.h"
#include "util/text/Pattern.h"

namespace orvane {
namespace {

/// A value as it is shown, from how it stands in a table.
std::string ValueOf(std::string_view written) {
    std::string joined(written);
    // Real line breaks have to go before the written "\n" is turned into one, or the wanted breaks
    // would be erased too.
    std::erase_if(joined, [](char each) { return each == '\t' || each == '\r' || each == '\n'; });
    return engine::ReplaceAll(joined, "\\n", "\n");
}

}  // namespace

OTManager& OTManager::instance() {
    static OTManager manager{TheOnlyOne{}};
    return manager;
}

OTManager::OTManager() {
    throw std::logic_error("Error: Please use instance to get OTManager.");
}

OTManager::OTManager(TheOnlyOne /*tag*/) {
    if (!HLocalize::Source()) HLocalize::Init(this);
}

std::string OTManager::GetOT(std::string_view key, std::span<const std::string> args) const {
    static const Pattern placeholder("#[1-9]");
    const auto found = text_.find(key);
    if (found == text_.end()) return {};
    if (args.empty()) return found->second;
    return placeholder.Replace(found->second, [&](std::string_view match) {
        // "#1" gives index 0. With two arguments "#3" stays as written, and "#12" is the first
        // argument followed by a "2".
        const auto index = static_cast<std::size_t>(match[1] - '1');
        return index < args.size() ? args[index] : std::string(match);
    });
}

void OTManager::AddOT(std::string_view text) {
    static const Pattern comment(R"(\s*//.*\s*)");
    static const Pattern keyword(R"(\w+=)");
    for (const std::string_view segment : comment.Split(text)) {
        const std::vector<std::string_view> keys = keyword.FindAll(segment);
        for (std::size_t index = 0; index < keys.size(); ++index) {
            const std::string_view key = keys[index];
            // A value runs up to the next key or the end of its piece: "a=1", a line break and
            // "b=2" give "1" for a and "2" for b. The pointers may be combined because the matches
            // are views into `segment`.
            const char* end = index + 1 < keys.size() ? keys[index + 1].data() : segment.data() + segment.size();
            text_[std::string(key.substr(0, key.size() - 1))] = ValueOf({key.data() + key.size(), end});
        }
    }
}

void OTManager::AddOT(std::string key, std::string value) {
    const auto [entry, added] = text_.try_emplace(std::move(key), std::move(value));
    // The key is read from the entry, since the parameter has been given away by a move.
    if (!added) engine::Log::Error("AddOT - Error: Duplicate {0} in OT files", entry->first);
}

void OTManager::LoadOT(std::string_view tag, std::string_view name) {
    if (const std::optional<std::string> text = Resourcer::GetText(tag, name)) AddOT(*text);
}

}  // namespace orvane
