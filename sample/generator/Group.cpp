/*
 * Gathers generator functions while static objects are constructed, then runs each of them on one
 * content folder.
 */
#include "Group.h"

#include <vector>

#include "engine/core/Files.h"

namespace orvane::sample {
namespace {

// A local static is made on first use, so a Group in another source file can register however
// early it is constructed.
std::vector<Group::Generate>& Groups() {
    static std::vector<Group::Generate> groups;
    return groups;
}

}  // namespace

void Content::Write(std::string_view name, std::string_view bytes) const {
    engine::ReplaceFile(engine::JoinInside(folder_, name), bytes);
}

Group::Group(Generate generate) {
    Groups().push_back(generate);
}

void Group::GenerateAll(const Content& content) {
    for (const Generate generate : Groups()) generate(content);
}

}  // namespace orvane::sample
