#include "update/downloads/HostFiles.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "assets/AssetConst.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Random.h"
#include "engine/core/values/Text.h"

namespace orvane::host {

using engine::Format;
using engine::Split;

std::string PackName(int version) {
    return Format("{0}{1}", AssetConst::UPDATE_UPK, std::int64_t{version} - 1);
}

std::string Url(std::string_view baseUrl, std::string_view fileName) {
    return Format("{0}{1}{2}?v={3}", baseUrl, AssetConst::PLATFROM_DIR_SEPARATOR, fileName,
                  engine::Random::Range(0.0F, 1e8F));
}

VersionAnswer::VersionAnswer(std::string_view answer) {
    const std::size_t mark = answer.find('#');
    text = answer.substr(0, mark);
    if (mark != std::string_view::npos) scriptText = answer.substr(mark + 1);
}

std::optional<VersionAnswer::Redirect> VersionAnswer::NewHosts() const {
    const std::vector<std::string_view> parts = Split(text, '@');
    if (parts.size() < 3 || parts[1].empty() || parts[2].empty()) return std::nullopt;
    return Redirect{std::string(parts[1]), std::string(parts[2])};
}

bool IsUnderReview(std::string_view auditList, std::string_view packageVersion) {
    return !auditList.empty() && std::ranges::count(Split(auditList, ','), packageVersion) > 0;
}

std::optional<std::string> StoreLink(std::string_view storeList, std::string_view channelId) {
    const std::string head = Format("{0}=", channelId);
    for (std::string_view line : Split(storeList, '\n')) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (line.starts_with(head)) return std::string(line.substr(head.size()));
    }
    return std::nullopt;
}

}  // namespace orvane::host
