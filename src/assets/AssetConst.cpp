/*
 * Maps asset paths to types by their leading folder, answers questions about those types from
 * fixed lists, and builds the roots under which bundles lie. It also writes and reads the small
 * separator-based texts of the side files, where each reader splits by the same separators that
 * its writer uses. One folder table serves the lookups in both directions, from path to type and
 * from type to folder. The table, the word list and a few engine objects are made at first use and
 * then kept.
 */
#include "assets/AssetConst.h"

#include <algorithm>
#include <initializer_list>
#include <unordered_set>

#include "app/logging/Logger.h"
#include "engine/core/Files.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Random.h"
#include "engine/core/values/Text.h"
#include "engine/device/ExpansionFile.h"
#include "engine/graphics/Gui.h"

namespace orvane {
namespace {

using engine::ContentError;
using engine::Format;
using engine::Platform;
using engine::Split;

struct Folder {
    // `name` is kept as a view, so it must outlive the row; the table passes literals. The
    // lower-case form is worked out once here because path lookups compare against it.
    Folder(AssetType type, std::string_view name) : type(type), name(name), lowerCase(engine::ToLower(name)) {}

    AssetType type;
    std::string_view name;
    std::string lowerCase;
};

/// In the order in which a path is tried against them.
const std::vector<Folder>& Folders() {
    // The closing slash keeps "Texture/" from claiming a path under "Texture_OS/", so those rows
    // may stand in either order. "preloadFiles" has no slash and matches whatever begins with it.
    static const std::vector<Folder> folders{
        {AssetType::font, "Font/"},
        {AssetType::appSources, "MAIN/"},
        {AssetType::comUITexture, "ComUITextures/"},
        {AssetType::comAtla, "ComAtlas/"},
        {AssetType::uiModule, "GUI/"},
        {AssetType::shader, "Shader/"},
        {AssetType::comTexture, "ComTextures/"},
        {AssetType::common, "Common/"},
        {AssetType::effect, "Effect/"},
        {AssetType::equ, "Equip/"},
        {AssetType::role, "Roles/"},
        {AssetType::scene, "Scenes/"},
        {AssetType::prefab, "Prefabs/"},
        {AssetType::texture, "Texture/"},
        {AssetType::terrain, "Terrains/"},
        {AssetType::sound, "Sound/"},
        {AssetType::lua, "Lua/"},
        {AssetType::anim, "Animations/"},
        {AssetType::preloadFile, "preloadFiles"},
        {AssetType::VexaAtlas, "VexaAtlas/"},
        {AssetType::VexaAtlas_OS, "VexaAtlas_OS/"},
        {AssetType::texture_OS, "Texture_OS/"},
        {AssetType::ZqLanguages, "LocalLabel/"},
    };
    return folders;
}

std::string& ConfiguredKey() {
    static std::string key;
    return key;
}

bool IsAmong(AssetType type, std::initializer_list<AssetType> types) {
    return std::ranges::find(types, type) != types.end();
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

engine::LayerMask MaskNamed(std::string_view name) {
    // A name that no layer has is passed on as layer -1; no error is raised here.
    return engine::MaskOf(engine::LayerNamed(name).value_or(-1));
}

// Reads "a:1,b:2" as (a,1), (b,2), or reversed as (1,a), (2,b). An empty text is an empty list,
// while an entry without ":" throws. The order of the text is kept.
AssetConst::PairList ReadPairs(std::string_view text, bool reversed) {
    AssetConst::PairList pairs;
    if (text.empty()) return pairs;
    std::unordered_set<std::string_view> keys;
    for (const std::string_view entry : Split(text, AssetConst::FILE_GAP)) {
        std::vector<std::string_view> parts = Split(entry, AssetConst::FILE_INFO_GAP);
        // Each earlier entry has added one pair, so the size plus one is this entry's number,
        // counted from 1.
        if (parts.size() < 2) throw ContentError(Format("entry {0} of a pair list has no \":\"", pairs.size() + 1));
        if (reversed) std::swap(parts[0], parts[1]);
        // Tested after the swap, so a reversed read demands that the values differ, not the keys.
        // The set holds views into `text`, which lasts for the whole call.
        if (!keys.insert(parts[0]).second) {
            Logger::Log("repeat path error : {0}", parts[0]);
            throw ContentError(Format("a pair list names \"{0}\" twice", parts[0]));
        }
        pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

// The texts begin with ";", so field 0 is the empty piece before it: ";7;gui/a,gui/b" has "7" as
// field 1 and "gui/a,gui/b" as field 2. The answer is a view into `text` and must not outlive it.
std::string_view FieldOf(std::string_view text, std::size_t index, std::string_view what) {
    const std::vector<std::string_view> fields = Split(text, AssetConst::FLG_GAP);
    if (index >= fields.size()) throw ContentError(Format("the {0} has too few \";\"", what));
    return fields[index];
}

std::vector<std::string> NamesIn(std::string_view field) {
    const std::vector<std::string_view> names = Split(field, AssetConst::FILE_GAP);
    // Copies the names out, so `field` may be a view of a temporary, as it is in `GetComFileList`.
    return {names.begin(), names.end()};
}

std::string FieldOfNames(const std::vector<std::string>& names) {
    // The separator leads, so that the number's half and the names' half of a version record can
    // simply be joined: ";7" and ";a,b" make ";7;a,b".
    return fmt::format("{}{}", AssetConst::FLG_GAP, fmt::join(names, std::string(1, AssetConst::FILE_GAP)));
}

std::vector<std::string> ReadWordList() {
    const std::string text = engine::ReadFile(Platform::AppFolder() + "/Editor/ChangeClassTool/wordList.txt");
    std::vector<std::string> words;
    // Trimming the whole text first avoids an empty word after the last line break; trimming each
    // line removes the carriage return of Windows line ends.
    for (const std::string_view line : Split(engine::Trim(text), '\n')) words.emplace_back(engine::Trim(line));
    return words;
}

}  // namespace

std::string AssetConst::XXTeaKeyStr() {
    return ConfiguredKey().empty() ? engine::Settings::Text("xxTeaKeyStr", "kbtrmw==") : ConfiguredKey();
}

void AssetConst::SetXXTeaKeyStr(std::string key) {
    ConfiguredKey() = std::move(key);
}

std::string AssetConst::XXTeaKeyStrSimple() {
    return engine::Settings::Text("xxTeaKeyStrSimple", "tk==");
}

std::string AssetConst::localCacheURI() {
    return Platform::PersistentFolder() + "/assets/";
}

std::string AssetConst::localStreamURI() {
    // The expansion file has no platform folder below its root, so just a slash is added, where
    // the streaming folder gets "/and/".
    if (IsAndroidGoogleObbProject) return engine::ExpansionFile::MountPoint() + '/';
    return Platform::StreamingFolder() + PLATFROM_DIR;
}

std::string AssetConst::bundleDir() {
    return Platform::AppFolder() + BUNDLEED + PLATFROM_DIR;
}

std::string AssetConst::appSplitFileDir() {
    return Platform::AppFolder() + "/app_file_dir/";
}

engine::LayerMask AssetConst::PHY_LAYER() {
    // Looked up at the first call and then kept, unlike the two masks below, which are looked up
    // at each call.
    static const engine::LayerMask mask = MaskNamed("Phy");
    return mask;
}

engine::LayerMask AssetConst::SAFETY_LAYER() {
    return MaskNamed("Safety");
}

engine::LayerMask AssetConst::GRASS_LAYER() {
    return MaskNamed("Grass");
}

const engine::SystemFont* AssetConst::GetOnGUIFont() {
    // The static handle keeps the font, so callers may hold the plain pointer without owning it.
    static const auto font = engine::MakeAsset<engine::SystemFont>("GUIT1", 26);
    return font.Get();
}

AssetType AssetConst::GetAssetType(std::string_view path) {
    for (const Folder& folder : Folders()) {
        // Just the two spellings of the table match: "GUI/a" and "gui/a" are of type `uiModule`,
        // but "Gui/a" falls through to `def`.
        if (path.starts_with(folder.lowerCase) || path.starts_with(folder.name)) return folder.type;
    }
    return AssetType::def;
}

std::string AssetConst::GetAssetDir(AssetType type) {
    // The reverse lookup over the same table; a type without a row there gives an empty text.
    const auto folder = std::ranges::find(Folders(), type, &Folder::type);
    return folder == Folders().end() ? "" : folder->lowerCase;
}

bool AssetConst::IsAppSources(std::string_view path) {
    constexpr std::array kNames{"Font", "MAIN", "ComUITextures", "ComAtlas", "ComTextures", "Shader", "Lua", "Common"};
    // Looser than `GetAssetType`: any mix of cases matches, and the names have no closing slash.
    // "LUA/a" is accepted here, though its type is `def`.
    return std::ranges::any_of(kNames, [&](const char* name) { return engine::StartsWithIgnoringCase(path, name); });
}

bool AssetConst::CanUnLoadAsset(std::string_view path) {
    // A path in none of the known folders has the type `def`, and so may be unloaded.
    return !IsAmong(GetAssetType(path), {AssetType::shader, AssetType::comUITexture, AssetType::comAtla,
                                         AssetType::common, AssetType::comTexture});
}

bool AssetConst::IsPackBundle(AssetType type) {
    return IsAmong(type, {AssetType::font, AssetType::shader, AssetType::common, AssetType::lua});
}

bool AssetConst::InResoures(AssetType type) {
    return IsAmong(type, {AssetType::font, AssetType::appSources});
}

bool AssetConst::InResoures(std::string_view path) {
    // Case matters here, so a lowered path such as "font/a" does not match. Code that has lowered
    // its path asks by type instead.
    return Holds(path, "VRNK_Loader_Atlas") || path.starts_with("Font") || path.starts_with("MAIN");
}

bool AssetConst::HasReferBundle(AssetType type) {
    // The list names the types without references, so a type added to the enum counts as having
    // them until it is listed here.
    return !IsAmong(type, {AssetType::sound, AssetType::lua, AssetType::terrain, AssetType::anim, AssetType::texture,
                           AssetType::texture_OS});
}

bool AssetConst::CheckIncludeChineseAsset(AssetType type) {
    return IsAmong(type, {AssetType::texture, AssetType::VexaAtlas});
}

bool AssetConst::CheckIncludeChineseAsset(std::string_view path) {
    // The folder may lie anywhere in the path. The slash matters: "Assets/Texture/a" matches,
    // while "ComTextures/a" and "Texture_OS/a" do not.
    return Holds(path, "Texture/") || Holds(path, "VexaAtlas/");
}

bool AssetConst::CheckIsPackageRedundanceAsset(std::string_view lowerCasePath) {
    // Compares with the lower-case folders of the table, so a path with capitals in these folders
    // finds no match.
    return Holds(lowerCasePath, GetAssetDir(AssetType::texture)) ||
           Holds(lowerCasePath, GetAssetDir(AssetType::VexaAtlas));
}

std::vector<AssetType> AssetConst::GetAllType() {
    std::vector<AssetType> types;
    // Walks the members of the enum itself, so a new type is included without a change here.
    for (const auto& member : engine::MembersOf<AssetType>()) {
        if (member.value != AssetType::def) types.push_back(member.value);
    }
    return types;
}

std::vector<AssetType> AssetConst::GetPreloadType() {
    // The same five types that `CanUnLoadAsset` refuses to unload. `GetComUI` and `GetComOutUI`
    // divide them between themselves, and the former adds the fonts.
    return {AssetType::comAtla, AssetType::comUITexture, AssetType::shader, AssetType::comTexture, AssetType::common};
}

std::vector<AssetType> AssetConst::GetComUI() {
    return {AssetType::font, AssetType::comAtla, AssetType::comUITexture};
}

std::vector<AssetType> AssetConst::GetComOutUI() {
    return {AssetType::shader, AssetType::comTexture, AssetType::common};
}

std::string AssetConst::GetSceneGroup(std::string_view sceneName) {
    // Cuts at the first "_", so "city_01_b" gives "city". Without one, `find` answers `npos` and
    // the whole name is the group.
    return std::string(sceneName.substr(0, sceneName.find('_')));
}

std::string AssetConst::GetSceneCom(std::string_view sceneGroupName) {
    return Format("{0}_com", sceneGroupName);
}

std::string AssetConst::GetAppSpliteUpkPath(int appVersion) {
    return Format("appSpliteUpk{0}", appVersion);
}

std::string AssetConst::DicToVer(const PairList& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        // After the first pair the text holds at least a ":", so this test adds a comma before
        // each pair but the first. Nothing is escaped: a key or value that contains "," or ":"
        // does not read back as it was.
        if (!text.empty()) text += FILE_GAP;
        text.append(key).append(1, FILE_INFO_GAP).append(value);
    }
    return text;
}

AssetConst::PairList AssetConst::VerToDic(std::string_view text) {
    return ReadPairs(text, false);
}

AssetConst::PairList AssetConst::VerToDicSpecial(std::string_view text) {
    return ReadPairs(text, true);
}

std::string AssetConst::SetComFileList(const std::vector<std::string>& names) {
    return FieldOfNames(names);
}

std::vector<std::string> AssetConst::GetComFileList(std::string_view text) {
    // An empty list is written as ";" alone. This test turns it back into no names, where
    // splitting would give one empty name.
    if (engine::CountCharacters(text) < 2) return {};
    // Line breaks are taken out first, or they would become part of a name.
    return NamesIn(engine::ReplaceAll(FieldOf(text, 1, "preload list"), "\n", ""));
}

std::string AssetConst::SetCurrentNumber(int number) {
    // The number becomes text before the join, because adding a `char` to an `int` would be
    // arithmetic.
    return FLG_GAP + std::to_string(number);
}

std::string AssetConst::SetUpdate(const std::vector<std::string>& names) {
    return FieldOfNames(names);
}

std::string AssetConst::GetCurrentNumber(std::string_view text) {
    return std::string(FieldOf(text, 1, "version record"));
}

std::vector<std::string> AssetConst::GetUpdate(std::string_view text) {
    // Needs both halves of the record; with the number alone there is no field 2, and this throws.
    return NamesIn(FieldOf(text, 2, "version record"));
}

std::string AssetConst::GetRandomWordName(int count) {
    constexpr std::size_t kMaxLength = 30;
    constexpr int kMaxDraws = 1000;
    // Read once. If reading throws, the static stays unset and the next call tries again.
    static const std::vector<std::string> words = ReadWordList();

    for (int draw = 0; draw < kMaxDraws; ++draw) {
        // Just the first draw uses the caller's count. Later draws take a fresh one from 2 to 4,
        // as a large count might never fit the limit. A count of 0 returns an empty name at once.
        if (count < 0 || draw > 0) count = engine::Random::Range(2, 5);
        std::string name;
        while (count-- > 0) name += words[engine::Random::Range(0, static_cast<int>(words.size()) - 1)];
        if (engine::CountCharacters(name) <= kMaxLength) return name;
    }
    // Reached when every draw was too long; the limit on draws keeps such a list from looping
    // forever.
    throw ContentError("the words of the word list are too long for a name");
}

}  // namespace orvane
