/*
 * Turns the JSON of the older bundle scheme into records, and a bundle list back into JSON. The
 * Read functions take each value through one helper, so a missing or null member gets the same
 * default everywhere. The version stays text in the records and becomes a number only when
 * versionValue is asked, so a malformed version does not stop the reading but throws at that later
 * call.
 */
#include "assets/legacy/VersionRecords.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace orvane {
namespace {

using engine::Data;

/// Null counts as missing.
template <class T>
T Member(const Data& data, std::string_view key) {
    // Asking for an optional lets a null pass as nullopt; it then ends in T(), which is 0, false
    // or an empty text or list.
    return data.Get<std::optional<T>>(key, std::nullopt).value_or(T());
}

}  // namespace

VersionBundle VersionBundle::Read(const Data& data) {
    return {Member<std::string>(data, "id"),    Member<std::string>(data, "url"),    Member<int>(data, "level"),
            Member<std::uint32_t>(data, "crc"), Member<std::uint32_t>(data, "size"), Member<bool>(data, "isEncrypted")};
}

int VersionedRecord::versionValue() const {
    const std::optional<int> value = engine::ParseInt(engine::ReplaceAll(version, ".", ""));
    if (!value) throw engine::ContentError(engine::Format("\"{0}\" is not a version number", version));
    return *value;
}

VersionConfig VersionConfig::Read(const Data& data) {
    VersionConfig config{
        {Member<std::string>(data, "version")}, Member<std::string>(data, "language"), Member<std::string>(data, "os")};
    const std::optional<Data> other = data.Find("other");
    // An absent or null list leaves config.other empty.
    if (!other || other->IsNull()) return config;
    for (const Data& item : other->Items()) {
        config.other.push_back({Member<std::string>(item, "key"), Member<std::string>(item, "value")});
    }
    return config;
}

VersionBundleConfig VersionBundleConfig::Read(const Data& data) {
    return {{Member<std::string>(data, "version")}, Member<std::vector<VersionBundle>>(data, "bundles")};
}

std::string VersionBundleConfig::ToJson() const {
    using Json = nlohmann::ordered_json;
    // Set up as an array, so that no bundles give [] and not null. The ordered type writes the
    // members in the order given here.
    Json list = Json::array();
    for (const VersionBundle& bundle : bundles) {
        list.push_back({{"id", bundle.id},
                        {"url", bundle.url},
                        {"level", bundle.level},
                        {"crc", bundle.crc},
                        {"size", bundle.size},
                        {"isEncrypted", bundle.isEncrypted}});
    }
    return Json{{"version", version}, {"bundles", list}}.dump();
}

}  // namespace orvane
