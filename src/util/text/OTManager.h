#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/values/Text.h"

namespace orvane {

/// A source of texts by key.
class IOTManager {
public:
    virtual ~IOTManager() = default;
    virtual std::string GetOT(std::string_view key, std::span<const std::string> args) const = 0;
};

/// The game's text table; `docs/formats.md` tells how one is written. Main thread only.
class OTManager final : public IOTManager {
public:
    /// Made on first use, when it also becomes the source of `HLocalize`, unless that has one.
    static OTManager& instance();
    /// Throws: there is only `instance`.
    OTManager();

    /// The empty text for an unknown key. "#1" to "#9" stand for the arguments, and stay as they are without one.
    std::string GetOT(std::string_view key, std::span<const std::string> args) const override;
    static std::string Get(std::string_view key, std::span<const std::string> args = {}) {
        return instance().GetOT(key, args);
    }
    bool ContainsOT(std::string_view key) const { return text_.contains(key); }

    /// Reads a table, whose entries replace those with the same keys.
    void AddOT(std::string_view text);
    /// A key that is there keeps its text, with an error line.
    void AddOT(std::string key, std::string value);
    /// Reads the text asset `tag`/`name`, if there is one.
    void LoadOT(std::string_view tag, std::string_view name);
    void LoadDefaultOT() { LoadOT("CONFIG", "OT"); }
    void Clear() { text_.clear(); }

private:
    struct TheOnlyOne {};

    explicit OTManager(TheOnlyOne /*tag*/);

    engine::TextMap<std::string> text_;
};

}  // namespace orvane
