#include "pack/BuildOptions.h"

#include <optional>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/objects/Data.h"

namespace orvane::pack {
namespace {

using engine::Data;

std::vector<Data> ItemsOf(const Data& object, std::string_view key) {
    const std::optional<Data> member = object.Find(key);
    return member ? member->Items() : std::vector<Data>();
}

std::optional<Data> FindConfig(const std::vector<Data>& objects) {
    for (const Data& object : objects) {
        for (const Data& component : ItemsOf(object, "components")) {
            if (component.Get<std::string>("type", "") == "GameConfig") return component;
        }
        if (std::optional<Data> config = FindConfig(ItemsOf(object, "children"))) return config;
    }
    return std::nullopt;
}

}  // namespace

BuildOptions ReadBuildOptions(const std::filesystem::path& level) {
    const Data roots = Data::Parse(engine::ReadFile(level), level);
    const std::optional<Data> config = FindConfig(roots.IsArray() ? roots.Items() : std::vector{roots});
    BuildOptions options;
    if (!config) return options;

    const auto read = [&](std::string_view name, auto& option) { option = config->Get(name, option); };
    read("useLocalAssets", options.useLocalAssets);
    read("uasAppSplit", options.uasAppSplit);
    read("useChangeSize", options.useChangeSize);
    read("useChangeName", options.useChangeName);
    read("useXXtea", options.useXXtea);
    read("IsAndroidGoogleObbProject", options.IsAndroidGoogleObbProject);
    read("xxTeaKeyStr", options.xxTeaKeyStr);
    return options;
}

}  // namespace orvane::pack
