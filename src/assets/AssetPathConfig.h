/*
 * Builds asset paths by putting a fixed folder in front of a name. Nothing here holds state,
 * checks the name, changes its case or adds an extension, so an empty name gives the bare folder.
 */
#pragma once

#include <string>

namespace orvane {

/// The folders of particular assets, and the paths of assets in them.
class AssetPathConfig {
public:
    static constexpr char skillSoundEffectPath[] = "Sound/SkillSound/";
    static constexpr char uiSoundEffectPath[] = "Sound/UISound/";
    static constexpr char bgMusicPath[] = "Sound/BgMusic/";
    // Unlike the sound folders above, this ends without a slash, so a caller that appends a name
    // must add one: `GetSkillPrefabPath("hit")` gives "Effect/hit".
    static constexpr char UIEFFECT[] = "Effect";

    static std::string GetConfigPath(const std::string& name) { return "Configs/" + name; }
    static std::string GetUIPrefabPath(const std::string& name) { return "UIPrefab/" + name; }
    static std::string GetMapPrefabPath(const std::string& name) { return "Maps/" + name; }
    static std::string GetHeroPrefabPath(const std::string& name) { return "Roles/Heros/" + name; }
    static std::string GetMonsterPrefabPath(const std::string& name) { return "Roles/Monsters/" + name; }
    static std::string GetSkillPrefabPath(const std::string& name) { return "Effect/" + name; }
    static std::string GetMapTerrainPath(const std::string& name) { return "Terrains/" + name; }
};

}  // namespace orvane
