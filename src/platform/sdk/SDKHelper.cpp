/*
 * Carries requests from the game to the channel adapter and answers from the device side back to
 * the scripts. A request stores its callbacks, if it has any, and calls the adapter; the answer
 * comes later, or even within the same call, as a message whose name selects the callback to run.
 * The adapter is made once, by whichever comes first of the first frame and the first use. On
 * Android a timer also polls the back key and starts the exit.
 */
#include "platform/sdk/SDKHelper.h"

#include <map>
#include <utility>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/frame/Input.h"
#include "engine/core/values/Text.h"
#include "engine/device/Device.h"
#include "engine/graphics/materials/Texture.h"
#include "net/MsgPackSerializeHelp.h"
#include "net/tcp/TcpGameClientForLua.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "platform/sdk/SDKFactory.h"
#include "update/downloads/AdjustDownloadURL.h"

namespace orvane {
namespace {

using engine::Log;

constexpr int kSwitchAccountCommand = 263;

// Lets an adapter be chosen before a configuration exists. `IsGovernmentPackage` tests for the
// configuration itself, since this fallback would make it answer false.
PlatformDataEnum Edition() {
    return GameConfig::instance() ? GameConfig::instance()->platformTag : PlatformDataEnum::dorvTest;
}

}  // namespace

// A request may come before the first frame. `OnFirstFrame` then finds the adapter in place and
// does not add a second one to the object.
SDKParent& SDKHelper::sdkParent() {
    if (!sdkParent_) {
        Engine::DebugGameFlow("sdkParent get");
        CreateAdapter();
    }
    return *sdkParent_;
}

void SDKHelper::OnMessage(std::string_view message) {
    // Built at the first message and shared afterwards. The keys are views of string literals,
    // which live for the whole run, and each action takes the facade as its argument, so nothing
    // here holds on to one instance.
    static const std::map<std::string_view, std::function<void(SDKHelper&)>> actions{
        {MSG_LOGIN_SUCCESS, &SDKHelper::_LoginSuccess},
        {MSG_LOGIN_FAIL, &SDKHelper::_LoginFail},
        {MSG_PAY_SUCCESS, &SDKHelper::_PaySuccess},
        {MSG_PAY_FAIL, [](SDKHelper& sdk) { sdk.payFail_.Call(); }},
        {MSG_SWITCH_ACCOUNT, &SDKHelper::_SwitchAccount},
        {MSG_Exit, &SDKHelper::_ExitNow},
        {MSG_UPDATE_LOCATION, &SDKHelper::_UpdateLocation},
        {MSG_Change_wifiStrength, &SDKHelper::_ChangeWifiStrength},
        {MSG_Change_electricityStrength, &SDKHelper::_ChangeElectricityStrength},
        {MSG_bindSuccess, &SDKHelper::_BingRoleSucEvent},
        {MSG_roleHasBinded, &SDKHelper::_BingRoleHasEvent},
        {MSG_bindValid, &SDKHelper::_CheckBingRoleValidEvent},
        {MSG_bindInvalid, &SDKHelper::_CheckBingRoleInValidEvent},
        // The device side sends these, and the game has no use for them.
        {MSG_LOGIN_OUT, [](SDKHelper&) {}},
        {MSG_IS_CHECKESERVER, [](SDKHelper&) {}},
        {MSG_NOT_CHECKESERVER, [](SDKHelper&) {}},
    };

    Log::Plain("SDKHelper:OnMessage() message:{0}", message);
    if (message.empty()) return;
    const std::vector<std::string_view> pieces = engine::Split(message, "::");
    // Handled apart from the table because its action needs the argument: "photoResult::/a/b.png"
    // passes on "/a/b.png". For the names in the table, whatever follows "::" is dropped.
    if (pieces[0] == MSG_PHOTO_RESULT) {
        return pieces.size() > 1 ? _PhotoResult(pieces[1]) : Log::Warning("The message photoResult names no file");
    }
    const auto action = actions.find(pieces[0]);
    action != actions.end() ? action->second(*this) : Log::Plain(pieces[0]);
}

// Only `OnMessage` goes through the table of names; a change of signal goes straight to the
// adapter. False means that the method is none of these three.
bool SDKHelper::Receive(std::string_view method, const std::string& argument) {
    if (method == "OnMessage") {
        OnMessage(argument);
    } else if (method == "OnSignalStrengthsChanged") {
        sdkParent().OnSignalStrengthsChanged(argument);
    } else if (method == "InitLogStatus") {
        InitLogStatus();
    } else {
        return false;
    }
    return true;
}

// Both callbacks are replaced together, so an empty one removes its predecessor. The other setters
// for pairs work the same way.
void SDKHelper::SetLoginHandler(Callback success, Callback failure) {
    Log::Plain("SDKHelper:SetLoginHandler()");
    loginSuccess_ = std::move(success);
    loginFail_ = std::move(failure);
}

void SDKHelper::SetBindRoleHandler(Callback bound, Callback alreadyBound) {
    bindRoleSuccess_ = std::move(bound);
    bindRoleHas_ = std::move(alreadyBound);
}

void SDKHelper::SetCheckBindRoleHandler(Callback valid, Callback invalid) {
    checkBindRoleValid_ = std::move(valid);
    checkBindRoleInvalid_ = std::move(invalid);
}

void SDKHelper::SetMoblieHandler(Callback electricityChanged, Callback wifiChanged) {
    changeElectricityStrength_ = std::move(electricityChanged);
    changeWifiStrength_ = std::move(wifiChanged);
}

void SDKHelper::AdjustDownloadURLPanel(bool needShow) {
    try {
        // Only a request to show creates the panel. Hiding disables one that exists, and does
        // nothing when there is none.
        if (needShow) Owner().GetOrAdd<AdjustDownloadURL>();
        if (auto* panel = Owner().Get<AdjustDownloadURL>()) panel->SetEnabled(needShow);
    } catch (const std::exception& error) {
        engine::Log::Error("AdjustDownloadURLPanel ERROR!!! needShow={0} ; msg = {1}", needShow, error.what());
    }
}

void SDKHelper::ShowLoginView() {
    Log::Plain("SDKHelper:ShowLoginView()");
    sdkParent().ShowLoginView();
}

void SDKHelper::AutoLogin(bool needInputPassword) {
    Log::Plain("SDKHelper:AutoLogin()");
    sdkParent().AutoLogin(needInputPassword);
}

void SDKHelper::LogOut() {
    Log::Plain("SDKHelper:LogOut()");
    sdkParent().LoginOut();
}

void SDKHelper::LoginOut() {
    Log::Plain("SDKHelper:LoginOut()");
    sdkParent().LoginOut();
}

void SDKHelper::_LogOutCallback() {
    Log::Plain("SDKHelper:_LogOutCallback()");
    sdkParent().LogOutCallback();
}

// `SDKParent::AutoLogin` ends here, so without a channel an automatic login runs the failure
// callback before `AutoLogin` returns.
void SDKHelper::LoginFail() {
    Log::Plain("SDKHelper:LoginFail()");
    _LoginFail();
}

void SDKHelper::SwitchLogin(Callback switched) {
    // Stored before the request, since the base adapter answers within `SwitchAccount`. Set
    // afterwards, the callback would miss that answer and wait for some later switch.
    switchAccount_ = std::move(switched);
    sdkParent().SwitchAccount();
}

void SDKHelper::Pay(Text payData, Callback success, Callback failure) {
    // The callbacks must be in place before the adapter is asked: the base adapter's `Pay` sends
    // its message before it returns, and `_PaySuccess` would otherwise run the callback of an
    // earlier payment.
    paySuccess_ = std::move(success);
    payFail_ = std::move(failure);
    sdkParent().Pay(payData);
}

void SDKHelper::DoExit() {
    Log::Plain("SDKHelper:DoExit()");
    sdkParent().DoExit();
}

void SDKHelper::GetExitPanel() {
    Log::Plain("SDKHelper:GetExitPanel()");
    sdkParent().GetExitPanel();
}

void SDKHelper::UpdateApp(Text url) {
    if (!url.empty()) sdkParent().UpdateApp(url);
}

engine::Ref<engine::Texture> SDKHelper::GetTextureByStr(Text name) {
    if (!sdkParent_) Log::Plain("SDKHelper:GetTextureByStr() _sdkParent:{0}", engine::NameOf(Edition()));
    const std::string bytes = sdkParent().GetTextureByStr(name);
    Log::Plain("SDKHelper:GetTextureByStr() bytes.Length:{0}", bytes.size());
    Log::Plain("SDKHelper:GetTextureByStr()  str:{0}", name);
    // No bytes means no picture, as with the base adapter, so there is nothing to decode.
    if (bytes.empty()) return nullptr;
    return engine::MakeAsset<engine::Texture>(engine::Image::Decode(bytes));
}

std::string SDKHelper::GetCallStringMethodResult(Text className, Text methodName, Text json) {
    const auto reply = engine::Data::Parse(sdkParent().callStringMethod(className, methodName, json),
                                           "the device's reply to " + methodName);
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : reply.Members()) texts[key] = value.As<std::string>();
    // {"exits":"true","result":"1"} gives "1". The base adapter's reply has no "exits"; the lookup
    // then yields an empty text, which differs from "true", and the answer is empty.
    return texts["exits"] == "true" ? texts["result"] : "";  // the device side spells it so
}

bool SDKHelper::IsGovernmentPackage() {
    return !GameConfig::instance() || Edition() == PlatformDataEnum::Government;
}

// Ends at the next frame, whether or not the player has answered by then; the result of the
// request is not reported.
engine::Routine SDKHelper::OpenCameraPermission() {
    engine::Device::RequestCameraPermission();
    co_await engine::NextFrame();
}

void SDKHelper::InitLogStatus() {
    if (GameConfig::instance()->useLog) return;
    const auto isOn = [this](Text method) {
        return GetCallStringMethodResult("com.calder.wrex.MainActivity", method, "") == "true";
    };
    // Both questions come before either setting, so a reply that throws leaves both logs as they
    // were. An empty answer, such as the base adapter leads to, counts as off.
    const bool luaLog = isOn("GetLuaLogStatus");
    const bool nativeLog = isOn("GetNativeLogStatus");
    GameConfig::instance()->SetLuaLog(luaLog);
    GameConfig::instance()->SetNativeLog(nativeLog);
}

void SDKHelper::_PhotoResult(std::string_view fileName) {
    Log::Plain("_PhotoResult _msgPhotoResult={0}", photoResult_ ? "function" : "");
    if (!photoResult_) return;
    Log::Plain("_PhotoResult fileName={0}", fileName);
    photoResult_.Call(fileName);
}

void SDKHelper::_LoginSuccess() {
    Log::Plain("SDKHelper:_LoginSuccess()");
    DataAnalysisToSDK::Report(DataAnalysisToSDK::DataType_SDKLoginSuccess);
    loginSuccess_.Call();
}

void SDKHelper::_LoginFail() {
    Log::Plain("SDKHelper:_LoginFail()");
    loginFail_.Call();
}

void SDKHelper::_PaySuccess() {
    Log::Plain("SDKHelper:_PaySuccess()");
    paySuccess_.Call();
}

void SDKHelper::_SwitchAccount() {
    // Taken before the call, which may ask for the next switch.
    if (const Callback switched = std::exchange(switchAccount_, nullptr)) {
        switched.Call();
    } else if (TcpGameClientForLua::IsConnected()) {
        TcpGameClientForLua::SendMessage(kSwitchAccountCommand, MsgPackSerializeHelp::Serialize(MsgPackMap{{"t", 0}}));
    } else {
        TcpGameClientForLua::Close();
        Engine::instance()->ReStartGame();
    }
}

void SDKHelper::_ExitNow() {
    Log::Plain("SDKHelper:_ExitNow()");
    Engine::instance()->DestroyLua();
}

void SDKHelper::OnCreate() {
    // A second copy destroys itself and leaves `instance_` pointing to the first.
    if (instance_) return Destroy();
    instance_ = this;
    Owner().KeepAcrossLevels();
    Log::Plain("SDKHelper:OnCreate()");
}

void SDKHelper::OnFirstFrame() {
    // Keeps a rejected copy from making an adapter or watching the back key, should it still reach
    // its first frame.
    if (instance_.Get() != this) return;
    if (!sdkParent_) {
        Log::Plain("SDKHelper:OnFirstFrame() platformTag:{0}", engine::NameOf(Edition()));
        CreateAdapter();
    }
    if (engine::Platform::Kind() != engine::PlatformKind::Android) return;
    // The handler captures `this`, so `OnDestroy` resets the timer and with it the handler.
    backKeyTimer_.emplace(0, 0).timerHandler = [this](float) { OnTimeUpdate(); };
}

// The adapter sits on the facade's own object, which `OnCreate` keeps across levels.
void SDKHelper::CreateAdapter() {
    sdkParent_ = SDKFactory::CreateSDKHelp(Edition(), Owner());
}

void SDKHelper::OnTimeUpdate() {
    if (!engine::Input::WasPressed(engine::Key::Escape)) return;
    // The back key arrives as Escape. `GetExitPanel` toggles in the base adapter, so a second
    // press takes the question away again; an adapter that answers false goes straight to its own
    // exit.
    sdkParent().IsGamePopExitPanel() ? GetExitPanel() : DoExit();
}

}  // namespace orvane
