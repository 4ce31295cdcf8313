/*
 * Keeps a map from path to digest in which the first entry for a path stays.
 */
#include "update/versions/VersionFileInfo.h"

#include <utility>

#include "engine/core/Log.h"

namespace orvane {

void VersionFileInfo::AddItem(std::string path, std::string md5) {
    // On a duplicate, `item` points to the entry already there, so the message takes its path from
    // the map.
    const auto [item, added] = digests_.try_emplace(std::move(path), std::move(md5));
    if (!added) engine::Log::Error("path exist:{0}", item->first);
}

std::optional<std::string> VersionFileInfo::GetVersionSize(std::string_view path) const {
    const auto item = digests_.find(path);
    if (item == digests_.end()) return std::nullopt;
    return item->second;
}

}  // namespace orvane
