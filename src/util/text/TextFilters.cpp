/*
 * Downloads word and pattern lists and masks or detects what they name in a text. A request
 * registers the filter for ticks; `Update` waits for the download to end, unregisters and hands
 * the text to the `Load` of the derived filter. Errors in single patterns are held back by
 * `Guard`, so the rest of the list still works.
 */
#include "util/text/TextFilters.h"

#include <algorithm>
#include <utility>

#include "app/logging/Logger.h"
#include "app/ticks/TickManager.h"
#include "engine/core/Guard.h"
#include "engine/core/values/Text.h"
#include "engine/web/Download.h"

namespace orvane {
namespace {

using engine::Guard;

/// The lines that are not empty.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        if (!line.empty()) lines.emplace_back(line);
        // The last line may have no break behind it, so the step is capped at what is left. Of
        // "a\r\nb" the empty line between the two break characters is dropped.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return lines;
}

}  // namespace

void DownloadedFilter::Request(std::string url) {
    if (!www_) www_ = engine::Download::GetText(std::move(url));
    isValid = true;
    if (!TickManager::ins().IsRegister(this)) Register();
}

void DownloadedFilter::Update(float /*delta*/) {
    if (!www_ || !www_->IsDone()) return;
    // The member is emptied before the outcome is looked at, so a new request can start after a
    // failure as well as a success. The local pointer keeps the download for the lines below.
    const std::shared_ptr<engine::Download> download = std::exchange(www_, nullptr);
    TickManager::ins().UnRegister(this);
    if (download->HasFailed()) {
        // The scripts learn only that the list is still not loaded, so the line is where a player's log shows why.
        return Logger::LogError("The text filter's list {0} was not loaded: {1}", download->Address(),
                                download->Error());
    }
    Load(download->Text());
}

void ForbidString::Load(std::string_view text) {
    std::vector<Pattern> patterns;
    for (const std::string& line : LinesOf(text)) {
        const std::size_t comma = line.find(',');
        // Only the first comma separates: "5,a,b" gives the pattern "a,b". A line without a comma
        // is skipped.
        if (comma != std::string::npos) Guard([&] { patterns.emplace_back(line.substr(comma + 1)); });
    }
    // The finished list replaces the old one as a whole. An empty text also counts as loaded, with
    // no patterns.
    forbidArray_ = std::move(patterns);
}

bool ForbidString::IsForbid(std::string_view str) const {
    return forbidArray_ && std::ranges::any_of(*forbidArray_, [&](const Pattern& pattern) {
               bool found = false;
               // If the search throws, `found` stays false and the next pattern is tried.
               Guard([&] { found = pattern.IsFoundIn(str); });
               return found;
           });
}

std::string ForbidString::Replace(std::string str) const {
    if (!forbidArray_) return str;
    for (const Pattern& pattern : *forbidArray_) {
        // The assignment happens only when the whole replacement succeeds, so a pattern that
        // throws leaves `str` as the earlier ones made it.
        Guard([&] { str = pattern.Replace(str, [](std::string_view /*match*/) { return "*"; }); });
    }
    return str;
}

bool SensitiveString::InitSensitiveString(std::string_view text) {
    strArray_ = LinesOf(text);
    return true;
}

std::string SensitiveString::Replace(std::string str) const {
    if (!strArray_) return str;
    for (const std::string& word : *strArray_) {
        if (str.find(word) == std::string::npos) continue;
        // The stars are counted in characters, not bytes: a word of three characters in nine bytes
        // becomes "***". `LinesOf` leaves no empty words, which would be found in every text.
        str = engine::ReplaceAll(str, word, std::string(engine::CountCharacters(word), '*'));
    }
    return str;
}

}  // namespace orvane
