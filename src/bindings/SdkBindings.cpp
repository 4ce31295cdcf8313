/*
 * Publishes the platform SDK layer to Lua, largely under one script class, SDKHelper. Four of the
 * five helpers open SDKHelper under the same name and add to it: message constants, the facade's
 * own members, calls forwarded to its SDKParent adapter, and values read from GetObjectC_UI. A
 * forwarded call goes from the script to the SDKHelper object, through Forward to the adapter that
 * object returns, and the result comes straight back. The photo functions sit on a class of their
 * own, PhotoUtil.
 */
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
// Result and Arguments are deduced from the member pointer, so a forward needs nothing but the
// member's name. The pattern matches non-const members of SDKParent. The primary template is
// declared without a body, so a const member or a member of another class stops the build instead
// of failing when a script calls it.
template <class Result, class... Arguments, Result (SDKParent::*Operation)(Arguments...)>
struct Forward<Operation> {
    // Taking the SDKHelper as first parameter lets this static function be bound as a method of
    // that class. The adapter is fetched on each call rather than stored at binding time, so a
    // script gets whichever adapter sdkParent() returns at that moment. The arguments are passed
    // on as named variables, so one taken by value is copied again if the adapter also takes it by
    // value.
    static Result Call(SDKHelper& sdk, Arguments... arguments) { return (sdk.sdkParent().*Operation)(arguments...); }
};

void BindConstants(Binder& lua) {
    // The values come straight from SDKHelper's own constants, so scripts and C++ compare the same
    // codes and no number is written twice. A code added in C++ stays unknown to scripts until it
    // gets a line here.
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
    // OnMessage and UpdateApp use lambdas so that a script may leave the text out: value_or
    // replaces a missing value, and the C++ method never has to deal with an optional.
    // IsGovernmentPackage is static in C++, but scripts call it on the object, so its lambda
    // accepts the SDKHelper and ignores it. sdkParent is the same member function that Forward
    // calls, shown to scripts as a property.
    lua.Class<SDKHelper>("SDKHelper")
        .StaticProperty("instance", &SDKHelper::instance)
        .StaticProperty("showExitPanel", &SDKHelper::showExitPanel)
        .Property("sdkParent", &SDKHelper::sdkParent)
        .Method("OnMessage", [](SDKHelper& sdk, MaybeText message) { sdk.OnMessage(message.value_or("")); })
        .Method("UpdateApp", [](SDKHelper& sdk, MaybeText url) { sdk.UpdateApp(url.value_or("")); })
        .Method("IsGovernmentPackage", [](SDKHelper&) { return SDKHelper::IsGovernmentPackage(); })
        .Method<&SDKHelper::SetPhotoResult>("SetPhotoResult")
        .Method<&SDKHelper::SetUpdateLocationHandler>("SetUpdateLocationHandler")
        .Method<&SDKHelper::SetLoginHandler>("SetLoginHandler")
        .Method<&SDKHelper::SetBindRoleHandler>("SetBindRoleHandler")
        .Method<&SDKHelper::SetCheckBindRoleHandler>("SetCheckBindRoleHandler")
        .Method<&SDKHelper::SetMoblieHandler>("SetMoblieHandler")
        .Method<&SDKHelper::ShowLoginView>("ShowLoginView")
        .Method<&SDKHelper::AutoLogin>("AutoLogin")
        .Method<&SDKHelper::LogOut>("LogOut")
        .Method<&SDKHelper::LoginOut>("LoginOut")
        .Method<&SDKHelper::LoginFail>("LoginFail")
        .Method<&SDKHelper::DoExit>("DoExit")
        .Method<&SDKHelper::GetExitPanel>("GetExitPanel")
        .Method<&SDKHelper::Pay>("Pay")
        .Method<&SDKHelper::SwitchLogin>("SwitchLogin")
        .Method<&SDKHelper::SubmitExtraData>("SubmitExtraData")
        .Method<&SDKHelper::GetTpUid>("GetTpUid")
        .Method<&SDKHelper::GetPackageVersion>("GetPackageVersion")
        .Method<&SDKHelper::GetDeviceId>("GetDeviceId")
        .Method<&SDKHelper::GetTextureByStr>("GetTextureByStr")
        .Method<&SDKHelper::GetCallStringMethodResult>("GetCallStringMethodResult")
        .Method<&SDKHelper::_PhotoResult>("_PhotoResult")
        .Method<&SDKHelper::_ChangeWifiStrength>("_ChangeWifiStrength")
        .Method<&SDKHelper::_ChangeElectricityStrength>("_ChangeElectricityStrength")
        .Method<&SDKHelper::_PaySuccess>("_PaySuccess")
        .Method<&SDKHelper::_SwitchAccount>("_SwitchAccount")
        .Method<&SDKHelper::_ExitNow>("_ExitNow");
}

void BindAdapter(Binder& lua) {
    // Registered without members: a script can hold the object that sdkParent returns, but calls
    // its operations through the SDKHelper methods below.
    lua.Class<SDKParent>("SDKParent");
    // In Lua these read as SDKHelper methods, yet the adapter does the work.
    // AdjustDownloadURLPanel is the exception, bound to SDKHelper itself. Another plain adapter
    // call takes one more Forward line; an operation that also needs the facade's state has to be
    // a member of SDKHelper, because Forward passes on nothing but the arguments.
    lua.Class<SDKHelper>("SDKHelper")
        .Method<&Forward<&SDKParent::openUrl>::Call>("openUrl")
        .Method<&Forward<&SDKParent::GetSDKVersionCode>::Call>("GetSDKVersionCode")
        .Method<&Forward<&SDKParent::GetSDKToken>::Call>("GetSDKToken")
        .Method<&Forward<&SDKParent::GetOpenId>::Call>("GetOpenId")
        .Method<&Forward<&SDKParent::GetSdkSign>::Call>("GetSdkSign")
        .Method<&Forward<&SDKParent::GetUserId>::Call>("GetUserId")
        .Method<&Forward<&SDKParent::GetUserName>::Call>("GetUserName")
        .Method<&Forward<&SDKParent::GetSDKChannelID>::Call>("GetSDKChannelID")
        .Method<&Forward<&SDKParent::GetAreaId>::Call>("GetAreaId")
        .Method<&Forward<&SDKParent::GetNetworkState>::Call>("GetNetworkState")
        .Method<&Forward<&SDKParent::GetLoginPos>::Call>("GetLoginPos")
        .Method<&Forward<&SDKParent::GetBtnView>::Call>("GetBtnView")
        .Method<&Forward<&SDKParent::GetLatitude>::Call>("GetLatitude")
        .Method<&Forward<&SDKParent::GetLongitude>::Call>("GetLongitude")
        .Method<&Forward<&SDKParent::GetLocationTime>::Call>("GetLocationTime")
        .Method<&Forward<&SDKParent::GetElectricityStrength>::Call>("GetElectricityStrength")
        .Method<&Forward<&SDKParent::GetWifiStrength>::Call>("GetWifiStrength")
        .Method<&Forward<&SDKParent::IsSupportSwitchLogin>::Call>("IsSupportSwitchLogin")
        .Method<&Forward<&SDKParent::PhoneElectricityIsCharged>::Call>("PhoneElectricityIsCharged")
        .Method<&Forward<&SDKParent::StartLocation>::Call>("StartLocation")
        .Method<&Forward<&SDKParent::hasSystemFeature>::Call>("hasSystemFeature")
        .Method<&Forward<&SDKParent::GetBatteryLevel>::Call>("GetBatteryLevel")
        .Method<&Forward<&SDKParent::GetSignalStrength>::Call>("GetSignalStrength")
        .Method<&Forward<&SDKParent::OnSignalStrengthsChanged>::Call>("OnSignalStrengthsChanged")
        .Method<&Forward<&SDKParent::callStringMethod>::Call>("callStringMethod")
        .Method<&Forward<&SDKParent::bingRole>::Call>("bingRole")
        .Method<&Forward<&SDKParent::CheckBingRole>::Call>("CheckBingRole")
        .Method<&Forward<&SDKParent::TakePhoto>::Call>("TakePhoto")
        .Method<&Forward<&SDKParent::OpenGallery>::Call>("OpenGallery")
        .Method<&Forward<&SDKParent::TakePhotoAndSave>::Call>("TakePhotoAndSave")
        .Method<&Forward<&SDKParent::CheckOpenUIQA>::Call>("CheckOpenUIQA")
        .Method<&Forward<&SDKParent::SetCurRoleInfo>::Call>("SetCurRoleInfo")
        .Method<&SDKHelper::AdjustDownloadURLPanel>("AdjustDownloadURLPanel")
        .Method<&Forward<&SDKParent::OpenSDKPanel>::Call>("OpenSDKPanel")
        .Method<&Forward<&SDKParent::ReqOpenExternalPermissions>::Call>("ReqOpenExternalPermissions");
}

void BindIosValues(Binder& lua) {
    using Ios = GetObjectC_UI;
    // Bound as static functions, so scripts can call them on the class without an SDKHelper
    // object.
    lua.Class<Ios>("GetObjectC_UI")
        .Static<&Ios::GetTexture2D>("GetTexture2D")
        .Static<&Ios::GetPayBGColorIndex>("GetPayBGColorIndex")
        .Static<&Ios::GetDisplayName>("GetDisplayName")
        .Static<&Ios::GetBundleVersion>("GetBundleVersion")
        .Static<&Ios::GetAdditionColor>("GetAdditionColor")
        .Static<&Ios::GetAppStorePayItemStr>("GetAppStorePayItemStr");
    // The same six functions appear again as SDKHelper methods, with lambdas that drop the object
    // they are given. Two change names on the way: GetAppName calls GetDisplayName, and
    // GetTexture2D_OCUIImage calls GetTexture2D. A changed signature in GetObjectC_UI therefore
    // has to suit both lists.
    lua.Class<SDKHelper>("SDKHelper")
        .Method("GetAppName", [](SDKHelper&) { return Ios::GetDisplayName(); })
        .Method("GetBundleVersion", [](SDKHelper&) { return Ios::GetBundleVersion(); })
        .Method("GetPayBGColorIndex", [](SDKHelper&) { return Ios::GetPayBGColorIndex(); })
        .Method("GetAdditionColor", [](SDKHelper&) { return Ios::GetAdditionColor(); })
        .Method("GetAppStorePayItemStr", [](SDKHelper&) { return Ios::GetAppStorePayItemStr(); })
        .Method("GetTexture2D_OCUIImage", [](SDKHelper&, Text name) { return Ios::GetTexture2D(name); });
}

void BindPhotos(Binder& lua) {
    // NotifyAndroidPicture accepts a second argument and ignores it, so scripts that pass a class
    // path and scripts that leave it out make the same C++ call. The path itself is required.
    lua.Class<PhotoUtil>("PhotoUtil")
        .Static<&PhotoUtil::SaveToPictures>("SaveToPictures")
        .Static("NotifyAndroidPicture",
                [](Text path, MaybeText /*classpath*/) { return PhotoUtil::NotifyAndroidPicture(path); })
        .Static<&PhotoUtil::CallActivityMethod>("CallActivityMethod");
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
