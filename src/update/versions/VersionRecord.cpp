/*
 * Stores the installed patch number and the update list as one text, with AssetConst doing the
 * formatting and parsing for both directions.
 */
#include "update/versions/VersionRecord.h"

#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/values/Text.h"

namespace orvane {

std::string VersionRecord::Path() {
    return AssetConst::localCacheURI() + AssetConst::UPDATE_VERSION;
}

std::optional<VersionRecord> VersionRecord::Read() {
    if (!engine::IsFile(Path())) return std::nullopt;
    try {
        const std::string text = engine::ReadFile(Path());
        // When the number does not parse, value() throws, and the handler below turns that into an
        // absent record.
        VersionRecord record{engine::ParseInt(AssetConst::GetCurrentNumber(text)).value(), AssetConst::GetUpdate(text)};
        // Drops empty names, so that they do not count as bundles.
        std::erase(record.updated, "");
        return record;
    } catch (const std::exception&) {
        Logger::LogWarning("{0} cannot be read, and counts as absent", Path());
        return std::nullopt;
    }
}

void VersionRecord::Write() const {
    engine::ReplaceFile(Path(), AssetConst::SetCurrentNumber(level) + AssetConst::SetUpdate(updated),
                        engine::Durability::SurvivesPowerLoss);
}

}  // namespace orvane
