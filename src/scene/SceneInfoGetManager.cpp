/*
 * Builds Lua source text from strings and from the mount markers of a level. The text functions go
 * by whole characters, not bytes, so a multi-byte character stays in one piece.
 */
#include "scene/SceneInfoGetManager.h"

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "scene/MountMarkers.h"

namespace orvane {
namespace {

using engine::Format;

/// Takes the bytes of the first character off a text.
std::string_view TakeCharacterBytes(std::string_view& text) {
    // `TakeCharacter` shortens the text from the front, so the difference in size is the
    // character's length: 5 bytes before and 2 after means the first 3.
    const std::string_view before = text;
    engine::TakeCharacter(text);
    return before.substr(0, before.size() - text.size());
}

/// A character as it is written between single quotes.
std::string_view Escaped(std::string_view character) {
    switch (character.front()) {
        case '\'': return "\\'";
        case '\\': return "\\\\";
        case '\n': return "\\n";
        case '\r': return "\\r";
        default: return character;
    }
}

}  // namespace

// Numbers from 1, as Lua arrays do: `a'` becomes ` return {[1]='a',[2]='\'',};`. Lua accepts the
// last comma, and an empty text gives an empty table.
std::string SceneInfoGetManager::StringToArray(std::string_view in_str) {
    std::string source = " return {";
    for (int number = 1; !in_str.empty(); ++number) {
        source += Format("[{0}]='{1}',", number, Escaped(TakeCharacterBytes(in_str)));
    }
    return source + "};";
}

std::string SceneInfoGetManager::StringTonString(std::string_view in_str) {
    std::string lines;
    while (!in_str.empty()) lines.append(TakeCharacterBytes(in_str)) += '\n';
    return lines;
}

std::string SceneInfoGetManager::GetMountLangInfos() {
    const auto markers = engine::SceneObject::Find("MounLans");
    // No "MounLans" object yields nil, while one without children yields an empty table.
    if (!markers) return "return nil;";
    std::string source = "return {";
    for (int number = 0; const engine::SceneObject* child : markers->Children()) {
        const auto* info = child->Get<MonutLangInfo>();
        // One child without the component fails the whole call; no partial list is returned.
        if (!info) throw engine::ContentError(Format("'{0}' has no MonutLangInfo", child->Path()));
        const engine::Vector3 place = child->Position();
        source += Format("[{0}]={{x={1},y={2},z={3},trigger_radius={4},mount_id={5}}},", ++number, place.x, place.y,
                         place.z, info->trigger_radius, info->mount_id);
    }
    return source + "};";
}

}  // namespace orvane
