#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/ticks/Timer.h"
#include "engine/core/objects/Component.h"
#include "engine/script/ScriptFunction.h"
#include "platform/sdk/SDKParent.h"

namespace engine {
class Texture;
}

namespace orvane {

/// The one facade between the game and the publisher's SDK. Requests go to its channel adapter (see `SDKParent`), which
/// it makes at its first frame or on first use; the device side answers through `OnMessage`, which calls what the
/// scripts have registered. On Android it also watches the back key. `Engine` adds it to its own object.
/// Main thread only.
class SDKHelper final : public engine::Component {
public:
    using Text = SDKParent::Text;
    using Callback = engine::ScriptFunction;

    // The names of the device side's messages.
    static constexpr std::string_view MSG_PHOTO_RESULT = "photoResult";
    static constexpr std::string_view MSG_UPDATE_LOCATION = "updateLocation";
    static constexpr std::string_view MSG_IS_CHECKESERVER = "isCheckServer";
    static constexpr std::string_view MSG_NOT_CHECKESERVER = "notCheckServer";
    static constexpr std::string_view MSG_LOGIN_SUCCESS = SDKParent::MSG_LOGIN_SUCCESS;
    static constexpr std::string_view MSG_LOGIN_FAIL = SDKParent::MSG_LOGIN_FAIL;
    static constexpr std::string_view MSG_LOGIN_OUT = "loginOut";
    static constexpr std::string_view MSG_Exit = "doExit";
    static constexpr std::string_view MSG_PAY_SUCCESS = SDKParent::MSG_PAY_SUCCESS;
    static constexpr std::string_view MSG_PAY_FAIL = SDKParent::MSG_PAY_FAIL;
    static constexpr std::string_view MSG_SWITCH_ACCOUNT = "onSwitchAccount";
    static constexpr std::string_view MSG_Change_electricityStrength = "electricityChangeStrength";
    static constexpr std::string_view MSG_Change_wifiStrength = "wifiChangeStrength";
    static constexpr std::string_view MSG_bindSuccess = SDKParent::MSG_BIND_SUCCESS;
    static constexpr std::string_view MSG_roleHasBinded = "roleHasBinded";
    static constexpr std::string_view MSG_bindInvalid = "bindInvalid";
    static constexpr std::string_view MSG_bindValid = "bindValid";

    // The kinds of role data for `SubmitExtraData`.
    static constexpr int TYPE_SELECT_SERVER = 1;
    static constexpr int TYPE_CREATE_ROLE = 2;
    static constexpr int TYPE_ENTER_GAME = 3;
    static constexpr int TYPE_LEVEL_UP = 4;
    static constexpr int TYPE_EXIT_GAME = 5;

    /// True while the game's own exit question is shown.
    static inline bool showExitPanel = false;

    static const engine::Ref<SDKHelper>& instance() { return instance_; }
    SDKParent& sdkParent();

    /// Takes a message of the device side: a name, and perhaps "::" and an argument. An unknown name is only logged.
    void OnMessage(std::string_view message);
    bool Receive(std::string_view method, const std::string& argument) override;

    // A callback stays until it is replaced, or the scripts restart.
    /// The callback takes the picture file's path.
    void SetPhotoResult(Callback result) { photoResult_ = std::move(result); }
    void SetUpdateLocationHandler(Callback updated) { updateLocation_ = std::move(updated); }
    void SetLoginHandler(Callback success, Callback failure);
    void SetBindRoleHandler(Callback bound, Callback alreadyBound);
    void SetCheckBindRoleHandler(Callback valid, Callback invalid);
    void SetMoblieHandler(Callback electricityChanged, Callback wifiChanged);

    /// Shows or hides the testers' panel of update addresses.
    void AdjustDownloadURLPanel(bool needShow);

    void ShowLoginView();
    void AutoLogin(bool needInputPassword);
    void LogOut();
    void LoginOut();
    void _LogOutCallback();
    /// Reports a failed login without asking the adapter.
    void LoginFail();
    /// The callback runs once. Without one, a switch tells the game server, or restarts the scripts when that is not
    /// connected.
    void SwitchLogin(Callback switched);
    void Pay(Text payData, Callback success, Callback failure);
    void DoExit();
    void GetExitPanel();
    /// An empty address does nothing.
    void UpdateApp(Text url);
    /// The scripts still call it, but no channel in use wants the data.
    void SubmitExtraData(Text /*data*/, int /*type*/) {}
    /// 0 while there is no adapter.
    int GetTpUid() { return sdkParent_ ? sdkParent_->GetTpUid() : 0; }
    std::string GetPackageVersion() { return sdkParent().GetPackageVersion(); }
    std::string GetDeviceId() { return sdkParent().GetDeviceId(); }
    /// A picture that the device side holds, or null.
    engine::Ref<engine::Texture> GetTextureByStr(Text name);

    /// Asks the device side a question by name, and answers the reply's "result" when its "exits" is "true", else the
    /// empty text. Throws when the reply is no JSON object of texts.
    std::string GetCallStringMethodResult(Text className, Text methodName, Text json);
    /// The same for a question to the iOS side.
    std::string AskIosSdk(Text methodName) { return GetCallStringMethodResult("IOSSDK", methodName, "{}"); }
    /// True also without a configuration.
    static bool IsGovernmentPackage();
    static engine::Routine OpenCameraPermission();
    /// Lets the device side switch the logs on.
    void InitLogStatus();

    // What the messages do. The scripts may call some of these themselves.
    void _PhotoResult(std::string_view fileName);
    void _UpdateLocation() { updateLocation_.Call(); }
    void _ChangeWifiStrength() { changeWifiStrength_.Call(); }
    void _ChangeElectricityStrength() { changeElectricityStrength_.Call(); }
    void _BingRoleSucEvent() { bindRoleSuccess_.Call(); }
    void _BingRoleHasEvent() { bindRoleHas_.Call(); }
    void _CheckBingRoleValidEvent() { checkBindRoleValid_.Call(); }
    void _CheckBingRoleInValidEvent() { checkBindRoleInvalid_.Call(); }
    void _LoginSuccess();
    void _LoginFail();
    void _PaySuccess();
    void _SwitchAccount();
    /// Ends the scripts; ending the app is left to the device side.
    void _ExitNow();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { backKeyTimer_.reset(); }

    void CreateAdapter();
    void OnTimeUpdate();

    static inline engine::Ref<SDKHelper> instance_;

    engine::Ref<SDKParent> sdkParent_;
    std::optional<Timer> backKeyTimer_;
    Callback photoResult_;
    Callback updateLocation_;
    Callback loginSuccess_;
    Callback loginFail_;
    Callback paySuccess_;
    Callback payFail_;
    Callback switchAccount_;
    Callback changeElectricityStrength_;
    Callback changeWifiStrength_;
    Callback bindRoleSuccess_;
    Callback bindRoleHas_;
    Callback checkBindRoleValid_;
    Callback checkBindRoleInvalid_;
};

}  // namespace orvane
