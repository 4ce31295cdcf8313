/*
 * Takes the player from the start of the program through the version check, download, unpacking
 * and preload to the running game, with a loading screen and dialogs on the way. Init comes first
 * and starts the road; Step must then be called regularly, since it drives the version manager,
 * the asset loading and the delayed restart. StartRoad hands the version manager the callbacks
 * through which it reports state, progress, errors and the outcome of the check. `reUpdate_` tells
 * a check made during the game from the one at the start, and CheckedUpdate chooses the way on by
 * it.
 */
#include "update/AssetsBehaviour.h"

#include <algorithm>
#include <utility>

#include "app/Engine.h"
#include "app/Threader.h"
#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "assets/AssetMgr.h"
#include "assets/BundleCreater.h"
#include "assets/Resourcer.h"
#include "engine/core/Platform.h"
#include "engine/core/frame/Application.h"
#include "engine/device/Device.h"
#include "engine/web/Download.h"
#include "engine/widgets/Localization.h"
#include "io/FileTool.h"
#include "platform/sdk/SDKHelper.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "update/downloads/HostFiles.h"
#include "update/screens/Dialog.h"
#include "update/screens/LoadingPanel.h"
#include "update/screens/SplashPanel.h"
#include "util/Util.h"

namespace orvane {
namespace {

using engine::Format;

constexpr const char* kLoadPanelPath = "MAIN/UI_LoadPanel";
/// On mobile data, the player is asked before a download of this size.
constexpr std::int64_t kBytesWorthAsking = 512'000;
constexpr int kClearAndRestartFrames = 2;

/// The numbers in the keys "AssetsBehaviour/desc_N" of the localisation table.
enum class Phrase {
    Title = 1,
    NewVersion = 2,
    GoToStore = 3,
    StoreUnreachable = 4,
    UpdateSize = 7,
    OnMobileData = 8,
    Checking = 9,
    Downloading = 10,
    Unpacking = 11,
    FirstRun = 12,
    Preloading = 13,
    Done = 14,
    DownloadFailed = 15,
    CheckFailed = 16,
    UnpackFailed = 17,
    NetworkAdvice = 18,
    StorageAdvice = 19,
};

std::string Say(Phrase phrase) {
    return engine::Localization::Get(Format("AssetsBehaviour/desc_{0}", phrase));
}

void Quit() {
    engine::Application::Quit();
}

// One dialog serves every alert, so Alert sets the text and both buttons anew each time it opens.
Dialog& AlertDialog() {
    static Dialog dialog("UI_LoadConfirmPanel");
    return dialog;
}

Dialog& ConfirmDialog() {
    static Dialog dialog("UI_LoadConfirmPanel2");
    return dialog;
}

/// An override file replaces its address; a missing one is written, so that a tester finds it there to edit.
void ApplyOverride(std::string_view fileName, std::string& baseUrl) {
    const std::string path = AssetConst::localCacheURI() + std::string(fileName);
    if (FileTool::IsExistFile(path)) {
        // If the file cannot be read, the address stays as it was.
        baseUrl = FileTool::ReadAllText(path).value_or(baseUrl);
    } else {
        FileTool::WriteAllText(path, baseUrl);
    }
}

}  // namespace

AssetsBehaviour::SizeUnit AssetsBehaviour::SizeUnit::For(std::int64_t bytes) {
    constexpr int kMebibyte = 1 << 20;
    if (bytes < 500) return {};  // bytes indeed: players are shown nearly every size in MB
    // The limits are in bytes, the numbers in units of 1,048,576 bytes. 3,670,016 bytes show as
    // "3.50" and 26,214,400 as "25.0", so large sizes lose a decimal place.
    if (bytes < 10 * kMebibyte) return {"MB", kMebibyte, "{0:.2f}", "F2"};
    return {"MB", kMebibyte, "{0:.1f}", "F1"};
}

std::string AssetsBehaviour::SizeUnit::Number(std::int64_t bytes) const {
    return Format(format, static_cast<float>(bytes) / divisor);
}

AssetsBehaviour& AssetsBehaviour::instance() {
    static AssetsBehaviour behaviour;
    return behaviour;
}

void AssetsBehaviour::Init(bool useUpdate) {
    Logger::Log("AssetsBehaviour.Init() useUpdate = {0} ; bundlesluaWillEncrypt={1}", useUpdate,
                AssetConst::bundlesluaWillEncrypt);
    useUpdate_ = useUpdate;
    initialized_ = true;
    if (useUpdate) BundleCreater::Init();
    GetVersionMgr().Init();
    AssetMgr::instance().Init();
    reports_.Activation();

    ApplyOverride(host::kPatchHostOverride, VersionMgr::sourcesUpdateURL);
    ApplyOverride(host::kVersionHostOverride, VersionMgr::versionFileURL);
    ApplyOverride("sourcesUpdateURLReserve.txt", VersionMgr::sourcesUpdateURLReserve);
    ApplyOverride("versionFileURLReserve.txt", VersionMgr::versionFileURLReserve);
    // This comes last, so that the first check already uses the addresses from the override files.
    StartUpdate();
}

// Error's retry and ReStartGame come back here, so it must bear being run again; ShowLoadPanel
// keeps a panel that is still in use.
void AssetsBehaviour::StartUpdate() {
    // A damaged font or screen must not keep the update that mends it away.
    if (useUpdate_)
        engine::Guard([] { AssetMgr::instance().GetAsset<engine::Object>(AssetConst::FNOT_PATH, AssetType::font); });
    engine::Guard([this] { ShowLoadPanel(); });
    Logger::Log("AssetsBehaviour.OnDecodeFont");
    Logger::Log("AssetsBehaviour.StartUpdate");
    StartRoad(useUpdate_, std::bind_front(&AssetsBehaviour::CheckedUpdate, this));
}

void AssetsBehaviour::RecheckUpdate(Action callback) {
    if (!useUpdate_) return callback ? callback() : void();
    ShowLoadPanel();
    reCheckCB_ = std::move(callback);
    // Set before the road starts, because CheckedUpdate reads it to decide whether to run the
    // callback or to go on to the preload. It stays set until ClearGame.
    reUpdate_ = true;
    Logger::Log("RecheckUpdate");
    StartRoad(true, std::bind_front(&AssetsBehaviour::RecheckedUpdateComplete, this));
}

// The callbacks hold a bare `this`, which stays valid because instance() keeps the object until
// the program ends.
void AssetsBehaviour::StartRoad(bool useUpdate, VersionMgr::CheckHandler checked) {
    GetVersionMgr().StartUpdate([this] { Complete(); }, std::bind_front(&AssetsBehaviour::Progerss, this),
                                std::bind_front(&AssetsBehaviour::State, this),
                                std::bind_front(&AssetsBehaviour::Error, this), useUpdate, std::move(checked),
                                [this] { AppUpdate(); });
}

void AssetsBehaviour::Step() {
    if (storeList_ && storeList_->IsDone()) HandleStoreList();
    // The comparison sees the value before the decrement. At 2 this frame clears the game, at 1
    // the next one restarts it, and at 0 normal work resumes. In both frames the return keeps the
    // managers below from stepping while the game is taken down.
    if (reClearFlg_ > 0) return reClearFlg_-- == kClearAndRestartFrames ? ClearGame() : ReStartGame();

    GetVersionMgr().Step();
    AssetMgr::instance().Step();
    Resourcer::Step();
}

void AssetsBehaviour::ShowLoadPanel() {
    // A panel that DestroyLoadPanel has only marked counts as gone, so a new one is fetched.
    if (loadPanel_ && !loadPanel_->isDestroy) return;
    loadPanel_ = SplashPanelHelper::GetUI(kLoadPanelPath)->Get<LoadingPanel>();
    loadPanel_->SetIsNormalLoader(false);
}

void AssetsBehaviour::DestroyLoadPanel() {
    const bool turnedOver = !loadPanel_ || loadPanel_->isTurnOver();
    const bool checkBag = GetVersionMgr().isIosCheckBag;
    Logger::Log("DestroyLoadPanel isTurnOver={0},isIosCheckBag = {1}", turnedOver, checkBag);
    if (!loadPanel_) return;
    // In this case the panel is only marked and stays on screen, and `loadPanel_` keeps pointing
    // to it, so State and Progerss still write to it.
    if (checkBag && !turnedOver) {
        loadPanel_->isDestroy = true;
        return;
    }
    std::exchange(loadPanel_, nullptr)->Owner().DestroyNow();
    AssetMgr::instance().UnLoadAsset(kLoadPanelPath, true, 1);
}

VersionMgr* AssetsBehaviour::vm() const {
    return initialized_ ? &GetVersionMgr() : nullptr;
}

AssetMgr* AssetsBehaviour::am() const {
    return initialized_ ? &AssetMgr::instance() : nullptr;
}

std::string AssetsBehaviour::msg4() const {
    return msg4_.value_or(Say(Phrase::FirstRun));
}

std::string AssetsBehaviour::msg5() const {
    return msg5_.value_or(Say(Phrase::Preloading));
}

std::string AssetsBehaviour::GetClientVersion() const {
    return initialized_ ? GetVersionMgr().GetShowVersion() : "--";
}

void AssetsBehaviour::GetTipsMsg() {
    if (engine::Platform::Kind() == engine::PlatformKind::Ios) SetTips(SDKHelper::instance()->AskIosSdk("GetTipsMsg"));
}

void AssetsBehaviour::SetTips(std::string_view tips) {
    const std::vector<std::string_view> pieces = engine::Split(tips, '_');
    // Only the fourth and fifth pieces are used: "a_b_c_d_e" sets "d" and "e". With fewer pieces
    // the texts keep their earlier values, or the phrases from the table if none were set.
    if (pieces.size() > 3) msg4_ = pieces[3];
    if (pieces.size() > 4) msg5_ = pieces[4];
}

std::optional<std::string> AssetsBehaviour::StateText(UpdateState state) const {
    switch (state) {
        case UpdateState::check: return Say(Phrase::Checking);
        case UpdateState::load: return Say(Phrase::Downloading);
        case UpdateState::code: return Say(Phrase::Unpacking);
        case UpdateState::deCodeApp: return msg4();
        case UpdateState::preload: return msg5();
        case UpdateState::done: return Say(Phrase::Done);
        case UpdateState::error: return Say(Phrase::DownloadFailed);
        case UpdateState::errorGetVer: return Say(Phrase::CheckFailed);
        case UpdateState::errorCode: return Say(Phrase::UnpackFailed);
        default: return std::nullopt;
    }
}

void AssetsBehaviour::State(UpdateState state) {
    currentState_ = state;
    // A state without a text of its own keeps the previous one on the screen.
    stateText_ = StateText(state).value_or(stateText_);
    reports_.State(state);
    if (!loadPanel_) return;

    if (state == UpdateState::check || state == UpdateState::load || state == UpdateState::preload) {
        loadPanel_->SetVersion(GetVersionMgr().GetShowVersion(), GetVersionMgr().GetShowNewVersion());
    }
    loadPanel_->SetLoading(stateText_);
}

void AssetsBehaviour::Progerss(int current, int total) {
    // Without this, ShowCount would divide by zero.
    if (total == 0) return;
    const VersionMgr& manager = GetVersionMgr();
    if (currentState_ == UpdateState::load) {
        ShowBytes(current + manager.GetCurDownSize());
    } else if (currentState_ == UpdateState::code && manager.GetNextVer() > 0) {
        ShowBytes(current + manager.GetCurUnpackUpkSize());
    } else if (currentState_ == UpdateState::preload || currentState_ == UpdateState::deCodeApp) {
        ShowCount(current, total);
    }
    if (loadPanel_) loadPanel_->ShowSlider(!manager.isAudit);
}

// The total is at least 1, so the division holds even when nothing is listed. With a total of 100,
// 250 bytes done show as 249 % 100 + 1 = 50, and 200 show as 100, a full bar and not an empty one.
// Reports go out even when there is no panel.
void AssetsBehaviour::ShowBytes(std::int64_t done) {
    const std::int64_t total = std::max<std::int64_t>(GetVersionMgr().GetUpdateTotal(), 1);
    // When the version file understates the packs, the bar starts over rather than standing still.
    if (done > total) done = (done - 1) % total + 1;
    const float fraction = static_cast<float>(done) / static_cast<float>(total);
    currentState_ == UpdateState::load ? reports_.Downloaded(done, fraction) : reports_.Unpacked(fraction);

    if (!loadPanel_) return;
    loadPanel_->SetSliderValue(fraction);
    loadPanel_->SetLoading(Format("{0}{1}/{2}{3}", stateText_, unit_.Number(done), unit_.Number(total), unit_.name));
}

void AssetsBehaviour::ShowCount(int current, int total) {
    if (!loadPanel_) return;
    loadPanel_->SetSliderValue(static_cast<float>(current) / static_cast<float>(total));
    const bool onIos = engine::Platform::Kind() == engine::PlatformKind::Ios;
    // Reading the text again picks up tips that SetTips stored after the state began. The
    // dereference holds because Progerss comes here only in the states preload and deCodeApp,
    // which both have a text.
    loadPanel_->SetLoading(onIos ? *StateText(currentState_) : Format("{0}{1}/{2}", stateText_, current, total));
}

void AssetsBehaviour::CheckedUpdate(bool hasUpdate) {
    reClearFlg_ = 0;
    if (!reUpdate_) return hasUpdate ? AskAboutSize() : GetVersionMgr().LoadPreload();

    // RecheckedUpdateComplete passes only false, so this branch serves a StartUpdate that follows
    // a recheck, such as the retry after an error. Step does the clearing and the restart in later
    // frames.
    if (hasUpdate) {
        if (Scene::instance()) Scene::instance()->ClearCamera();
        reClearFlg_ = kClearAndRestartFrames;
        return;
    }
    DestroyLoadPanel();
    // The callback is taken out before it runs, so that one which asks for another recheck can
    // store a new callback without losing it.
    if (const Action callback = std::exchange(reCheckCB_, nullptr)) callback();
}

void AssetsBehaviour::RecheckedUpdateComplete(bool hasUpdate) {
    // The game is already running during a recheck, so an update is not loaded on the spot: the
    // player is told of it and the program quits.
    hasUpdate ? AlertAndQuit(Say(Phrase::NewVersion)) : CheckedUpdate(false);
}

void AssetsBehaviour::AskAboutSize() {
    const std::int64_t bytes = GetVersionMgr().GetUpdateTotal();
    // The unit is chosen before the early return, because ShowBytes needs it for the progress text
    // even when no question is asked.
    unit_ = SizeUnit::For(bytes);
    if (bytes < kBytesWorthAsking || Util::IsWifi()) return UpdateSources();

    const std::string size = Format("{0}{1}{2}", Say(Phrase::UpdateSize), unit_.Number(bytes), unit_.name);
    Confirm(
        Say(Phrase::Title), size, Say(Phrase::OnMobileData), [this] { UpdateSources(); }, Quit, true);
}

void AssetsBehaviour::UpdateSources() {
    reports_.DownloadAccepted();
    GetVersionMgr().UpdateNextVersion();
}

void AssetsBehaviour::AppUpdate() {
    // The answer is not awaited here. Step polls `storeList_` and calls HandleStoreList once the
    // text has arrived or failed.
    const auto askForLinks = [this] { storeList_ = engine::Download::GetText(VersionMgr::appUpdateURL()); };
    Confirm(Say(Phrase::Title), Say(Phrase::NewVersion), Say(Phrase::GoToStore), askForLinks, Quit, true);
}

void AssetsBehaviour::HandleStoreList() {
    // Emptying `storeList_` first makes sure that Step handles each answer once, and leaves room
    // for the request that a retry makes.
    const std::shared_ptr<engine::Download> list = std::exchange(storeList_, nullptr);
    if (list->HasFailed()) {
        Logger::Log("GetAppUrl.error:{0}:{1}", VersionMgr::appUpdateURL(), list->Error());
        return Alert(
            Say(Phrase::Title), Say(Phrase::StoreUnreachable), [this] { AppUpdate(); }, true);
    }
    // Without a link for this channel no page opens, but the program quits all the same.
    if (const auto link = host::StoreLink(list->Text(), channelId)) engine::Device::OpenUrl(*link);
    Quit();
}

void AssetsBehaviour::Error(ErrorType kind, const std::string& text) {
    Logger::Log("VersionBehaviour.error:{0}", text);
    // The player sees the raw text only for `other`; network errors get the network advice and the
    // remaining kinds the storage advice. The log has the text in each case.
    const Phrase advice = kind == ErrorType::net ? Phrase::NetworkAdvice : Phrase::StorageAdvice;
    Alert(
        Say(Phrase::Title), kind == ErrorType::other ? text : Say(advice), [this] { StartUpdate(); }, true);
}

void AssetsBehaviour::Complete() {
    DestroyLoadPanel();
    if (Engine::instance()) Engine::instance()->StartUp();
    reports_.RoadEnded();
}

void AssetsBehaviour::ClearGame() {
    DestroyLoadPanel();
    SceneManager::GetIns().LoadLevel("Loading");
    if (Engine::instance()) Engine::instance()->ClearGame(Engine::RestartStep::Tick);
    AssetMgr::instance().Clear();
    Threader::Clear();
    // Without this, the check after the restart would take the recheck branch again, and an update
    // would clear the game over and over instead of being downloaded.
    reUpdate_ = false;
}

void AssetsBehaviour::ReStartGame() {
    // Undoes the ClearCamera of CheckedUpdate before the road starts again.
    if (Scene::instance()) Scene::instance()->RevertCamera();
    StartUpdate();
}

void AssetsBehaviour::Alert(const std::string& title, const std::string& msg, Action onOk, bool isupdate) {
    Logger::Log("AssetsBehaviour.Alert() {0}", msg);
    engine::Guard([&, &dialog = AlertDialog()] {
        dialog.Open(title, isupdate ? alertDepth : alertDepth2);
        dialog.SetText("txt_label", msg);
        dialog.OnClick("btn_ok", std::move(onOk));
        dialog.OnClick("btn_close", nullptr);
    });
}

// The title comes as a key of the localisation table, the message as finished text.
void AssetsBehaviour::AlertAndQuit(const std::string& msg, std::string_view titleKey) {
    Alert(engine::Localization::Get(titleKey), msg, Quit, true);
}

void AssetsBehaviour::Confirm(const std::string& title, const std::string& msg, const std::string& msg2, Action onOk,
                              Action onCancel, bool isupdate, const std::optional<std::string>& okText,
                              const std::optional<std::string>& cancelText) {
    Logger::Log("AssetsBehaviour.Confirm() {0} {1}", msg, msg2);
    engine::Guard([&, &dialog = ConfirmDialog()] {
        dialog.Open(title, isupdate ? alertDepth : alertDepth2);
        dialog.SetText("txt_label", msg);
        dialog.SetText("txt_label2", msg2);
        // Without a text of its own, a button's label is not touched.
        if (okText) dialog.SetText("btn_ok/Label", *okText);
        if (cancelText) dialog.SetText("btn_cancel/Label", *cancelText);
        dialog.OnClick("btn_ok", std::move(onOk));
        dialog.OnClick("btn_cancel", std::move(onCancel));
    });
}

void AssetsBehaviour::CloseConfirm() {
    ConfirmDialog().Close();
}

}  // namespace orvane
