#include "assets/AssetMgr.h"
#include "bindings/Bindings.h"
#include "engine/content/Bundle.h"
#include "engine/script/binding/Binder.h"
#include "engine/web/Download.h"
#include "update/AssetsBehaviour.h"
#include "update/VersionMgr.h"
#include "update/screens/LoadingPanel.h"

namespace orvane {
namespace {

using engine::Binder;
using engine::ScriptValue;
using Action = VersionMgr::Action;
using Text = const std::string&;
using OptionalText = const std::optional<std::string>&;
/// An argument that is accepted, whatever it is, and not used.
using Unused = const ScriptValue&;

void BindVersionMgr(Binder& lua) {
    lua.Enum<UpdateState>("UpdateState");
    lua.Enum<ErrorType>("ErrorType");
    lua.Class<VersionMgr>("VersionMgr")
        .StaticProperty("instance", &VersionMgr::instance)
        .StaticProperty("sourcesUpdateURL", &VersionMgr::sourcesUpdateURL)
        .StaticProperty("versionFileURL", &VersionMgr::versionFileURL)
        .StaticProperty("sourcesUpdateURLReserve", &VersionMgr::sourcesUpdateURLReserve)
        .StaticProperty("versionFileURLReserve", &VersionMgr::versionFileURLReserve)
        .Property("state", &VersionMgr::state, &VersionMgr::SetState)
        .Property("localUpdateVer", &VersionMgr::localUpdateVer, &VersionMgr::SetLocalUpdateVer)
        .Property("appSplitLoaded", &VersionMgr::AppSplitLoaded, &VersionMgr::SetAppSplitLoaded)
        .Property("nextVersion", &VersionMgr::GetNextVer)
        .Property("isAudit", &VersionMgr::isAudit)
        .Property("auditText", &VersionMgr::auditText)
        .Property("isIosCheckBag", &VersionMgr::isIosCheckBag)
        .Property("onState", &VersionMgr::onState)
        .Property("onProcess", &VersionMgr::onProcess)
        .Property("onComplete", &VersionMgr::onComplete)
        .Property("onError", &VersionMgr::onError)
        .Property("onCheckedUpdate", &VersionMgr::onCheckedUpdate)
        .Property("onAppUpdate", &VersionMgr::onAppUpdate)
        .Property("localVersionPath", [](VersionMgr&) { return VersionMgr::localVersionPath(); })
        .Property("localErrorLogPath", [](VersionMgr&) { return VersionMgr::localErrorLogPath(); })
        .Property("localLuaStrPath", [](VersionMgr&) { return VersionMgr::localLuaStrPath(); })
        .Property("appUpdateURL", [](VersionMgr&) { return VersionMgr::appUpdateURL(); })
        .Property("appCheckLuaMd5URL", [](VersionMgr&) { return VersionMgr::appCheckLuaMd5URL(); })
        .Method("Init", &VersionMgr::Init)
        .Method("StartUpdate", &VersionMgr::StartUpdate)
        .Method("Step", &VersionMgr::Step)
        .Method("Clear", &VersionMgr::Clear)
        .Method("StartDecodeApp", &VersionMgr::StartDecodeApp)
        .Method("CompleteDecodeApp", &VersionMgr::CompleteDecodeApp)
        .Method("StopDeCodeApp", &VersionMgr::StopDeCodeApp)
        .Method("CheckUpdate", &VersionMgr::CheckUpdate)
        .Method("UpdateNextVersion", &VersionMgr::UpdateNextVersion)
        .Method("LoadPreload", &VersionMgr::LoadPreload)
        .Method("LoadAppLuaMd5", &VersionMgr::LoadAppLuaMd5)
        .Method("StartLoadPreload", &VersionMgr::StartLoadPreload)
        .Method("GetShowVersion", &VersionMgr::GetShowVersion)
        .Method("GetShowNewVersion", &VersionMgr::GetShowNewVersion)
        .Method("SaveShowVersion", &VersionMgr::SaveShowVersion)
        .Method("GetAppVersion", &VersionMgr::GetAppVersion)
        .Method("CheckAppDecode", &VersionMgr::CheckAppDecode)
        .Method("GetUpdateTotal", &VersionMgr::GetUpdateTotal)
        .Method("GetCurDownSize", &VersionMgr::GetCurDownSize)
        .Method("GetCurUnpackUpkSize", &VersionMgr::GetCurUnpackUpkSize)
        .Method("GetUpdateVersionSize", &VersionMgr::GetUpdateVersionSize)
        .Method("GetNextVer", &VersionMgr::GetNextVer)
        .Method("InAppSource", &VersionMgr::InAppSource)
        .Method("AddDownLoadFile", &VersionMgr::AddDownLoadFile)
        .Method("RemoveDownLoadFile", &VersionMgr::RemoveDownLoadFile)
        .Method("GetStreamingFizeSizeEx", &VersionMgr::GetStreamingFizeSizeEx)
        .Method("HasUpdate", &VersionMgr::HasUpdate)
        .Method("GetUpdateAssetsPath", &VersionMgr::GetUpdateAssetsPath)
        .Method("CreateFromCache", [](VersionMgr&, Text subPath) { return VersionMgr::CreateFromCache(subPath); })
        .Method("GetUpdateAssets", [](VersionMgr& self, Text subPath, Unused) { return self.GetUpdateAssets(subPath); })
        .Method("GetUpdateAssetsAsycn",
                [](VersionMgr& self, Text subPath, Unused, Unused, Unused) { return self.HasUpdate(subPath); })
        .Method("GetStreamAssetAsycn", [](VersionMgr&, Text, Unused, Unused, Unused) {})
        .Method("GetPreloadFileList", &VersionMgr::GetPreloadFileList)
        .Method("InitAppSplitLoaded", &VersionMgr::InitAppSplitLoaded)
        .Method("AppSplitLoaded", &VersionMgr::AppSplitLoaded)
        .Method("SetAppSplitLoaded", &VersionMgr::SetAppSplitLoaded)
        .Method("AppSplitLoad", &VersionMgr::AppSplitLoad)
        .Method("AppSplitLoadPuase", &VersionMgr::AppSplitLoadPuase);
}

void BindFrontEnd(Binder& lua) {
    lua.Class<engine::Download>("Download")
        .ReadOnly("address", &engine::Download::Address)
        .ReadOnly("progress", &engine::Download::Progress)
        .ReadOnly("error", &engine::Download::Error)
        .ReadOnly("text", &engine::Download::Text);

    using Self = AssetsBehaviour;
    lua.Class<Self>("AssetsBehaviour")
        .StaticProperty("instance", &Self::instance)
        .StaticProperty("channelId", &Self::channelId)
        .StaticProperty("alertDepth", &Self::alertDepth)
        .StaticProperty("alertDepth2", &Self::alertDepth2)
        .ReadOnly("_loadPanel", [](Self& self) -> engine::Component* { return self.loadPanel(); })
        .ReadOnly("vm", &Self::vm)
        .ReadOnly("am", &Self::am)
        .ReadOnly("currentState", &Self::currentState)
        .ReadOnly("useUpdate", &Self::useUpdate)
        .ReadOnly("totalDes", &Self::totalDes)
        .ReadOnly("unit", &Self::unit)
        .ReadOnly("unitDes", &Self::unitDes)
        .ReadOnly("state", &Self::state)
        .ReadOnly("reUpdate", &Self::reUpdate)
        .ReadOnly("reCheckCB", &Self::reCheckCB)
        .ReadOnly("reClearFlg", &Self::reClearFlg)
        .ReadOnly("startUpdateTime", [](Self& self) { return self.reports().startUpdateTime(); })
        .ReadOnly("_www", &Self::storeList)
        .ReadOnly("msg4", &Self::msg4)
        .ReadOnly("msg5", &Self::msg5)
        .ReadOnly("m_lastSendPercentValue", [](Self& self) { return self.reports().lastPercent(); })
        .ReadOnly("m_RecordDownloadResourcesHalf", [](Self& self) { return self.reports().halfDownloaded(); })
        .ReadOnly("m_RecordUnzipResourcesHalf", [](Self& self) { return self.reports().halfUnpacked(); })
        .Static("Alert",
                [](Text title, Text msg, Action onOk, std::optional<bool> isupdate) {
                    Self::Alert(title, msg, std::move(onOk), isupdate.value_or(false));
                })
        .Static("Confirm",
                [](Text title, Text msg, OptionalText msg2, Action onOk, Action onCancel, std::optional<bool> isupdate,
                   OptionalText okText, OptionalText cancelText) {
                    Self::Confirm(title, msg, msg2.value_or(""), std::move(onOk), std::move(onCancel),
                                  isupdate.value_or(false), okText, cancelText);
                })
        .Static("CloseConfirm", &Self::CloseConfirm)
        .Method("Init", &Self::Init)
        .Method("Step", &Self::Step)
        .Method("RecheckUpdate", &Self::RecheckUpdate)
        .Method("DestroyLoadPanel", &Self::DestroyLoadPanel)
        .Method("GetClientVersion", &Self::GetClientVersion)
        .Method("GetTipsMsg", &Self::GetTipsMsg)
        .Method("IsCheckeServer", [](Self&, Unused) {})
        .Method("GetVersionMgr", [](Self&) { return &VersionMgr::instance(); })
        .Method("GetLocalUpdateVer", [](Self&) { return VersionMgr::instance().localUpdateVer(); })
        .Method("InAppSource", [](Self&, Text path) { return VersionMgr::instance().InAppSource(path); })
        .Method("AppSplitLoaded", [](Self&) { return VersionMgr::instance().AppSplitLoaded(); })
        .Method("AppSplitLoadPuase", [](Self&, bool pause) { VersionMgr::instance().AppSplitLoadPuase(pause); })
        .Method("AppSplitLoad", [](Self&, const Action& complete, VersionMgr::ProgressHandler process,
                                   VersionMgr::StateHandler state, VersionMgr::ErrorHandler error, int readSleep) {
            VersionMgr::instance().AppSplitLoad(complete, std::move(process), std::move(state), std::move(error),
                                                readSleep);
        });
}

}  // namespace

void BindUpdate(Binder& lua) {
    BindVersionMgr(lua);
    BindFrontEnd(lua);
}

}  // namespace orvane
