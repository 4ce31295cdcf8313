/*
 * Runs as a chain over several GUI passes. Each pass finds the storage folder and starts a look-up
 * that waits for the end of the frame; when one finds the file it sets `isLoad_`, and the
 * following pass starts the front end and disables the component. The remaining members only carry
 * the last findings into the log.
 */
#include "update/firstrun/DownloadObbExample.h"

#include <utility>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "app/logging/Logger.h"
#include "assets/AssetConst.h"
#include "assets/AssetMgr.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Screen.h"
#include "engine/core/values/DateTime.h"
#include "engine/device/ExpansionFile.h"
#include "engine/graphics/Gui.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "update/AssetsBehaviour.h"

namespace orvane {
namespace {

using engine::ExpansionFile;
using engine::Gui;

/// The log grows with every pass, and a player may leave the gate open for hours.
constexpr std::size_t kLogLimit = 4096;

void ShowNotice(std::string_view text) {
    Gui::Label({10, 10, engine::Screen::Size().x - 10, 40}, text);
}

}  // namespace

void DownloadObbExample::OnGui() {
    if (!std::exchange(isInitGUIFont_, true)) Gui::SetFont(AssetConst::GetOnGUIFont());
    if (!ExpansionFile::RunsOnAndroid())
        return ShowNotice("The expansion file downloader works only on Android devices.");
    if (!AssetConst::IsAndroidGoogleObbProject) {
        Engine::DebugGameFlow("DownloadObbExample Is Not Google Obb Mode!");
        return SetEnabled(false);
    }

    LookIn(ExpansionFile::Folder());
    if (isLoad_) {
        log("isLoad inside");
        // The engine runs this routine, not the gate, which is disabled next and may be gone when
        // the routine resumes.
        Engine::instance()->Start(StartFrontEnd(this));
        SetEnabled(false);
    }
    log("Load Level status: Get main path-" + mainPath_);
    log("Load Level status: Loading uri-" + uri_);
    log("Load Level status: www err-" + wwwErr_);
    log("Load Level status: " + status_);
}

void DownloadObbExample::LookIn(const std::optional<std::string>& folder) {
    log("expPath:" + folder.value_or(""));
    if (!folder) return ShowNotice("External storage is not available!");
    const std::optional<std::string> path = ExpansionFile::MainPath(*folder);
    log("mainpath:" + path.value_or(""));
    if (!path && Gui::Button({10, 100, 200, 100}, "Fetch OBBs")) ExpansionFile::Fetch();
    // Started on every pass, even when no path is known yet, so that a file which arrives later is
    // noticed.
    Start(LookUp(*folder));
}

// Takes the folder by value, since the routine goes on after the caller's string may have gone.
engine::Routine DownloadObbExample::LookUp(std::string folder) {
    co_await engine::EndOfFrame();
    // Several look-ups can be waiting at once; those that resume after a success leave its
    // findings alone.
    if (isLoad_) co_return;
    mainPath_ = ExpansionFile::MainPath(folder).value_or("");
    if (!engine::IsFile(mainPath_)) {
        uri_ = mainPath_;
        wwwErr_ = "Not Find Obb File :" + mainPath_;
        co_return;
    }
    log("find obb file");
    isLoad_ = true;
    status_ = "loadLevel Success";
}

engine::Routine DownloadObbExample::StartFrontEnd(engine::Ref<DownloadObbExample> gate) {
    co_await engine::EndOfFrame();
    // The flag lets one routine through for each gate. If the gate no longer exists there is no
    // flag to ask, and the start goes ahead.
    if (gate && std::exchange(gate->findObbSuccess_, true)) co_return;
    Logger::Log("DownloadObbExample starts the front end at {0}", engine::DateTime::LocalNow().Text("HH:mm:ss"));
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_ExtractDataStart);
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_ObbLoadFinished);
    // Must be set before `Init`, which is given this value.
    AssetMgr::useUpdate = !GameConfig::instance()->useLocalAssets;
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_ExtractDataFinish);
    AssetsBehaviour::instance().Init(AssetMgr::useUpdate);
}

void DownloadObbExample::log(std::string_view text) {
    // The line break added here guarantees that the search below finds one. With 5000 characters
    // it begins at 903, so at least 904 go and at most 4096 stay; beginning one character before
    // the kept part spares a line that starts exactly there. A single line over the limit is
    // dropped whole.
    logtxt_.append(text) += '\n';
    // Whole lines go, so that no character is cut.
    if (logtxt_.size() > kLogLimit) logtxt_.erase(0, logtxt_.find('\n', logtxt_.size() - kLogLimit - 1) + 1);
    Logger::Log("DownloadObbExample : {0}", logtxt_);
}

}  // namespace orvane
