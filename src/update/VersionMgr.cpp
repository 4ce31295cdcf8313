#include "update/VersionMgr.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "app/Engine.h"
#include "app/Threader.h"
#include "app/config/GameConfig.h"
#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "assets/AssetMgr.h"
#include "assets/BundleCreater.h"
#include "assets/Resourcer.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/Memory.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/values/DateTime.h"
#include "engine/graphics/materials/Texture.h"
#include "engine/web/Download.h"
#include "engine/widgets/Localization.h"
#include "io/FileTool.h"
#include "io/archives/PackFolder.h"
#include "io/archives/RarCompress.h"
#include "io/ciphers/BundleCryptosystem.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "platform/sdk/SDKHelper.h"
#include "update/AssetsBehaviour.h"
#include "update/JobReport.h"
#include "update/VersionMgrShared.h"
#include "update/downloads/HostFiles.h"
#include "update/downloads/WebLoader.h"
#include "util/Util.h"

namespace orvane {
namespace {

using engine::Download;
using engine::Preferences;

// The first two are plain preferences; the others are those of `Util`, which prefixes and saves them.
constexpr const char* kShowVersionKey = "LOCAL_SHOW_VERSION";
constexpr const char* kAppDecodeKey = "LOCAL_APP_DECODE_FLG";
constexpr const char* kFirstLevelKey = "ResVer";

constexpr int kMaxRedirects = 5;
constexpr int kPackBufferKiB = 2048;
constexpr int kUnpackPauseMilliseconds = 1;

/// Saves at once: a kill must not undo a step of the road.
void Remember(const char* key, std::string_view value) {
    Preferences::SetString(key, value);
    Preferences::Save();
}

std::string TextOf(const engine::Ref<engine::Asset>& asset) {
    const auto text = asset.As<engine::TextAsset>();
    return text ? std::string(text->Text()) : std::string();
}

std::string LocalTime() {
    return engine::DateTime::LocalNow().Text("yyyy-MM-dd HH:mm:ss");
}

void MoveHosts(const host::VersionAnswer::Redirect& redirect) {
    VersionMgr::versionFileURL = VersionMgr::sourcesUpdateURL = redirect.baseUrl;
    VersionMgr::versionFileURLReserve = VersionMgr::sourcesUpdateURLReserve = redirect.reserveBaseUrl;
    if (const auto config = GameConfig::instance()) {
        PlatformData& edition = *config->platformData();
        edition.versionUrl = edition.webUrl = redirect.baseUrl;
        edition.versionUrlR = edition.webUrlR = redirect.reserveBaseUrl;
    }
}

void FlushFile(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;  // a script has deleted it meanwhile
    const int failure = fdatasync(file) == 0 ? 0 : errno;
    close(file);
    if (failure != 0) throw engine::FileError("flush", path, failure);
}

/// Waits for the disk, so that a loss of power cannot leave a record that vouches for files which never got there.
void FlushCacheRoot() {
    for (const std::string& name : engine::ListFiles(AssetConst::localCacheURI())) {
        if (Threader::StopToken().stop_requested()) return;
        if (name.ends_with(AssetConst::BUNDLE_EXTENSION)) FlushFile(AssetConst::localCacheURI() + name);
    }
}

}  // namespace

void Dismiss(std::shared_ptr<WebLoader>& loader) {
    if (loader) std::exchange(loader, nullptr)->Clear();
}

std::shared_ptr<JobReport> StartUnpacking(std::function<std::vector<std::string>(const PackFolder::Progress&)> unpack) {
    auto report = std::make_shared<JobReport>();
    Threader::RunFunc([report, unpack = std::move(unpack)] {
        try {
            std::vector<std::string> files = unpack(std::bind_front(&JobReport::SetProgressPercent, report));
            FlushCacheRoot();
            if (!Threader::StopToken().stop_requested()) report->Finish(std::move(files));
        } catch (const std::exception& error) {
            report->Fail(error.what());
        }
    });
    return report;
}

namespace {

std::vector<std::string> RelaseeUpk(const std::string& pack, const RarCompress::Progress& progress) {
    Logger::Log("VersionMgr.RelaseeUpk() code progress start \n\rlocalUPKURL = {0} ; \n\rtime = {1}", pack,
                LocalTime());
    RarCompress().DeCompress(pack, AssetConst::localCacheURI(), progress, kUnpackPauseMilliseconds, true);
    return {};
}

void PreloadEntry(const std::string& entry) {
    if (entry == VersionMgr::m_peloadIdx_luaScript) return Resourcer::PreloadLuaScript();

    const AssetType type = AssetConst::GetAssetType(entry);
    if (type == AssetType::texture || type == AssetType::texture_OS) {
        Resourcer::GetTextureByPath(entry);
        return;
    }
    AssetMgr::instance().GetAsset<engine::Object>(entry);
    if (AssetConst::CanUnLoadAsset(entry)) AssetMgr::instance().UnLoadAsset(entry, false, 1);
}

}  // namespace

// Connections must close at shutdown: by the time that statics are destroyed, the TLS library is gone.
VersionMgr::VersionMgr() : shutdown_(engine::FrameLoop::At(engine::Stage::Shutdown, [this] { Clear(); })) {}

VersionMgr& VersionMgr::instance() {
    static VersionMgr manager;
    return manager;
}

void VersionMgr::Init() {
    SetState(UpdateState::none);
    InitLocalVer();
    InitAppSplitLoaded();
}

void VersionMgr::InitLocalVer() {
    if (std::optional<VersionRecord> stored = VersionRecord::Read()) record_ = *std::move(stored);
    installVD_ = VersionData::Packaged();
    Engine::DebugGameFlow("InitLocalVer:installVers={0},_localVer={1}", installVD_.GetData(), record_.level);
    if (record_.level == -1) UsePackagedLevel();

    if (Util::HasKey(kFirstLevelKey)) return;
    Util::SetInt(kFirstLevelKey, record_.level);
    SetLocalUpdateVer(record_.level);
}

void VersionMgr::UsePackagedLevel() {
    record_ = {.level = installVD_.updateVersion};
    if (!Preferences::Has(kShowVersionKey)) Remember(kShowVersionKey, installVD_.updateShowVersion);
}

void VersionMgr::StartUpdate(Action complete, ProgressHandler process, StateHandler state, ErrorHandler error,
                             bool useUpdate, CheckHandler checked, Action appUpdate) {
    onComplete = std::move(complete);
    onProcess = std::move(process);
    onState = std::move(state);
    onError = std::move(error);
    onCheckedUpdate = std::move(checked);
    onAppUpdate = std::move(appUpdate);
    AssetMgr::useUpdate = useUpdate;

    redirects_ = 0;
    if (std::exchange(updateListDropped_, false)) {
        record_.updated = VersionRecord::Read().value_or(VersionRecord()).updated;
    }
    useUpdate ? StartDecodeApp() : LoadPreload();
}

void VersionMgr::Step() {
    switch (state_) {
        case UpdateState::deCodeApp: return UpdateDeCodeApp();
        case UpdateState::checkAudit: return CheckAudit();
        case UpdateState::check: return VersionHandler();
        case UpdateState::load: return loader_ ? loader_->Step() : void();
        case UpdateState::code: return CodeHandler();
        case UpdateState::checkLuaMD5: return LoadAppLuaMd5();
        case UpdateState::preload: return Preload();
        case UpdateState::loadAppSplit: return AppSplitLoading();
        case UpdateState::deCodeAppSplit: return AppSplitComplete();
        default: return;
    }
}

void VersionMgr::Clear() {
    DropCallbacks();
    record_.updated.clear();
    updateListDropped_ = true;
    newVersion_.clear();
    packagedFiles_ = {};
    www_ = nullptr;
    job_ = nullptr;
    Dismiss(appSplitLoader_);
    Dismiss(loader_);
    state_ = UpdateState::none;
}

void VersionMgr::DropCallbacks() {
    onState = nullptr;
    onProcess = nullptr;
    onComplete = nullptr;
    onError = nullptr;
    onCheckedUpdate = nullptr;
}

void VersionMgr::SetState(UpdateState state) {
    if (std::exchange(state_, state) != state) CallCopy(onState, state);
}

void VersionMgr::ReportProgress(int current, int total) const {
    CallCopy(onProcess, current, total);
}

// `Done` and `OnError` clean up before they call out, so that what a callback starts is left alone.

void VersionMgr::Done() {
    const StateHandler tellState = onState;
    const Action complete = onComplete;
    DropCallbacks();
    onAppUpdate = nullptr;

    if (std::exchange(state_, UpdateState::done) != UpdateState::done) CallCopy(tellState, UpdateState::done);
    CallCopy(complete);
}

void VersionMgr::OnError(ErrorType type, const std::string& text, UpdateState errorState) {
    const StateHandler tellState = state_ == errorState ? nullptr : onState;
    const ErrorHandler tellError = onError;
    Clear();

    state_ = errorState;
    CallCopy(tellState, errorState);
    if (state_ == errorState) state_ = UpdateState::none;
    CallCopy(tellError, type, text);
}

void VersionMgr::SetLocalUpdateVer(int level) {
    record_.level = level;
    // With the old record the next start merely installs the same patches again.
    engine::Guard([this] { record_.Write(); });
}

std::string VersionMgr::GetShowVersion() const {
    return Preferences::GetString(kShowVersionKey, GetShowNewVersion());
}

void VersionMgr::SaveShowVersion() const {
    Remember(kShowVersionKey, GetShowNewVersion());
}

std::string VersionMgr::localErrorLogPath() {
    return AssetConst::localCacheURI() + AssetConst::ERROR_LOG;
}

std::string VersionMgr::localLuaStrPath() {
    return AssetConst::localCacheURI() + AssetConst::LUA_STR_FILE;
}

std::string VersionMgr::appUpdateURL() {
    return host::Url(versionFileURL, AssetConst::APP_URL_CONFIG);
}

std::string VersionMgr::appCheckLuaMd5URL() {
    return host::Url(versionFileURL, AssetConst::APP_URL_LUA_MD5);
}

bool VersionMgr::CheckAppDecode() const {
    return Preferences::GetString(kAppDecodeKey) != installVD_.appShowVersion;
}

void VersionMgr::MarkAppDecoded() const {
    Remember(kAppDecodeKey, installVD_.appShowVersion);
}

void VersionMgr::StartDecodeApp() {
    Logger::Log("VersionMgr.StartDecodeApp()");
    if (CheckAppDecode()) {
        decodeapptime_ = engine::Clock::RealTime();
        SetState(UpdateState::deCodeApp);
        ClearCache();
        SetState(UpdateState::wait);
        MarkAppDecoded();
        engine::CollectGarbage();
    }
    CheckUpdate();
}

void VersionMgr::ClearCache() {
    if (std::exchange(clearCacheFlg_, true)) return;
    const bool deleted = FileTool::DeleteDirectory(AssetConst::localCacheURI(), true);
    Preferences::Delete(kShowVersionKey);
    Preferences::Delete(kAppDecodeKey);
    Util::RemoveData(kAppSplitKey);
    Logger::LogWarning("ClearCache(),path={0},res={1}", AssetConst::localCacheURI(), deleted);

    // What `Init` read told of the files that are now gone.
    UsePackagedLevel();
    InitAppSplitLoaded();
}

std::shared_ptr<Download> VersionMgr::TakeFinishedRequest() {
    return www_ && www_->IsDone() ? std::exchange(www_, nullptr) : nullptr;
}

void VersionMgr::CheckUpdate() {
    www_ = Download::GetText(host::Url(versionFileURL, host::kAuditList));
    SetState(UpdateState::checkAudit);
}

void VersionMgr::CheckAudit() {
    const std::shared_ptr<Download> request = TakeFinishedRequest();
    if (!request) return;
    isAudit = false;
    if (request->HasFailed()) {
        const std::string url = host::Url(versionFileURL, host::kAuditList);
        return OnError(ErrorType::net, url + ':' + request->Error(), UpdateState::checkAudit);
    }

    auditText = request->Text();
    if (!auditText.empty()) {
        std::string packageVersion;
        engine::Guard([&] { packageVersion = SDKHelper::instance()->GetPackageVersion(); });
        Engine::DebugGameFlow("VersiongMgr.CheckAudit auditText={0} ; appBuildVersion={1}", auditText, packageVersion);
        if (packageVersion.empty())
            return OnError(ErrorType::other, "appBuildVersion is Null", UpdateState::checkAudit);
        isAudit = host::IsUnderReview(auditText, packageVersion);
    }
    CheckGameUpdate();
}

void VersionMgr::CheckGameUpdate() {
    Engine::DebugGameFlow("CheckGameUpdate isAudit = {0}", isAudit);
    www_ = Download::GetText(VersionUrl(versionFileURL));
    SetState(UpdateState::check);
}

std::string VersionMgr::VersionUrl(std::string_view baseUrl) const {
    const std::string url = host::Url(baseUrl, host::kVersionFile);
    return isAudit ? engine::ReplaceAll(url, AssetConst::VER, AssetConst::VER_AUDIT) : url;
}

void VersionMgr::VersionHandler() {
    const std::shared_ptr<Download> request = TakeFinishedRequest();
    if (!request) return;
    if (request->HasFailed()) return AskReserveHost(*request);

    const host::VersionAnswer answer(request->Text());
    if (answer.scriptText && Engine::instance()) Engine::instance()->luaStr = *answer.scriptText;
    if (answer.IsRedirect() ? FollowRedirect(answer) : ReadVersionFile(answer.text)) return;
    OnError(ErrorType::other, VersionUrl(versionFileURL) + ",res=" + answer.text, UpdateState::errorCode);
}

void VersionMgr::AskReserveHost(const Download& failed) {
    Logger::LogError("VersionMgr.VersionHandler() www error! msg = {0} ; url = {1}", failed.Error(), failed.Address());
    if (std::exchange(ifUsedReserveHost_, true)) {
        return OnError(ErrorType::net, VersionUrl(versionFileURL) + ':' + failed.Error(), UpdateState::errorGetVer);
    }
    www_ = Download::GetText(VersionUrl(versionFileURLReserve));
}

bool VersionMgr::FollowRedirect(const host::VersionAnswer& answer) {
    const std::optional<host::VersionAnswer::Redirect> redirect = answer.NewHosts();
    if (!redirect || redirects_ == kMaxRedirects) return false;
    ++redirects_;
    MoveHosts(*redirect);
    CheckUpdate();
    return true;
}

bool VersionMgr::ReadVersionFile(std::string_view text) {
    Engine::DebugGameFlow("VersionHandler:serverVers={0}", text);
    VersionData offered;
    try {
        offered.SetData(text);
    } catch (const engine::ContentError&) {
        return false;
    }
    serverVD_ = std::move(offered);
    CompareVersions();
    return true;
}

void VersionMgr::CompareVersions() {
    if (installVD_.appVersion < serverVD_.appVersion && onAppUpdate) {
        SetState(UpdateState::wait);
        return CallCopy(onAppUpdate);
    }

    updateSize_ = GetUpdateVersionSize(record_.level);
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_GetGameVersionData);
    curDownSize_ = 0;
    const bool hasUpdate = updateSize_ > 0;
    if (hasUpdate) {
        Engine::DebugGameFlow("VersionHandler:updateSize={0}", updateSize_);
    } else {
        RaiseLevelToServers();
    }

    if (!onCheckedUpdate) return hasUpdate ? UpdateNextVersion() : LoadPreload();
    SetState(UpdateState::wait);
    CallCopy(onCheckedUpdate, hasUpdate);
}

void VersionMgr::RaiseLevelToServers() {
    if (record_.level < serverVD_.GetMaxVersion()) SetLocalUpdateVer(serverVD_.GetMaxVersion());
}

void VersionMgr::UpdateNextVersion() {
    nextVersion_ = serverVD_.GetNextVersion(record_.level);
    Engine::DebugGameFlow("VersionMgr.UpdateNextVersion  nextVersion={0}", nextVersion_);
    if (nextVersion_ < 1) {
        RaiseLevelToServers();
        SaveShowVersion();
        return LoadPreload();
    }
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_StartDownResource,
                              {{"version", std::to_string(nextVersion_)}});
    LoadUpdate();
}

void VersionMgr::LoadUpdate() {
    LoadPack(sourcesUpdateURL, [this](const std::string& /*failure*/) { LoadUpdateReserve(); });
}

void VersionMgr::LoadUpdateReserve() {
    LoadPack(sourcesUpdateURLReserve, [this](const std::string& failure) { OnError(ErrorType::net, failure); });
}

void VersionMgr::LoadPack(const std::string& baseUrl, std::function<void(const std::string&)> onFailure) {
    SetState(UpdateState::load);
    Dismiss(loader_);
    const auto loader = loader_ = std::make_shared<WebLoader>();
    loader->OnUpdateError = [this, &owner = *loader, onFailure = std::move(onFailure)](const std::string& failure) {
        if (owner.isFileError) return OnError(ErrorType::io, failure);  // no other host makes room on the disk
        onFailure(failure);
    };
    loader->OnUpdateProcess = std::bind_front(&VersionMgr::ReportProgress, this);
    try {
        loader->LoadAssets(host::Url(baseUrl, host::PackName(nextVersion_)), LocalPackPath(),
                           std::bind_front(&VersionMgr::OnLoaded, this), kPackBufferKiB, kStepsBeforeFailure, true);
    } catch (const engine::FileError& error) {
        OnError(ErrorType::io, error.what());
    }
}

void VersionMgr::OnLoaded(bool whole) {
    if (!whole) return;
    const int loaded = std::exchange(nextVersion_, serverVD_.GetNextVersion(nextVersion_));
    if (nextVersion_ < 1) {
        curUnpackUpkSize_ = 0;
        DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_FinishDownResource);
        return StartUnpackUPK();
    }
    curDownSize_ += serverVD_.GetVersionSize(loaded);
    LoadUpdate();
}

std::string VersionMgr::LocalPackPath() const {
    return AssetConst::localCacheURI() + host::PackName(nextVersion_);
}

void VersionMgr::StartUnpackUPK() {
    SetState(UpdateState::code);
    Dismiss(loader_);
    nextVersion_ = serverVD_.GetNextVersion(record_.level);
    Logger::Log("VersionMgr.StartUnpackUPK() localUpdateVer={0} ; nextVersion={1}", record_.level, nextVersion_);
    if (nextVersion_ < 1) return UpdateNextVersion();

    codeDone_ = false;
    job_ = StartUnpacking(std::bind_front(RelaseeUpk, LocalPackPath()));
}

void VersionMgr::CodeHandler() {
    if (!job_) return;
    if (codeDone_) return FinishPack();

    const JobReport::State job = job_->Take();
    if (job.error) {
        FileTool::DeleteFile(LocalPackPath());  // or it would count as whole for ever
        return OnError(ErrorType::io, *job.error, UpdateState::errorCode);
    }
    codeDone_ = job.finished;
    if (job.total > 0) ReportProgress(job.done, job.total);
}

void VersionMgr::FinishPack() {
    Logger::Log("VersionMgr.CodeHandler() code progress finish  \n\rlocalUPKURL={0} ; \n\rtime={1}", LocalPackPath(),
                LocalTime());
    job_ = nullptr;
    curUnpackUpkSize_ += serverVD_.GetVersionSize(nextVersion_);
    for (const std::string& file : std::exchange(newVersion_, {})) {
        std::string name = file.substr(0, file.find('.'));
        if (!HasUpdate(name)) record_.updated.push_back(std::move(name));
    }
    FileTool::DeleteFile(LocalPackPath());
    // Before the level: after a kill between the two, no later start would come this way again.
    if (serverVD_.GetNextVersion(nextVersion_) < 1) SaveShowVersion();
    SetLocalUpdateVer(nextVersion_);
    StartUnpackUPK();
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_ExtractUPKFinish);
}

void VersionMgr::LoadPreload() {
    www_ = Download::GetText(appCheckLuaMd5URL());
    SetState(UpdateState::checkLuaMD5);
}

void VersionMgr::LoadAppLuaMd5() {
    const std::shared_ptr<Download> request = TakeFinishedRequest();
    if (!request) return;
    if (!request->HasFailed()) {
        if (BundleCryptosystem::SaveAppLuaMd5s(request->Text())) StartLoadPreload();
        return;
    }
    Engine::DebugGameFlow("VersionMgr.LoadAppLuaMd5() www error! error = {0} ; url = {1}", request->Error(),
                          request->Address());
    AssetsBehaviour::Confirm(
        engine::Localization::Get("AssetsBehaviour/desc_1"), "Don't Download Code! [-1259]", request->Error(),
        [this] { LoadPreload(); }, [] { engine::Application::Quit(); }, true);
}

std::vector<std::string> VersionMgr::GetPreloadFileList() const {
    std::string text;
    if (!HasUpdate(AssetConst::PRELOAD_FILES)) {
        text = TextOf(engine::Resources::Load(AssetConst::PRELOAD_FILES));
    } else if (const engine::Ref<engine::Bundle> bundle = CreateFromCache(AssetConst::PRELOAD_FILES)) {
        text = TextOf(bundle->MainAsset());
        bundle->UnloadWithAssets();
    }
    text = engine::ToLower(text);
    Logger::Log("VersionMgr.GetPreloadFileList = {0}", text);

    std::vector<std::string> names = AssetConst::GetComFileList(text);
    std::ranges::sort(names);
    names.emplace(names.begin() + std::ssize(names) / 2, m_peloadIdx_luaScript);
    return names;
}

void VersionMgr::StartLoadPreload() {
    try {
        comFiles_ = GetPreloadFileList();
    } catch (const engine::ContentError& error) {
        return OnError(ErrorType::other, error.what(), UpdateState::errorCode);
    }
    Engine::DebugGameFlow("StartLoadPreload() count = {0}", comFiles_.size());
    preloadIndex_ = 0;
    SetState(UpdateState::preload);
}

void VersionMgr::Preload() {
    if (!AssetMgr::useUpdate || preloadIndex_ >= comFiles_.size()) {
        engine::Guard(Resourcer::WarmupShader);
        comFiles_.clear();
        Done();
        if (AssetMgr::useUpdate) DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_PreloadFinish);
        return;
    }
    const std::string entry = comFiles_[preloadIndex_];
    Engine::DebugGameFlow("Preload() fn = {0} ; _preloadInde = {1}", entry, preloadIndex_);
    engine::Guard([&] { PreloadEntry(entry); });  // one damaged asset must not keep the player out
    ReportProgress(static_cast<int>(++preloadIndex_), static_cast<int>(comFiles_.size()));
}

engine::TextMap<std::string>& VersionMgr::SizeList() {
    if (!streamingFileSizes_) {
        const auto pairs = AssetConst::VerToDic(TextOf(engine::Resources::Load(AssetConst::APP_STREAM_FILES)));
        streamingFileSizes_.emplace(pairs.begin(), pairs.end());
    }
    return *streamingFileSizes_;
}

bool VersionMgr::InAppSource(std::string_view path) {
    const std::string lowerCase = engine::ToLower(path);
    if (AssetConst::IsAppSources(lowerCase)) return true;
    const std::string file = lowerCase + AssetConst::BUNDLE_EXTENSION;
    return SizeList().contains(file) || engine::IsFile(AssetConst::localCacheURI() + file);
}

void VersionMgr::AddDownLoadFile(const std::string& name) {
    SizeList().try_emplace(name, "1");
}

void VersionMgr::RemoveDownLoadFile(const std::string& name) {
    SizeList().erase(name);
}

int VersionMgr::GetStreamingFizeSizeEx(std::string_view name) const {
    const auto entry = streamingFileSizesEx.find(name);
    return entry == streamingFileSizesEx.end() ? 0 : engine::ParseInt(entry->second).value_or(0);
}

bool VersionMgr::HasUpdate(std::string_view subPath) const {
    return std::ranges::find(record_.updated, subPath) != record_.updated.end();
}

std::optional<std::string> VersionMgr::GetUpdateAssetsPath(std::string_view subPath) const {
    return HasUpdate(subPath) ? std::optional(AssetConst::www_localCacheURI()) : std::nullopt;
}

engine::Ref<engine::Bundle> VersionMgr::CreateFromCache(const std::string& subPath) {
    const std::string file = BundleCreater::GetBundleCachePath(subPath);
    if (engine::IsFile(file)) return BundleCreater::LoadBundleFromCache(subPath);
    Logger::LogError("createFromCache not found:{0}", file);
    return nullptr;
}

engine::Ref<engine::Bundle> VersionMgr::GetUpdateAssets(const std::string& subPath) const {
    return HasUpdate(subPath) ? CreateFromCache(subPath) : nullptr;
}

}  // namespace orvane
