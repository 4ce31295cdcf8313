#include "update/downloads/AdjustDownloadURL.h"

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "app/scripting/LuaClientOVN.h"
#include "assets/AssetConst.h"
#include "engine/core/Files.h"
#include "engine/core/frame/Screen.h"
#include "engine/graphics/Gui.h"
#include "engine/web/Download.h"
#include "platform/sdk/SDKHelper.h"
#include "update/VersionMgr.h"
#include "update/downloads/HostFiles.h"
#include "util/text/Pattern.h"

namespace orvane {
namespace {

using engine::Gui;
using engine::Rect;
using host::kPatchHostOverride;
using host::kVersionHostOverride;

constexpr engine::Color kYellow{1, 0.92F, 0.016F};
constexpr std::string_view kNeedsSaving = "modify to test url ok, need save";

/// A scheme, a host name or an IPv4 address, and its ports, which may have five digits.
constexpr std::string_view kAddressPart =
    R"((http|ftp|https)://([a-zA-Z0-9._-]+\.[a-zA-Z]{2,6}|[0-9]{1,3}(\.[0-9]{1,3}){3})(:[0-9]{1,5})*)";

/// A button in one of the panel's rows, which are all of one height.
bool Clicked(float x, float y, float width, std::string_view text) {
    return Gui::Button({x, y, width, 40}, text);
}

Rect RowAt(float y) {
    return {20, y, 600, 40};
}

std::string InTestFolder(std::string_view url, bool isTest = true) {
    return isTest ? engine::ReplaceAll(url, AssetConst::VER, AssetConst::VER_Test)
                  : engine::ReplaceAll(url, AssetConst::VER_Test, AssetConst::VER);
}

std::string ReadOverride(std::string_view file, const std::string& inUse) {
    const std::string path = AssetConst::localCacheURI().append(file);
    return engine::IsFile(path) ? std::string(engine::WithoutByteOrderMark(engine::ReadFile(path))) : inUse;
}

}  // namespace

void AdjustDownloadURL::OnFirstFrame() {
    localVersionNum = VersionMgr::instance().localUpdateVer();
}

void AdjustDownloadURL::OnGui() {
    if (!showAdjustPanel) {
        showAdjustPanel = Gui::Button({200, 200, 100, 100}, "adjust URL");
        if (showAdjustPanel) Gui::SetFont(AssetConst::GetOnGUIFont());
        return;
    }
    const engine::Vector2 screen = engine::Screen::Size();
    Gui::SetTextColor(kYellow);
    scrollPosition_ = Gui::BeginScrollView({20, 60, screen.x - 30, screen.y - 30}, scrollPosition_,
                                           {0, 0, screen.x * 2, screen.y * 2});
    ShowHeader();
    ShowVersionHost();
    ShowPatchHost();
    ShowPatchLevel();
    ShowSwitches();
    Gui::EndScrollView();
    Gui::SetTextColor(engine::kWhite);
}

void AdjustDownloadURL::ShowHeader() {
    Gui::Box(RowAt(60), "Takes effect when game restarted !");
    if (Clicked(640, 60, 300, "Hide window")) SDKHelper::instance()->AdjustDownloadURLPanel(false);

    txtScrollPosition_ = Gui::BeginScrollView({20, 110, 1200, 160}, txtScrollPosition_, {20, 115, 1200, 400});
    Gui::Box({20, 115, 1200, 400}, operationMsg);
    Gui::EndScrollView();

    if (Clicked(20, 325, 300, "切成test环境")) ChangeURLToTest(true);
    if (Clicked(370, 325, 300, "切成正式环境")) ChangeURLToNormal();
}

void AdjustDownloadURL::ShowVersionHost() {
    Gui::Box(RowAt(370), "adjust version URL:");
    versionURL = Gui::TextField(RowAt(410), versionURL);
    if (Clicked(620, 410, 200, "to test  url")) {
        versionURL = InTestFolder(VersionMgr::versionFileURL);
        operationMsg = kNeedsSaving;
    }
    if (Clicked(20, 450, 100, "Reset")) {
        versionURL = VersionMgr::versionFileURL;
        Save(kVersionHostOverride, versionURL, "Reset and Save Success");
    }
    if (Clicked(125, 450, 100, "Read")) {
        versionURL = ReadOverride(kVersionHostOverride, VersionMgr::versionFileURL);
        operationMsg = "Read ok";
    }
    if (Clicked(230, 450, 100, "Save")) {
        operationMsg = "versionURL is null";
        if (!versionURL.empty()) Save(kVersionHostOverride, versionURL, "Save ok");
    }
    if (Clicked(335, 450, 100, "to local")) MoveToLocalHost();
    if (Clicked(440, 450, 100, "original")) {
        versionURL = GameConfig::instance()->platformData()->versionUrl;
        Save(kVersionHostOverride, versionURL, "Reset Original and Save Success");
    }
}

void AdjustDownloadURL::ShowPatchHost() {
    Gui::Box(RowAt(530), "adjust download URL ");
    downloadURL = Gui::TextField(RowAt(580), downloadURL);
    if (Clicked(620, 580, 200, "to test url")) {
        downloadURL = InTestFolder(VersionMgr::sourcesUpdateURL);
        operationMsg = kNeedsSaving;
    }
    if (Clicked(20, 630, 100, "Reset")) {
        downloadURL = VersionMgr::sourcesUpdateURL;
        Save(kPatchHostOverride, downloadURL, "Reset and Save Success");
    }
    if (Clicked(125, 630, 100, "Read")) {
        downloadURL = ReadOverride(kPatchHostOverride, VersionMgr::sourcesUpdateURL);
        operationMsg = "Read Success";
    }
    if (Clicked(230, 630, 100, "Save")) {
        operationMsg = "versionURL is null ";
        if (!downloadURL.empty()) Save(kPatchHostOverride, downloadURL, "Save Success");
    }
    if (Clicked(335, 630, 200, "test url link")) {
        operationMsg = downloadURL.empty() ? "downloadURL is null" : "link test 2";
        if (!downloadURL.empty()) Engine::instance()->Start(CheckUpdate(this, downloadURL));
    }
}

void AdjustDownloadURL::ShowPatchLevel() {
    Gui::Box(RowAt(710), "adjust local version info ");
    Gui::Box(RowAt(760), std::to_string(localVersionNum));
    if (Clicked(20, 810, 200, "Reduce Num")) {
        operationMsg = localVersionNum > 1 ? "reduce version number ok" : "local version wrong";
        if (localVersionNum > 1) --localVersionNum;
    }
    if (Clicked(225, 810, 100, "Reset")) {
        operationMsg = localVersionNum >= 1 ? "set local version to lastest" : "set local version fail";
        if (localVersionNum >= 1) localVersionNum = VersionMgr::instance().localUpdateVer();
    }
    if (Clicked(325, 810, 100, "Save")) {
        operationMsg = localVersionNum >= 1 ? "save local version ok" : "save local version fail!";
        if (localVersionNum >= 1) VersionMgr::instance().SetLocalUpdateVer(localVersionNum);
    }
}

void AdjustDownloadURL::ShowSwitches() {
    const bool tracing = Gui::Toggle({20, 890, 400, 40}, Engine::NeedDebugGameFlow(), "Open Debug");
    if (tracing != Engine::NeedDebugGameFlow()) Engine::SetNeedDebugGameFlow(tracing);
    if (Clicked(440, 890, 200, "Write Lua")) {
        Save(AssetConst::LUA_STR_FILE, Engine::instance()->luaStr, Engine::instance()->luaStr);
    }
}

void AdjustDownloadURL::ChangeURLToTest(bool isTest) {
    versionURL = InTestFolder(VersionMgr::versionFileURL, isTest);
    downloadURL = InTestFolder(VersionMgr::sourcesUpdateURL, isTest);
    WriteAllURL();
}

void AdjustDownloadURL::ChangeURLToNormal() {
    versionURL = GameConfig::instance()->platformData()->versionUrl;
    downloadURL = GameConfig::instance()->platformData()->webUrl;
    WriteAllURL();
}

void AdjustDownloadURL::WriteAllURL() {
    const auto write = [this](std::string_view file, const std::string& url) {
        if (url.empty()) operationMsg = " is null !";
        if (!url.empty()) Save(file, url, std::string(operationMsg));
    };
    write(kPatchHostOverride, downloadURL);
    write(kVersionHostOverride, versionURL);
}

void AdjustDownloadURL::MoveToLocalHost() {
    std::optional<std::string> testHost;
    if (LuaClientOVN* scripts = LuaClientOVN::Instance()) {
        testHost = scripts->luaState().Compile("return Test_Host", "AdjustDownloadURL").CallFor<std::string>();
    }
    operationMsg = testHost ? "modify to local url ok, need save" : "the scripts have set no Test_Host";
    if (testHost)
        versionURL = Pattern(kAddressPart).Replace(VersionMgr::versionFileURL, [&](std::string_view /*part*/) {
            return *testHost;
        });
}

void AdjustDownloadURL::Save(std::string_view file, std::string_view text, std::string_view message) {
    try {
        engine::ReplaceFile(AssetConst::localCacheURI().append(file), text);
        operationMsg = message;
    } catch (const engine::FileError& error) {
        operationMsg = error.what();
    }
}

engine::Routine AdjustDownloadURL::CheckUpdate(engine::Ref<AdjustDownloadURL> panel, std::string url) {
    const std::shared_ptr<engine::Download> request = engine::Download::GetText(url);
    while (!request->IsDone()) co_await engine::NextFrame();
    if (!panel) co_return;
    panel->operationMsg =
        request->HasFailed() ? "link test url error : " + request->Error() : std::string(request->Text());
}

}  // namespace orvane
