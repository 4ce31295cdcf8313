/*
 * Matches names against wildcard patterns, checks that folders exist, and turns files into entry
 * names and back. `ListEntryNames` tests just the last part of each path but answers the path with
 * its subfolders. `JoinEntryName` leads such a name back to a file below a folder.
 */
#include "io/Paths.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/values/Text.h"

namespace orvane {

bool MatchesPattern(std::string_view name, std::string_view pattern) {
    if (pattern == "*.*") return true;
    // Only the latest star ever has to take more, so no pattern costs more than the product of the two lengths.
    std::optional<std::pair<std::string_view, std::string_view>> afterStar;
    // For "abcb" and "a*b" the first "b" fits but leaves "cb" over, so the star takes "b", then
    // "c", and the last "b" ends the match.
    while (!name.empty()) {
        if (pattern.starts_with('*')) {
            pattern.remove_prefix(1);
            afterStar = {name, pattern};
        } else if (pattern.starts_with('?')) {
            pattern.remove_prefix(1);
            engine::TakeCharacter(name);
        } else if (pattern.starts_with(name.front())) {
            pattern.remove_prefix(1);
            name.remove_prefix(1);
        } else if (afterStar) {
            engine::TakeCharacter(afterStar->first);
            std::tie(name, pattern) = *afterStar;
        } else {
            return false;
        }
    }
    // The name is used up, and only stars can stand for nothing: "a*" fits "a", "a?" does not.
    return pattern.find_first_not_of('*') == std::string_view::npos;
}

void RequireFolder(const std::filesystem::path& folder) {
    if (!engine::IsFolder(folder)) throw engine::FileError("open the folder", folder, ENOENT);
}

void RequireFolderOf(const std::filesystem::path& file) {
    if (file.has_parent_path()) RequireFolder(file.parent_path());
}

std::vector<std::string> ListEntryNames(const std::string& folder, std::string_view pattern) {
    RequireFolder(folder);
    std::vector<std::string> names;
    for (const std::string& name : engine::ListFiles(folder)) {
        if (!MatchesPattern(engine::AfterLast(name, '/'), pattern)) continue;
        // Either way the folder's text plus the name spells the file's path, which
        // `PackFolder::Pack2` relies on.
        names.push_back(folder.ends_with('/') ? name : '/' + name);
    }
    return names;
}

std::filesystem::path JoinEntryName(const std::filesystem::path& folder, std::string_view name) {
    // A leading slash would make the path absolute. A name of nothing but slashes gives `npos`,
    // which `min` turns into its length.
    name.remove_prefix(std::min(name.find_first_not_of("/\\"), name.size()));
    return engine::JoinInside(folder, name);
}

}  // namespace orvane
