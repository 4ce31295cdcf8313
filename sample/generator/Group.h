#pragma once

#include <filesystem>
#include <string_view>

namespace orvane::sample {

/// The content folder that is being completed.
class Content {
public:
    explicit Content(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// `name` has its folders and extension: "Texture/Grass.png".
    void Write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path folder_;
};

/// Files that belong together. Each source file in "groups" is complete in itself, and ends with
///
///     const Group kGroup([](const Content& content) { content.Write("Texture/Grass.png", Grass().Png()); });
///
/// What a group writes must be the same in every run, so that an unchanged sample publishes no update.
class Group {
public:
    using Generate = void (*)(const Content&);

    explicit Group(Generate generate);

    static void GenerateAll(const Content& content);
};

}  // namespace orvane::sample
