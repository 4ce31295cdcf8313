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
        .Method<&VersionMgr::Init>("Init")
        .Method<&VersionMgr::StartUpdate>("StartUpdate")
        .Method<&VersionMgr::Step>("Step")
        .Method<&VersionMgr::Clear>("Clear")
        .Method<&VersionMgr::StartDecodeApp>("StartDecodeApp")
        .Method<&VersionMgr::CompleteDecodeApp>("CompleteDecodeApp")
        .Method<&VersionMgr::StopDeCodeApp>("StopDeCodeApp")
        .Method<&VersionMgr::CheckUpdate>("CheckUpdate")
        .Method<&VersionMgr::UpdateNextVersion>("UpdateNextVersion")
        .Method<&VersionMgr::LoadPreload>("LoadPreload")
        .Method<&VersionMgr::LoadAppLuaMd5>("LoadAppLuaMd5")
        .Method<&VersionMgr::StartLoadPreload>("StartLoadPreload")
        .Method<&VersionMgr::GetShowVersion>("GetShowVersion")
        .Method<&VersionMgr::GetShowNewVersion>("GetShowNewVersion")
        .Method<&VersionMgr::SaveShowVersion>("SaveShowVersion")
        .Method<&VersionMgr::GetAppVersion>("GetAppVersion")
        .Method<&VersionMgr::CheckAppDecode>("CheckAppDecode")
        .Method<&VersionMgr::GetUpdateTotal>("GetUpdateTotal")
        .Method<&VersionMgr::GetCurDownSize>("GetCurDownSize")
        .Method<&VersionMgr::GetCurUnpackUpkSize>("GetCurUnpackUpkSize")
        .Method<&VersionMgr::GetUpdateVersionSize>("GetUpdateVersionSize")
        .Method<&VersionMgr::GetNextVer>("GetNextVer")
        .Method<&VersionMgr::InAppSource>("InAppSource")
        .Method<&VersionMgr::AddDownLoadFile>("AddDownLoadFile")
        .Method<&VersionMgr::RemoveDownLoadFile>("RemoveDownLoadFile")
        .Method<&VersionMgr::GetStreamingFizeSizeEx>("GetStreamingFizeSizeEx")
        .Method<&VersionMgr::HasUpdate>("HasUpdate")
        .Method<&VersionMgr::GetUpdateAssetsPath>("GetUpdateAssetsPath")
        .Method("CreateFromCache", [](VersionMgr&, Text subPath) { return VersionMgr::CreateFromCache(subPath); })
        .Method("GetUpdateAssets", [](VersionMgr& self, Text subPath, Unused) { return self.GetUpdateAssets(subPath); })
        .Method("GetUpdateAssetsAsycn",
                [](VersionMgr& self, Text subPath, Unused, Unused, Unused) { return self.HasUpdate(subPath); })
        .Method("GetStreamAssetAsycn", [](VersionMgr&, Text, Unused, Unused, Unused) {})
        .Method<&VersionMgr::GetPreloadFileList>("GetPreloadFileList")
        .Method<&VersionMgr::InitAppSplitLoaded>("InitAppSplitLoaded")
        .Method<&VersionMgr::AppSplitLoaded>("AppSplitLoaded")
        .Method<&VersionMgr::SetAppSplitLoaded>("SetAppSplitLoaded")
        .Method<&VersionMgr::AppSplitLoad>("AppSplitLoad")
        .Method<&VersionMgr::AppSplitLoadPuase>("AppSplitLoadPuase");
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
        .Static<&Self::CloseConfirm>("CloseConfirm")
        .Method<&Self::Init>("Init")
        .Method<&Self::Step>("Step")
        .Method<&Self::RecheckUpdate>("RecheckUpdate")
        .Method<&Self::DestroyLoadPanel>("DestroyLoadPanel")
        .Method<&Self::GetClientVersion>("GetClientVersion")
        .Method<&Self::GetTipsMsg>("GetTipsMsg")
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
