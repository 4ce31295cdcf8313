#pragma once

#include <string>

#include "platform/sdk/AndriodSDKParent.h"

// The adapters of the publishing channels. `SDKFactory` tells which are in use.

namespace orvane {

/// Where there is no device side.
class DorvSDKHelper final : public SDKParent {};

/// The base of the iOS adapters. So far the defaults serve them.
class IOSSDKParent : public SDKParent {};
class VNZWIOSHelper final : public IOSSDKParent {};
class PelluIOSHelper final : public IOSSDKParent {};

class UmbelIOSHelper final : public IOSSDKParent {
public:
    void AutoLogin(bool /*needInputPassword*/) override {}
};

/// What the activities of all Android channels have in common: an account, payment, and an exit question of their own.
class AndroidChannel : public AndriodSDKParent {
public:
    void AutoLogin(bool /*needInputPassword*/) override { Call("login"); }
    void LoginOut() override { Call("logout"); }
    int IsSupportSwitchLogin() override { return Call<int>("IsSupportSwitchLogin"); }
    void SwitchAccount() override { Call("switchLogin"); }
    std::string GetSDKVersionCode() override { return Call<std::string>("GetSDKVersionCode"); }
    std::string GetSDKToken() override { return Call<std::string>("GetSDKToken"); }
    std::string GetUserId() override { return Call<std::string>("GetUserId"); }
    std::string GetUserName() override { return Call<std::string>("GetUserName"); }
    void Pay(Text payData) override { Call("Pay", {payData}); }
    void SubmitExtraData(Text data, int type) override { Call("SubmitExtraData", {data, type}); }
    void GetExitPanel() override { DoExit(); }
};

class UmbelSDKHelper final : public AndroidChannel {};

/// A channel whose logins are signed, and whose activity watches the battery and the Wi-Fi signal.
class SignedChannel : public AndroidChannel {
public:
    std::string GetOpenId() override { return Call<std::string>("GetOpenId"); }
    std::string GetSdkSign() override { return Call<std::string>("GetSdkSign"); }
    int GetElectricityStrength() override { return Call<int>("GetElectricityStrength"); }
    int GetWifiStrength() override { return Call<int>("GetWifiStrength"); }
};

class OstraSDKHelper final : public SignedChannel {
public:
    void openUrl(Text url) override { Call("openUrl", {url}); }
    bool PhoneElectricityIsCharged() override { return Call<bool>("PhoneElectricityIsCharged"); }
    std::string GetNetworkState() override { return Call<std::string>("GetNetworkState"); }
};

/// A channel that also binds roles to its accounts.
class BindingChannel : public SignedChannel {
public:
    std::string GetAreaId() override { return Call<std::string>("GetAreaId"); }
    int GetTpUid() override { return Call<int>("GetTpUid"); }
    void bingRole(Text roleName, Text roleLevel, Text serverId, Text customInfo) override;
    void CheckBingRole(Text roleName, Text roleLevel, Text serverId, Text customInfo) override;
};

class PelluSDKHelper final : public BindingChannel {};

class DEZUAndSDKHelper final : public BindingChannel {
public:
    void AutoLogin(bool needInputPassword) override { Call("login", {needInputPassword}); }
    /// This channel learns of the role through `SetCurRoleInfo`.
    void SubmitExtraData(Text /*data*/, int /*type*/) override {}
    void SetCurRoleInfo(Text serverId, Text serverName, Text roleId, Text roleName, Text roleLevel) override;
    bool CheckOpenUIQA() override { return Call<bool>("CheckOpenUIQA"); }
    void OpenSDKPanel() override { Call("OpenSDKPanel"); }
    /// The activity's, or the engine's when that is empty.
    std::string GetDeviceId() override;
    std::string GetPackageVersion() override { return Call<std::string>("GetPackageVersion"); }
    void ReqOpenExternalPermissions() override { Call("ReqOpenExternalPermissions"); }
};

}  // namespace orvane
