#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What the file toolbox and the pack formats share about names. Failures are thrown. Any thread.

namespace orvane {

/// Whether a name fits a pattern in which "*" is any run of characters and "?" any one. "*.*" fits every name, with a
/// dot or without.
bool MatchesPattern(std::string_view name, std::string_view pattern);

void RequireFolder(const std::filesystem::path& folder);
/// Requires the folder that a file would lie in.
void RequireFolderOf(const std::filesystem::path& file);

/// The files below a folder whose names fit the pattern, sorted. Each is its path less the folder's text, so it begins
/// with "/" unless that text ends with one.
std::vector<std::string> ListEntryNames(const std::string& folder, std::string_view pattern);

/// The file in `folder` for such a name. Throws when the name would leave the folder.
std::filesystem::path JoinEntryName(const std::filesystem::path& folder, std::string_view name);

}  // namespace orvane
