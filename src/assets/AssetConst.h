#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/AssetType.h"
#include "engine/core/objects/Layers.h"

namespace engine {
class SystemFont;
}

namespace orvane {

/// The vocabulary that the asset pipeline and the update share: folders, roots, switches, the names of side files and
/// the forms of their texts. Any thread may read; `GameConfig` writes the switches and the key before others start.
class AssetConst {
public:
    /// Keys and values, in the order of their text.
    using PairList = std::vector<std::pair<std::string, std::string>>;

    static constexpr char FILE_SEPARATOR[] = "/";
    static constexpr char PLATFROM_DIR_NAME[] = "and";
    static constexpr char PLATFROM_DIR[] = "/and/";
    static constexpr char SEPARATOR_PLATFROM_DIR_SEPARATOR[] = "/and/";
    static constexpr char PLATFROM_DIR_SEPARATOR[] = "and/";
    static constexpr char ABSOLUTE_LOCAL_FILE[] = "file://";
    static constexpr char BUNDLEED[] = "/Bundle";
    static constexpr char VER[] = "/ver/";
    static constexpr char VER_AUDIT[] = "/ver_audit/";
    static constexpr char VER_Test[] = "/ver_test/";

    static constexpr char UPDATE_VERSION[] = "versionData";
    static constexpr char CHECK_SERVER[] = "checkserver";
    static constexpr char AUDIT_VERSION[] = "auditVersion";
    static constexpr char ERROR_LOG[] = "errorLog.txt";
    static constexpr char LUA_STR_FILE[] = "luaStr.txt";
    static constexpr char PRELOAD_FILES[] = "preloadFiles";
    static constexpr char APP_URL_CONFIG[] = "appUrlConfig.txt";
    static constexpr char APP_STREAM_FILES[] = "streamingFiles";
    static constexpr char APP_CHANGE_NAME_FILES[] = "dicNameFiles";
    static constexpr char APP_LANGUAGE_LOCALIZATION[] = "LocalLabel/LocalizationLabel";
    static constexpr char APP_URL_LUA_MD5[] = "checkLuaMd5.txt";
    static constexpr char APP_SPLITE_FILE[] = "Assets/app_files.txt";
    static constexpr char UPDATE_UPK[] = "update.upk";

    static constexpr char BUNDLE_EXTENSION[] = ".bundle";
    static constexpr char TEXT_EXTENSION[] = ".txt";
    static constexpr char procedureExtension[] = ".apk";

    static constexpr char UIDir[] = "GUI";
    static constexpr char FNOT_PATH[] = "Font/Font";
    /// The paths of the bundles that hold all shaders, and all scripts.
    static constexpr char kShaderBundle[] = "shader/shader";
    static constexpr char kLuaBundle[] = "lua/lua";
    static constexpr char EFFECT_COM[] = "EffectCom";
    static constexpr char SCENE_COM[] = "SceneCom";
    static constexpr char ACTION_COM[] = "Action";

    static constexpr char FLG_GAP = ';';
    static constexpr char FILE_GAP = ',';
    static constexpr char FILE_INFO_GAP = ':';
    static constexpr char VERSION_GAP = ',';
    static constexpr char VERSION_SIZE_GAP = '=';
    static constexpr int BASE_VERSION_NUMBER = 1;

    static constexpr bool newVersionOnly = true;
    static constexpr bool bundlesLua = true;
    static constexpr bool bundlesluaWillEncrypt = true;
    static constexpr bool bundlesFont = true;
    static constexpr bool update_rar = true;
    static constexpr bool update_upk_lz4 = true;
    static constexpr bool app_splite_lz4 = true;
    static constexpr bool asyncAllBundle = false;

    /// The cache keeps these entries whatever their count.
    static constexpr std::array<std::string_view, 8> stayMemery{
        "roles/controller/f_g_c_00", "roles/controller/f_s_c_00", "roles/controller/l_k_c_00",
        "roles/controller/f_h_c_00", "roles/controller/m_g_c_00", "roles/controller/m_k_c_00",
        "roles/controller/z_h_c_00", "roles/controller/m_s_c_00"};
    /// The bundles of the player's roles.
    static constexpr std::array<std::string_view, 8> preloadFiles{"roles/f_g_c_00", "roles/f_s_c_00", "roles/l_k_c_00",
                                                                  "roles/f_h_c_00", "roles/m_g_c_00", "roles/m_k_c_00",
                                                                  "roles/z_h_c_00", "roles/m_s_c_00"};

    /// Most bundles come in the app-split pack.
    static inline bool appSplit = false;
    /// They come in the store's expansion file.
    static inline bool IsAndroidGoogleObbProject = false;
    /// Packaged bundle files have obfuscated names, a filler head, the XOR mask.
    static inline bool IOS_Assets_ChangeName = false;
    static inline bool IOS_Assets_ChangeSize = false;
    static inline bool IOS_Assets_UseXXtea = false;
    /// Packaged bundle files are LZ4 blocks, for the first-run copier to decode.
    static inline bool app_stream_lz4 = false;

    /// The key of obfuscated bundle files, in Base64 form: the last text set, or while that is empty the setting
    /// `xxTeaKeyStr`.
    static std::string XXTeaKeyStr();
    static void SetXXTeaKeyStr(std::string key);
    /// The one-byte key of the scripts' mask, in Base64 form: the setting `xxTeaKeyStrSimple`.
    static std::string XXTeaKeyStrSimple();

    /// The cache root, which holds downloaded bundles and the side files. Like all folders here it ends with "/".
    static std::string localCacheURI();
    static std::string www_localCacheURI() { return ABSOLUTE_LOCAL_FILE + localCacheURI(); }
    /// The streaming root, which holds the packaged bundles.
    static std::string localStreamURI();
    static std::string www_localStreamURI() { return localStreamURI(); }
    static std::string bundleDir();
    static std::string appSplitFileDir();

    /// The walkable ground.
    static engine::LayerMask PHY_LAYER();
    static engine::LayerMask SAFETY_LAYER();
    static engine::LayerMask GRASS_LAYER();

    /// The font of the immediate-mode screens, made at first use. Main thread only.
    static const engine::SystemFont* GetOnGUIFont();

    /// By the folder that the path begins with, spelled as in the content or in lower case.
    static AssetType GetAssetType(std::string_view path);
    /// In lower case; empty for `def`.
    static std::string GetAssetDir(AssetType type);
    /// Whether the path is of those that every package holds, however it is split.
    static bool IsAppSources(std::string_view path);
    /// False for the shared bundles, which other assets refer to.
    static bool CanUnLoadAsset(std::string_view path);
    /// Whether the bundle as a whole is the asset.
    static bool IsPackBundle(AssetType type);
    /// Whether the asset is among the built-in resources even when bundles are on.
    static bool InResoures(AssetType type);
    static bool InResoures(std::string_view path);
    static bool NeedBundle(AssetType /*type*/) { return true; }
    /// Whether assets of the type may refer to other bundles.
    static bool HasReferBundle(AssetType type);

    /// These mark the assets that are in Chinese, which other editions replace by the folders ending in "_OS/".
    static bool CheckIncludeChineseAsset(AssetType type);
    static bool CheckIncludeChineseAsset(std::string_view path);
    static bool CheckIsPackageRedundanceAsset(std::string_view lowerCasePath);

    /// All but `def`.
    static std::vector<AssetType> GetAllType();
    static std::vector<AssetType> GetPreloadType();
    static std::vector<AssetType> GetComUI();
    static std::vector<AssetType> GetComOutUI();

    /// "city_01" is of the group "city", whose common bundle is "city_com".
    static std::string GetSceneGroup(std::string_view sceneName);
    static std::string GetSceneCom(std::string_view sceneGroupName);
    static std::string GetAppSpliteUpkPath(int appVersion);

    // The readers below repair nothing: they throw `engine::ContentError` for a malformed text.

    /// A pair list, "a:1,b:2". Keys must differ.
    static std::string DicToVer(const PairList& pairs);
    static PairList VerToDic(std::string_view text);
    /// With the values as keys, and the keys as values.
    static PairList VerToDicSpecial(std::string_view text);

    /// The preload list, ";a,b".
    static std::string SetComFileList(const std::vector<std::string>& names);
    static std::vector<std::string> GetComFileList(std::string_view text);

    /// The two halves of the local version record, ";7" and ";gui/a,gui/b". The readers take the whole record; an empty
    /// list reads back as one empty name.
    static std::string SetCurrentNumber(int number);
    static std::string SetUpdate(const std::vector<std::string>& names);
    static std::string GetCurrentNumber(std::string_view text);
    static std::vector<std::string> GetUpdate(std::string_view text);

    /// For editor tools: `count` random words of the editor's word list, or 2 to 4 for a negative count, joined into at
    /// most 30 characters. Throws when the list is missing or gives no such name.
    static std::string GetRandomWordName(int count);
};

}  // namespace orvane
