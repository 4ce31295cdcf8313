#pragma once

#include <optional>
#include <string>
#include <string_view>

// The names of the files on the publisher's hosts, and the forms of the small ones. Any thread.

namespace orvane::host {

inline constexpr std::string_view kVersionFile = "versionData.txt";
inline constexpr std::string_view kAuditList = "auditVersion.txt";

/// The files of the cache root whose texts stand in for the base URLs of the two hosts.
inline constexpr std::string_view kPatchHostOverride = "sourcesUpdateURL.txt";
inline constexpr std::string_view kVersionHostOverride = "versionFileURL.txt";

/// The pack that leads to a patch is named after the patch before it, on the host and in the cache root.
std::string PackName(int version);

/// Where a host serves a file, with a query that differs each time, so that no cache on the way answers.
std::string Url(std::string_view baseUrl, std::string_view fileName);

/// What the version host may answer in the version file's place.
struct VersionAnswer {
    struct Redirect {
        std::string baseUrl;
        std::string reserveBaseUrl;
    };

    explicit VersionAnswer(std::string_view answer);

    bool IsRedirect() const { return text.find('@') != std::string::npos; }
    /// The two addresses of "anything@BASE@RESERVE"; none when one is missing.
    std::optional<Redirect> NewHosts() const;

    std::string text;                       ///< what stands before the first "#"
    std::optional<std::string> scriptText;  ///< what stands after it
};

/// Whether the audit list, "1.4,1.5", names this package version.
bool IsUnderReview(std::string_view auditList, std::string_view packageVersion);

/// The link of a channel in the store list, whose lines read "CHANNEL=URL".
std::optional<std::string> StoreLink(std::string_view storeList, std::string_view channelId);

}  // namespace orvane::host
