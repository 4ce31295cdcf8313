#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/ticks/Tick.h"
#include "util/text/Pattern.h"

// The filters for what players type. Until its list is loaded, a filter lets everything pass. Main thread only.

namespace engine {
class Download;
}

namespace orvane {

/// A filter whose list is downloaded. It ticks until the download has ended; a failed one leaves the list as it was.
class DownloadedFilter : public Tick {
public:
    void Update(float delta) override;

protected:
    /// A download that is under way goes on, and the new address is dropped.
    void Request(std::string url);

private:
    virtual void Load(std::string_view text) = 0;

    std::shared_ptr<engine::Download> www_;
};

/// Forbidden patterns: on each line of the list, the regular expression after the first ",". One that does not compile
/// is left out, and one that reaches the bound of a search counts as not matching; both with an error line.
class ForbidString final : public DownloadedFilter {
public:
    void ReqForbidConfig(std::string url) { Request(std::move(url)); }
    bool IsForbidConfigInit() const { return forbidArray_.has_value(); }

    bool IsForbid(std::string_view str) const;
    /// Each pattern in its turn replaces each of its matches by one star.
    std::string Replace(std::string str) const;

private:
    void Load(std::string_view text) override;

    std::optional<std::vector<Pattern>> forbidArray_;
};

/// Sensitive words: each line of the list, exactly as it stands.
class SensitiveString final : public DownloadedFilter {
public:
    void ReqSensitiveConfig(std::string url) { Request(std::move(url)); }
    /// Takes the list from a text, and answers true.
    bool InitSensitiveString(std::string_view text);
    bool IsSensitiveConfigInit() const { return strArray_.has_value(); }

    /// Masks each word with a star for each of its characters. A later word sees the stars of the earlier ones, which
    /// the publisher's lists are ordered for.
    std::string Replace(std::string str) const;

private:
    void Load(std::string_view text) override { InitSensitiveString(text); }

    std::optional<std::vector<std::string>> strArray_;
};

}  // namespace orvane
