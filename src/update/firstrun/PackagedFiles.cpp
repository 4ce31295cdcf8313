/*
 * Gives the copiers their common parts: a sorted name list, the write into the cache root, and a
 * reader that starts a new request only when its owner asks for one.
 */
#include "update/firstrun/PackagedFiles.h"

#include <algorithm>

#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/web/Download.h"

namespace orvane {

std::vector<std::string> NamesIn(const SizeMap& sizes) {
    std::vector<std::string> names;
    names.reserve(sizes.size());
    for (const auto& [name, size] : sizes) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

void WriteToCacheRoot(std::string_view name, std::string_view bytes) {
    engine::ReplaceFile(engine::JoinInside(AssetConst::localCacheURI(), name), bytes);
}

PackagedFileReader::PackagedFileReader(std::vector<std::string> names) : names_(std::move(names)) {
    // A list shorter than this simply starts fewer requests, as `RequestNext` does nothing past
    // the end.
    for (int count = 0; count < wwwNum; ++count) RequestNext();
}

void PackagedFileReader::RequestNext() {
    if (requested_ < Total()) Request(names_[requested_++]);
}

void PackagedFileReader::Request(const std::string& name) {
    // The name is appended as it stands, so the root has to bring its own separator.
    pending_.emplace_back(name, engine::Download::Get(AssetConst::www_localStreamURI() + name));
}

std::vector<PackagedFileReader::Ended> PackagedFileReader::TakeEnded() {
    std::vector<Ended> ended;
    // Empties `pending_` before the loop, which can then refill it with the unfinished requests
    // while it walks the old list.
    for (Ended& request : std::exchange(pending_, {})) {
        (request.second->IsDone() ? ended : pending_).push_back(std::move(request));
    }
    return ended;
}

}  // namespace orvane
