#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/core/objects/Ref.h"
#include "engine/core/values/Text.h"
#include "update/UpdateState.h"
#include "update/firstrun/PackagedFiles.h"
#include "update/versions/VersionData.h"
#include "update/versions/VersionRecord.h"

namespace engine {
class Bundle;
class Download;
}  // namespace engine

namespace orvane {

namespace host {
struct VersionAnswer;
}

class JobReport;
class WebLoader;

/// Carries the client from its first level to the start of the scripts, one `Step` a frame, and tells the asset cache
/// which bundles are on the device. The road is drawn in docs/architecture.md. Main thread only.
///
/// The process may be killed at any moment: packs resume, and the patch level is written only when a whole pack has
/// been unpacked. Any callback may start the road anew.
class VersionMgr {
public:
    using Action = std::function<void()>;
    using ProgressHandler = std::function<void(int current, int total)>;
    using StateHandler = std::function<void(UpdateState state)>;
    using ErrorHandler = std::function<void(ErrorType type, const std::string& text)>;
    using CheckHandler = std::function<void(bool hasUpdate)>;

    /// The entry of the preload list that stands for all the scripts.
    static constexpr std::string_view m_peloadIdx_luaScript = "PreloadLuaScript";

    /// The base URLs of the patch host and the version host, and their reserves. Each ends with "/".
    static inline std::string sourcesUpdateURL = "http://127.0.0.1/";
    static inline std::string versionFileURL = "http://127.0.0.1/";
    static inline std::string sourcesUpdateURLReserve = "http://127.0.0.1/";
    static inline std::string versionFileURLReserve = "http://127.0.0.1/";

    static VersionMgr& instance();

    /// Reads what is installed. Throws when the package's version file is missing or malformed.
    void Init();
    /// Starts the road. Without `useUpdate` it only fetches the digest list. When `checked` is given, the road waits
    /// after the version check for `UpdateNextVersion` or `LoadPreload`; without `appUpdate` no app is too old.
    void StartUpdate(Action complete, ProgressHandler process, StateHandler state, ErrorHandler error, bool useUpdate,
                     CheckHandler checked, Action appUpdate);
    void Step();
    /// Abandons the road, with its downloads, the update list and every callback but `onAppUpdate`.
    void Clear();

    // The entries of the stages, in the order of the road.
    void StartDecodeApp();
    void CheckUpdate();
    void UpdateNextVersion();
    void LoadPreload();
    /// The step of the state `checkLuaMD5`.
    void LoadAppLuaMd5();
    void StartLoadPreload();

    // The first-run copy stage; see `PackagedFiles.h`.
    /// Marks the first run as done, and stops the stage.
    void CompleteDecodeApp();
    /// Loads `streamingFileSizesEx` unless it is there, and goes on to the audit check. Scripts call it once they have
    /// turned check-bag mode on.
    void StopDeCodeApp();
    /// On iOS it also gives `BundleCreater` its name map and key. Throws when a list is missing or malformed.
    void InitAppFilesEx();
    /// Starts the manager's own copier, which the state `deCodeApp` steps while `AssetConst::app_stream_lz4` is set.
    void DodeAppNexts();
    /// Decodes a packaged file into the cache root. Throws when it cannot.
    void DeCodeFile(std::string bytes, const std::string& name);
    /// What a copier's failure leads to: three more tries of the reset, and then an alert.
    void _DecodeAppError(const std::string& error);

    UpdateState state() const { return state_; }
    /// Calls `onState` when it is a change.
    void SetState(UpdateState state);

    /// The patch level. Setting it rewrites the local version record.
    int localUpdateVer() const { return record_.level; }
    void SetLocalUpdateVer(int level);

    /// The display version of what is installed, and of what the server offers.
    std::string GetShowVersion() const;
    std::string GetShowNewVersion() const { return serverVD_.updateShowVersion; }
    /// Makes the server's display version the installed one.
    void SaveShowVersion() const;
    int GetAppVersion() const { return installVD_.appVersion; }
    /// Whether this is the first run of the installed app version.
    bool CheckAppDecode() const;

    /// Bytes: of all pending packs, of those downloaded before the current one, and of those already unpacked.
    std::int64_t GetUpdateTotal() const { return updateSize_; }
    std::int64_t GetCurDownSize() const { return curDownSize_; }
    std::int64_t GetCurUnpackUpkSize() const { return curUnpackUpkSize_; }
    std::int64_t GetUpdateVersionSize(int version) const { return serverVD_.GetUpdateVersionSize(version); }
    /// The patch that is being downloaded or unpacked; -1 when there is none.
    int GetNextVer() const { return nextVersion_; }

    static std::string localVersionPath() { return VersionRecord::Path(); }
    static std::string localErrorLogPath();
    static std::string localLuaStrPath();
    /// Of the store list and the digest list, each time with a new query.
    static std::string appUpdateURL();
    static std::string appCheckLuaMd5URL();

    /// Whether an asset is on the device: as an app source, in the package's size list, or in the cache root.
    bool InAppSource(std::string_view path);
    /// Lets `InAppSource` count a bundle's file name as packaged, or no longer.
    void AddDownLoadFile(const std::string& name);
    void RemoveDownLoadFile(const std::string& name);
    /// The decoded size of a packaged file by `streamingFileSizesEx`; 0 when it is not listed there.
    int GetStreamingFizeSizeEx(std::string_view name) const;

    /// Whether a bundle is in the update list.
    bool HasUpdate(std::string_view subPath) const;
    /// The cache root's URL for a bundle of the update list.
    std::optional<std::string> GetUpdateAssetsPath(std::string_view subPath) const;
    /// Opens a bundle of the cache root; a missing one is an error line.
    static engine::Ref<engine::Bundle> CreateFromCache(const std::string& subPath);
    /// The same, but only for a bundle of the update list.
    engine::Ref<engine::Bundle> GetUpdateAssets(const std::string& subPath) const;
    /// Lower-cased and sorted, with `m_peloadIdx_luaScript` in the middle. Throws when the list is malformed.
    std::vector<std::string> GetPreloadFileList() const;

    /// Whether the app-split pack of this app version is installed, or not needed.
    bool AppSplitLoaded() const { return appSplitLoaded_; }
    void SetAppSplitLoaded(bool loaded) { appSplitLoaded_ = loaded; }
    void InitAppSplitLoaded();
    /// Downloads and unpacks it in the background, sleeping `readSleep` milliseconds after each read. `complete` is
    /// never called: scripts rely on learning the end from `state` alone.
    void AppSplitLoad(const Action& complete, ProgressHandler process, StateHandler state, ErrorHandler error,
                      int readSleep);
    void AppSplitLoadPuase(bool pause);

    StateHandler onState;
    ProgressHandler onProcess;
    Action onComplete;
    ErrorHandler onError;
    CheckHandler onCheckedUpdate;
    Action onAppUpdate;

    /// The installed package is under store review, so the version file comes from the audit folder.
    bool isAudit = false;
    std::string auditText;
    /// Check-bag mode: bundles are read from the package's obfuscated files. Only scripts set it.
    bool isIosCheckBag = false;
    /// The size list for that mode, by file name. `InitAppFilesEx` fills it.
    SizeMap streamingFileSizesEx;

private:
    VersionMgr();

    void InitLocalVer();
    void UsePackagedLevel();
    void ClearCache();
    void MarkAppDecoded() const;
    void UpdateDeCodeApp();
    void DodeAppNext() { packagedFiles_.RequestNext(); }

    /// The request that the current state waits for, once it has ended.
    std::shared_ptr<engine::Download> TakeFinishedRequest();
    void CheckAudit();
    void CheckGameUpdate();
    std::string VersionUrl(std::string_view baseUrl) const;
    void VersionHandler();
    void AskReserveHost(const engine::Download& failed);
    /// These two answer false for what is malformed.
    bool FollowRedirect(const host::VersionAnswer& answer);
    bool ReadVersionFile(std::string_view text);
    void CompareVersions();
    void RaiseLevelToServers();

    void LoadUpdate();
    void LoadUpdateReserve();
    void LoadPack(const std::string& baseUrl, std::function<void(const std::string&)> onFailure);
    void OnLoaded(bool whole);
    std::string LocalPackPath() const;

    void StartUnpackUPK();
    void CodeHandler();
    void FinishPack();

    void Preload();

    std::string LocalAppSplitPath() const;
    void AppSplitLoading();
    void AppSplitComplete();

    engine::TextMap<std::string>& SizeList();
    void ReportProgress(int current, int total) const;
    void DropCallbacks();
    void Done();
    void OnError(ErrorType type, const std::string& text, UpdateState errorState = UpdateState::error);

    UpdateState state_ = UpdateState::none;
    VersionData installVD_;
    VersionData serverVD_;
    VersionRecord record_;
    bool updateListDropped_ = false;
    std::vector<std::string> newVersion_;  ///< the app split's files, until the next patch puts them in the update list
    std::optional<engine::TextMap<std::string>> streamingFileSizes_;
    bool clearCacheFlg_ = false;
    bool appSplitLoaded_ = true;

    std::shared_ptr<engine::Download> www_;
    bool ifUsedReserveHost_ = false;  ///< for the whole run
    int redirects_ = 0;               ///< on this road

    std::shared_ptr<WebLoader> loader_;
    std::shared_ptr<WebLoader> appSplitLoader_;
    std::shared_ptr<JobReport> job_;  ///< of the unpacking or the app-split download that the state waits for
    bool codeDone_ = false;           ///< that unpacking's end has been seen
    int nextVersion_ = -1;
    std::int64_t updateSize_ = 0;
    std::int64_t curDownSize_ = 0;
    std::int64_t curUnpackUpkSize_ = 0;

    PackagedFileReader packagedFiles_;
    int decodeNum_ = 0;
    int errorCount_ = 0;
    double decodeapptime_ = 0;  ///< the real time at which the first-run reset began

    std::vector<std::string> comFiles_;
    std::size_t preloadIndex_ = 0;

    engine::Connection shutdown_;
};

}  // namespace orvane
