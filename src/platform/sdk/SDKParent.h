#pragma once

#include <string>
#include <string_view>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/SceneObject.h"

namespace orvane {

/// The base of the channel adapters, which turn the requests of `SDKHelper` into calls of the device side. Its defaults
/// let the game run without any: a login fails, and an account switch and **a payment succeed at once, unpaid**, so a
/// server must never take the client's word for a payment. What the device side throws reaches the caller.
/// Main thread only.
class SDKParent : public engine::Component {
public:
    using Text = const std::string&;

    // The device side's messages that an adapter may send itself.
    static constexpr std::string_view MSG_LOGIN_SUCCESS = "loginSuccess";
    static constexpr std::string_view MSG_LOGIN_FAIL = "loginFail";
    static constexpr std::string_view MSG_PAY_SUCCESS = "paySuccess";
    static constexpr std::string_view MSG_PAY_FAIL = "payFail";
    static constexpr std::string_view MSG_BIND_SUCCESS = "bindSuccess";
    static constexpr std::string_view MSG_GET_DEVEICES_INFO_FINISH = "MSG_GET_DEVEICES_INFO_FINISH";

    // What `GetNetworkState` may answer.
    static constexpr std::string_view NETWORN_NONE = "notConnect";
    static constexpr std::string_view NETWORN_UNKNOW = "unknow";
    static constexpr std::string_view NETWORN_WIFI = "wifi";
    static constexpr std::string_view NETWORN_2G = "2g";
    static constexpr std::string_view NETWORN_3G = "3g";
    static constexpr std::string_view NETWORN_4G = "4g";
    static constexpr std::string_view NETWORN_MOBILE = "mobile";

    /// Runs at the first frame, with the name of the object that takes the device side's messages.
    virtual void Init(Text /*callBackObjectName*/) {}

    // The account.
    virtual void ShowLoginView() {}
    virtual void AutoLogin(bool needInputPassword);
    virtual void LoginOut() {}
    virtual void LogOutCallback() {}
    virtual int IsSupportSwitchLogin() { return 1; }
    virtual void SwitchAccount();
    virtual std::string GetSDKVersionCode() { return {}; }
    virtual std::string GetSDKToken() { return {}; }
    virtual std::string GetUserId() { return "0"; }
    virtual std::string GetUserName() { return {}; }
    virtual std::string GetOpenId() { return {}; }
    virtual std::string GetSdkSign() { return {}; }
    virtual std::string GetAreaId() { return {}; }
    virtual int GetTpUid() { return 0; }
    virtual std::string GetSDKChannelID() { return {}; }
    virtual std::string GetLoginPos() { return "1"; }
    virtual std::string GetBtnView() { return "1"; }

    // The player's role.
    virtual void Pay(Text payData);
    virtual void SubmitExtraData(Text /*data*/, int /*type*/) {}
    virtual void bingRole(Text /*roleName*/, Text /*roleLevel*/, Text /*serverId*/, Text /*customInfo*/) {}
    virtual void CheckBingRole(Text /*roleName*/, Text /*roleLevel*/, Text /*serverId*/, Text /*customInfo*/) {}
    virtual void SetCurRoleInfo(Text serverId, Text serverName, Text roleId, Text roleName, Text roleLevel);
    virtual bool CheckOpenUIQA() { return false; }
    virtual void OpenSDKPanel() {}

    // Leaving.
    virtual void DoExit();
    /// Whether the back key asks first, through `GetExitPanel`.
    virtual bool IsGamePopExitPanel() { return true; }
    /// Shows the game's own exit question, or takes it away again.
    virtual void GetExitPanel();
    virtual void openUrl(Text /*url*/) {}
    virtual void UpdateApp(Text url);

    // The device.
    virtual std::string GetDeviceId();
    virtual std::string GetPackageVersion() { return "0"; }
    virtual int GetElectricityStrength() { return 100; }
    virtual bool PhoneElectricityIsCharged() { return false; }
    /// In percent; -1 when it is not known, as is the signal.
    virtual float GetBatteryLevel() { return -1; }
    virtual int GetWifiStrength() { return 4; }
    virtual std::string GetNetworkState() { return std::string(NETWORN_WIFI); }
    virtual float GetSignalStrength() { return -1; }
    virtual void OnSignalStrengthsChanged(Text /*strength*/) {}
    virtual bool hasSystemFeature(Text /*feature*/) { return false; }
    virtual void ReqOpenExternalPermissions() {}
    /// A JSON object of texts; see `SDKHelper::GetCallStringMethodResult`.
    virtual std::string callStringMethod(Text className, Text methodName, Text json);
    /// The bytes of a picture file.
    virtual std::string GetTextureByStr(Text name);

    // Location and photos.
    virtual bool StartLocation() { return false; }
    virtual std::string GetLatitude() { return {}; }
    virtual std::string GetLongitude() { return {}; }
    virtual std::string GetLocationTime() { return {}; }
    virtual void TakePhoto() {}
    virtual void OpenGallery() {}
    virtual void TakePhotoAndSave() {}

protected:
    /// Hands the facade a message, as the device side would.
    static void _OnMessage(std::string_view message);

private:
    void OnCreate() override { Owner().KeepAcrossLevels(); }
    void OnFirstFrame() override { _InitPlatform(); }
    void _InitPlatform() { Init(Name()); }

    engine::Ref<engine::SceneObject> exitPanel_;
};

}  // namespace orvane
