#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "platform/sdk/GetObjectC_UI.h"
#include "platform/sdk/PhotoUtil.h"
#include "platform/sdk/SDKHelper.h"

namespace orvane {
namespace {

using engine::Binder;
using Text = const std::string&;
using MaybeText = const std::optional<std::string>&;

/// A member of the facade that only asks the adapter.
template <auto Operation>
struct Forward;
template <class Result, class... Arguments, Result (SDKParent::*Operation)(Arguments...)>
struct Forward<Operation> {
    static Result Call(SDKHelper& sdk, Arguments... arguments) { return (sdk.sdkParent().*Operation)(arguments...); }
};

void BindConstants(Binder& lua) {
    lua.Class<SDKHelper>("SDKHelper")
        .Constant("MSG_PHOTO_RESULT", SDKHelper::MSG_PHOTO_RESULT)
        .Constant("MSG_UPDATE_LOCATION", SDKHelper::MSG_UPDATE_LOCATION)
        .Constant("MSG_IS_CHECKESERVER", SDKHelper::MSG_IS_CHECKESERVER)
        .Constant("MSG_NOT_CHECKESERVER", SDKHelper::MSG_NOT_CHECKESERVER)
        .Constant("MSG_LOGIN_SUCCESS", SDKHelper::MSG_LOGIN_SUCCESS)
        .Constant("MSG_LOGIN_FAIL", SDKHelper::MSG_LOGIN_FAIL)
        .Constant("MSG_LOGIN_OUT", SDKHelper::MSG_LOGIN_OUT)
        .Constant("MSG_Exit", SDKHelper::MSG_Exit)
        .Constant("MSG_PAY_SUCCESS", SDKHelper::MSG_PAY_SUCCESS)
        .Constant("MSG_PAY_FAIL", SDKHelper::MSG_PAY_FAIL)
        .Constant("MSG_SWITCH_ACCOUNT", SDKHelper::MSG_SWITCH_ACCOUNT)
        .Constant("MSG_Change_electricityStrength", SDKHelper::MSG_Change_electricityStrength)
        .Constant("MSG_Change_wifiStrength", SDKHelper::MSG_Change_wifiStrength)
        .Constant("MSG_bindSuccess", SDKHelper::MSG_bindSuccess)
        .Constant("MSG_roleHasBinded", SDKHelper::MSG_roleHasBinded)
        .Constant("MSG_bindInvalid", SDKHelper::MSG_bindInvalid)
        .Constant("MSG_bindValid", SDKHelper::MSG_bindValid)
        .Constant("TYPE_SELECT_SERVER", SDKHelper::TYPE_SELECT_SERVER)
        .Constant("TYPE_CREATE_ROLE", SDKHelper::TYPE_CREATE_ROLE)
        .Constant("TYPE_ENTER_GAME", SDKHelper::TYPE_ENTER_GAME)
        .Constant("TYPE_LEVEL_UP", SDKHelper::TYPE_LEVEL_UP)
        .Constant("TYPE_EXIT_GAME", SDKHelper::TYPE_EXIT_GAME);
}

void BindFacade(Binder& lua) {
    lua.Class<SDKHelper>("SDKHelper")
        .StaticProperty("instance", &SDKHelper::instance)
        .StaticProperty("showExitPanel", &SDKHelper::showExitPanel)
        .Property("sdkParent", &SDKHelper::sdkParent)
        .Method("OnMessage", [](SDKHelper& sdk, MaybeText message) { sdk.OnMessage(message.value_or("")); })
        .Method("UpdateApp", [](SDKHelper& sdk, MaybeText url) { sdk.UpdateApp(url.value_or("")); })
        .Method("IsGovernmentPackage", [](SDKHelper&) { return SDKHelper::IsGovernmentPackage(); })
        .Method("SetPhotoResult", &SDKHelper::SetPhotoResult)
        .Method("SetUpdateLocationHandler", &SDKHelper::SetUpdateLocationHandler)
        .Method("SetLoginHandler", &SDKHelper::SetLoginHandler)
        .Method("SetBindRoleHandler", &SDKHelper::SetBindRoleHandler)
        .Method("SetCheckBindRoleHandler", &SDKHelper::SetCheckBindRoleHandler)
        .Method("SetMoblieHandler", &SDKHelper::SetMoblieHandler)
        .Method("ShowLoginView", &SDKHelper::ShowLoginView)
        .Method("AutoLogin", &SDKHelper::AutoLogin)
        .Method("LogOut", &SDKHelper::LogOut)
        .Method("LoginOut", &SDKHelper::LoginOut)
        .Method("LoginFail", &SDKHelper::LoginFail)
        .Method("DoExit", &SDKHelper::DoExit)
        .Method("GetExitPanel", &SDKHelper::GetExitPanel)
        .Method("Pay", &SDKHelper::Pay)
        .Method("SwitchLogin", &SDKHelper::SwitchLogin)
        .Method("SubmitExtraData", &SDKHelper::SubmitExtraData)
        .Method("GetTpUid", &SDKHelper::GetTpUid)
        .Method("GetPackageVersion", &SDKHelper::GetPackageVersion)
        .Method("GetDeviceId", &SDKHelper::GetDeviceId)
        .Method("GetTextureByStr", &SDKHelper::GetTextureByStr)
        .Method("GetCallStringMethodResult", &SDKHelper::GetCallStringMethodResult)
        .Method("_PhotoResult", &SDKHelper::_PhotoResult)
        .Method("_ChangeWifiStrength", &SDKHelper::_ChangeWifiStrength)
        .Method("_ChangeElectricityStrength", &SDKHelper::_ChangeElectricityStrength)
        .Method("_PaySuccess", &SDKHelper::_PaySuccess)
        .Method("_SwitchAccount", &SDKHelper::_SwitchAccount)
        .Method("_ExitNow", &SDKHelper::_ExitNow);
}

void BindAdapter(Binder& lua) {
    lua.Class<SDKParent>("SDKParent");
    lua.Class<SDKHelper>("SDKHelper")
        .Method("openUrl", &Forward<&SDKParent::openUrl>::Call)
        .Method("GetSDKVersionCode", &Forward<&SDKParent::GetSDKVersionCode>::Call)
        .Method("GetSDKToken", &Forward<&SDKParent::GetSDKToken>::Call)
        .Method("GetOpenId", &Forward<&SDKParent::GetOpenId>::Call)
        .Method("GetSdkSign", &Forward<&SDKParent::GetSdkSign>::Call)
        .Method("GetUserId", &Forward<&SDKParent::GetUserId>::Call)
        .Method("GetUserName", &Forward<&SDKParent::GetUserName>::Call)
        .Method("GetSDKChannelID", &Forward<&SDKParent::GetSDKChannelID>::Call)
        .Method("GetAreaId", &Forward<&SDKParent::GetAreaId>::Call)
        .Method("GetNetworkState", &Forward<&SDKParent::GetNetworkState>::Call)
        .Method("GetLoginPos", &Forward<&SDKParent::GetLoginPos>::Call)
        .Method("GetBtnView", &Forward<&SDKParent::GetBtnView>::Call)
        .Method("GetLatitude", &Forward<&SDKParent::GetLatitude>::Call)
        .Method("GetLongitude", &Forward<&SDKParent::GetLongitude>::Call)
        .Method("GetLocationTime", &Forward<&SDKParent::GetLocationTime>::Call)
        .Method("GetElectricityStrength", &Forward<&SDKParent::GetElectricityStrength>::Call)
        .Method("GetWifiStrength", &Forward<&SDKParent::GetWifiStrength>::Call)
        .Method("IsSupportSwitchLogin", &Forward<&SDKParent::IsSupportSwitchLogin>::Call)
        .Method("PhoneElectricityIsCharged", &Forward<&SDKParent::PhoneElectricityIsCharged>::Call)
        .Method("StartLocation", &Forward<&SDKParent::StartLocation>::Call)
        .Method("hasSystemFeature", &Forward<&SDKParent::hasSystemFeature>::Call)
        .Method("GetBatteryLevel", &Forward<&SDKParent::GetBatteryLevel>::Call)
        .Method("GetSignalStrength", &Forward<&SDKParent::GetSignalStrength>::Call)
        .Method("OnSignalStrengthsChanged", &Forward<&SDKParent::OnSignalStrengthsChanged>::Call)
        .Method("callStringMethod", &Forward<&SDKParent::callStringMethod>::Call)
        .Method("bingRole", &Forward<&SDKParent::bingRole>::Call)
        .Method("CheckBingRole", &Forward<&SDKParent::CheckBingRole>::Call)
        .Method("TakePhoto", &Forward<&SDKParent::TakePhoto>::Call)
        .Method("OpenGallery", &Forward<&SDKParent::OpenGallery>::Call)
        .Method("TakePhotoAndSave", &Forward<&SDKParent::TakePhotoAndSave>::Call)
        .Method("CheckOpenUIQA", &Forward<&SDKParent::CheckOpenUIQA>::Call)
        .Method("SetCurRoleInfo", &Forward<&SDKParent::SetCurRoleInfo>::Call)
        .Method("AdjustDownloadURLPanel", &SDKHelper::AdjustDownloadURLPanel)
        .Method("OpenSDKPanel", &Forward<&SDKParent::OpenSDKPanel>::Call)
        .Method("ReqOpenExternalPermissions", &Forward<&SDKParent::ReqOpenExternalPermissions>::Call);
}

void BindIosValues(Binder& lua) {
    using Ios = GetObjectC_UI;
    lua.Class<Ios>("GetObjectC_UI")
        .Static("GetTexture2D", &Ios::GetTexture2D)
        .Static("GetPayBGColorIndex", &Ios::GetPayBGColorIndex)
        .Static("GetDisplayName", &Ios::GetDisplayName)
        .Static("GetBundleVersion", &Ios::GetBundleVersion)
        .Static("GetAdditionColor", &Ios::GetAdditionColor)
        .Static("GetAppStorePayItemStr", &Ios::GetAppStorePayItemStr);
    lua.Class<SDKHelper>("SDKHelper")
        .Method("GetAppName", [](SDKHelper&) { return Ios::GetDisplayName(); })
        .Method("GetBundleVersion", [](SDKHelper&) { return Ios::GetBundleVersion(); })
        .Method("GetPayBGColorIndex", [](SDKHelper&) { return Ios::GetPayBGColorIndex(); })
        .Method("GetAdditionColor", [](SDKHelper&) { return Ios::GetAdditionColor(); })
        .Method("GetAppStorePayItemStr", [](SDKHelper&) { return Ios::GetAppStorePayItemStr(); })
        .Method("GetTexture2D_OCUIImage", [](SDKHelper&, Text name) { return Ios::GetTexture2D(name); });
}

void BindPhotos(Binder& lua) {
    lua.Class<PhotoUtil>("PhotoUtil")
        .Static("SaveToPictures", &PhotoUtil::SaveToPictures)
        .Static("NotifyAndroidPicture",
                [](Text path, MaybeText /*classpath*/) { return PhotoUtil::NotifyAndroidPicture(path); })
        .Static("CallActivityMethod", &PhotoUtil::CallActivityMethod);
}

}  // namespace

void BindSdk(Binder& lua) {
    BindConstants(lua);
    BindFacade(lua);
    BindAdapter(lua);
    BindIosValues(lua);
    BindPhotos(lua);
}

}  // namespace orvane
