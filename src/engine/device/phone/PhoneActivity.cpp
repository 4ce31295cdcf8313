/*
 * Plays the publisher's SDK and the phone's services by filling the method table of
 * `DeviceObject`, one group of names at a time. Most queries read a setting on each call, so a
 * changed setting shows in the next answer. Requests such as a login or a payment decide their
 * outcome at once and report it through `Answer`, which sends a message to the game's callback
 * object. Until `initCallBackGameObject` has named that callback, the messages wait in `unsent_`.
 */
#include "engine/device/phone/PhoneActivity.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "engine/core/values/Json.h"
#include "engine/core/values/Text.h"
#include "engine/device/Device.h"
#include "engine/device/DeviceBridge.h"

namespace engine {
namespace {

using Text = const std::string&;

std::string NetworkState() {
    if (!Device::IsOnline()) return "notConnect";
    return Device::IsOnWifi() ? "wifi" : "4g";
}

std::string DeviceRecord() {
    // Doubled braces come out as single ones. The placeholders stand without quotes because
    // `JsonString` supplies them.
    return Format(R"({{"udid":{0},"device_model":{1},"os_ver":"13","group_id":2,"os_name":"android","mac_addr":{2}}})",
                  JsonString(Device::Id()), JsonString(Device::Model()), JsonString("02:00:00:00:00:01"));
}

bool HasFeature(Text feature) {
    const std::string features = Settings::Text("phoneFeatures", "android.hardware.camera,android.hardware.wifi");
    // Compares whole entries: with the default list "android.hardware.camera" is found, but
    // "android.hardware" is not.
    return std::ranges::count(Split(features, ','), std::string_view(feature)) > 0;
}

std::string AnswerQuery(Text /*className*/, Text method, Text /*json*/) {
    // A method "abc" is answered from the setting "phoneAnswer.abc". Without that setting the
    // reply says "exits": "false" and has no result, which lets a caller tell an unknown method
    // from an empty answer.
    const std::string setting = "phoneAnswer." + method;
    if (!Settings::Has(setting)) return JsonObject({{"exits", "false"}});
    return JsonObject({{"exits", "true"}, {"result", Settings::Text(setting)}});
}

/// The pictures that the device side holds are the package's streaming files.
std::string PictureBytes(Text name) {
    if (name.empty()) return {};
    const std::filesystem::path file = JoinInside(Platform::StreamingFolder(), name);
    // A missing picture gives empty bytes rather than an error, just as an empty name does.
    return IsFile(file) ? ReadFile(file) : "";
}

void StartActivity(const DeviceHandle& argument) {
    // The cast gives null both for a null handle and for an object that is no `Intent`, so one
    // check covers the two.
    const auto* intent = dynamic_cast<const Intent*>(argument.get());
    if (!intent || !intent->activityClass) throw DeviceError("startActivity needs an intent that names an activity");
    // The started activity gets the whole intent, since it reads its extras from there.
    intent->activityClass->Call("onCreate", {argument});
}

}  // namespace

PhoneActivity::PhoneActivity() : DeviceObject("com.calder.wrex.MainActivity") {
    DefineMessages();
    DefineAccount();
    DefinePlayerRequests();
    DefineLocation();
    DefineDeviceState();
    DefineServices();
    DefineCopying();
}

std::string PhoneActivity::PackageVersion() {
    return Settings::Text("phonePackageVersion", "1.0.0");
}

void PhoneActivity::DefineMessages() {
    Define("InitSdk", [] { Log::Plain("Phone: the SDK is ready"); });
    Define("initCallBackGameObject", [this](Text object, Text method) {
        // The callback is set before the waiting messages are sent, or `Answer` would only queue
        // them again.
        callbackObject_ = object;
        callbackMethod_ = method;
        // The exchange empties `unsent_` before the loop. If the given method name is empty,
        // `Answer` can put the messages back without changing the list being walked.
        for (std::string& message : std::exchange(unsent_, {})) Answer(std::move(message));
    });
}

void PhoneActivity::DefineAccount() {
    Define("login", [this] { LogIn(); });
    // A second overload, chosen when a flag is passed; the flag makes no difference here.
    Define("login", [this](bool /*needInputPassword*/) { LogIn(); });
    Define("logout", [this] {
        // The state changes at once but the message comes a frame later, so the account queries
        // already answer empty when the game hears of the logout.
        loggedIn_ = false;
        Answer("loginOut");
    });
    // Ends the session but does not log in again; that takes another call of "login".
    Define("switchLogin", [this] {
        loggedIn_ = false;
        Answer("onSwitchAccount");
    });
    // These five depend on the login, while the plain queries below answer at any time.
    DefineTextWhile(loggedIn_, "GetUserId", "phoneUserId", "10001");
    DefineTextWhile(loggedIn_, "GetUserName", "phoneUserName", "player");
    DefineTextWhile(loggedIn_, "GetOpenId", "phoneOpenId", "open-10001");
    DefineTextWhile(loggedIn_, "GetSDKToken", "phoneToken", "simulated-token");
    DefineTextWhile(loggedIn_, "GetSdkSign", "phoneSign", "simulated-sign");
    DefineText("GetSDKVersionCode", "phoneSdkVersion", "1");
    DefineText("GetAreaId", "phoneAreaId", "1");
    DefineText("GetLoginPos", "phoneLoginPosition", "1");
    DefineText("GetBtnView", "phoneButtonView", "1");
    DefineInteger("GetTpUid", "phoneTpUid", 0);
    DefineInteger("GetChannelId", "phoneChannelId", 1);
    DefineInteger("IsSupportSwitchLogin", "phoneSwitchLogin", 1);
    DefineFlag("CheckOpenUIQA", "phoneHelpDesk", false);
}

void PhoneActivity::DefinePlayerRequests() {
    // The order's content is ignored; the setting alone decides between success and failure.
    Define("Pay", [this](Text /*order*/) { Answer(Settings::Flag("phonePays", true) ? "paySuccess" : "payFail"); });
    Define("bingRole", [this](Text /*role*/, Text /*level*/, Text /*server*/, Text /*custom*/) {
        Answer(Settings::Flag("phoneRoleBound", false) ? "roleHasBinded" : "bindSuccess");
    });
    Define("CheckBingRole", [this](Text /*role*/, Text /*level*/, Text /*server*/, Text /*custom*/) {
        Answer(Settings::Flag("phoneBindingValid", true) ? "bindValid" : "bindInvalid");
    });
    // The second argument must arrive as an `int`. A number passed as text matches no overload,
    // and the call throws.
    Define("SubmitExtraData", [](Text /*data*/, int type) { Log::Plain("Phone: role data of type {0}", type); });
    Define("SetCurRoleInfo", [](Text /*serverId*/, Text server, Text /*roleId*/, Text role, Text level) {
        Log::Plain("Phone: {0}, level {1}, plays on {2}", role, level, server);
    });
    Define("OpenSDKPanel", [] { Log::Plain("Phone: shows the SDK's panel"); });

    DefineFlag("IsGamePopExitPanel", "phoneAsksBeforeExit", true);
    Define("exit", [this] {
        // A refused exit sends no message at all, so the game must not wait for one.
        if (!Settings::Flag("phoneExits", true)) return;
        Answer("doExit");
        // Posted after the message and run in the same order, so the game receives "doExit" before
        // the application quits.
        DeviceBridge::Post([] { Application::Quit(); });
    });
}

void PhoneActivity::DefineLocation() {
    Define("startLocation", [this] {
        // A refusal is told by the answer alone, without a message. It leaves a position found
        // earlier in place.
        if (!Settings::Flag("phoneLocates", true)) return false;
        located_ = true;
        // Seconds since 1970, as text. The time is set before the message goes out, so it is there
        // when the game reacts.
        locationTime_ = std::to_string(std::time(nullptr));
        Answer("updateLocation");
        return true;
    });
    DefineTextWhile(located_, "GetLatitude", "phoneLatitude", "21.0285");
    DefineTextWhile(located_, "GetLongitude", "phoneLongitude", "105.8542");
    // Empty until a location has been found.
    Define("GetLocationTime", [this] { return locationTime_; });
}

void PhoneActivity::DefineDeviceState() {
    Define("GetPackageVersion", &PackageVersion);
    Define("GetDeviceId", &Device::Id);
    Define("GetDevicesInfo", &DeviceRecord);
    Define("GetNetworkState", &NetworkState);
    Define("hasSystemFeature", &HasFeature);
    DefineInteger("GetWifiStrength", "phoneWifiStrength", 4);
    // Shares its setting with the battery file that is written when the phone is made. This answer
    // follows later changes of the setting; the file does not.
    DefineInteger("GetElectricityStrength", "phoneBattery", 100);
    DefineFlag("PhoneElectricityIsCharged", "phoneCharging", false);
}

void PhoneActivity::DefineServices() {
    Define("callStringMethod", &AnswerQuery);
    Define("GetTextureByStr", &PictureBytes);
    Define("startActivity", &StartActivity);
    Define("openUrl", [](Text url) { Device::OpenUrl(url); });
    Define("setSceneBrightness", [](int brightness) { Log::Plain("Phone: brightness {0}", brightness); });
    Define("notifyPicturePath", [](Text path) { Log::Plain("Phone: the gallery shows {0}", path); });
    Define("ReqOpenExternalPermissions", [] { Log::Plain("Phone: asks for the use of external storage"); });
}

void PhoneActivity::DefineCopying() {
    // Both requests use the same job, so an unpacking started during a copy stops that copy.
    // "GetCopyStatus" and "GetCopyNum" tell of the latest one only.
    Define("StartCopy", [this](Text from, Text to) { copyJob_.StartCopy(from, to); });
    Define("StartUnzip", [this](Text from, Text to) { copyJob_.StartUnzip(from, to); });
    Define("GetCopyStatus", [this] { return copyJob_.Status(); });
    Define("GetCopyNum", [this] { return copyJob_.FilesDone(); });
}

void PhoneActivity::DefineText(std::string method, std::string_view setting, std::string_view fallback) {
    // The lambda keeps views, not copies, of the setting's name and the fallback. Callers must
    // pass text that lives as long as the activity, such as literals.
    Define(std::move(method), [=] { return Settings::Text(setting, fallback); });
}

void PhoneActivity::DefineInteger(std::string method, std::string_view setting, int fallback) {
    Define(std::move(method), [=] { return Settings::Integer(setting, fallback); });
}

void PhoneActivity::DefineFlag(std::string method, std::string_view setting, bool fallback) {
    Define(std::move(method), [=] { return Settings::Flag(setting, fallback); });
}

void PhoneActivity::DefineTextWhile(const bool& condition, std::string method, std::string_view setting,
                                    std::string_view fallback) {
    // The condition is captured by reference, so each call sees the flag as it is then; a copy
    // would stay at its first value, false. The flag must therefore be a field of this object or
    // live as long.
    Define(std::move(method), [=, &condition] { return condition ? Settings::Text(setting, fallback) : ""; });
}

void PhoneActivity::LogIn() {
    // Set before the answer, so the user's data can be read as soon as "loginSuccess" arrives. A
    // failed attempt also ends an earlier session.
    loggedIn_ = Settings::Flag("phoneLogsIn", true);
    Answer(loggedIn_ ? "loginSuccess" : "loginFail");
}

void PhoneActivity::Answer(std::string message) {
    // An empty method name means that no callback has been named yet. Messages are kept in order
    // of arrival.
    if (callbackMethod_.empty()) {
        unsent_.push_back(std::move(message));
        return;
    }
    DeviceBridge::Send(callbackObject_, callbackMethod_, std::move(message));
}

}  // namespace engine
