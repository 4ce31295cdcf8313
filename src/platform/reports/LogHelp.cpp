/*
 * Gathers the device's identity when the component is created and sends it as form fields with the
 * three install reports. `OnCreate` picks the platform's bridge, `InitDeviceInfo` copies the
 * channel and the parsed record into the public fields, and `CommonFields` reads those fields
 * afresh for each report. A report built before that carries the defaults and an empty `logSign`.
 * There are two signatures: `logSign`, made once from the device id, and the one
 * `SendMessageToPlatform` makes for each event.
 */
#include "platform/reports/LogHelp.h"

#include <array>
#include <ctime>
#include <utility>

#include "app/config/GameConfig.h"
#include "app/logging/Logger.h"
#include "engine/core/Platform.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Text.h"
#include "engine/device/Device.h"
#include "engine/web/Download.h"
#include "update/VersionMgr.h"
#include "util/Util.h"

namespace orvane {
namespace {

using engine::Data;
using engine::Device;
using engine::Form;
using engine::Platform;
using engine::PlatformKind;
using engine::Settings;

constexpr int kActivationEvent = 1001;
constexpr int kUpdateEvent = 1002;
constexpr int kLoginViewEvent = 1008;

std::string EventName(int eventId) {
    constexpr std::array kNames{"gameActive",  "CheckUpdate", "Login",  "SelectServer",
                                "CreaterRole", "BeginNew",    "EndNew", "LoginView"};
    // The index is the distance from the first id: 1002 gives 1, "CheckUpdate", and 1008 gives 7,
    // "LoginView". The range test keeps other ids out of the table, so a new id needs both a name
    // and a higher upper bound.
    return eventId >= kActivationEvent && eventId <= kLoginViewEvent ? kNames[eventId - kActivationEvent] : "other";
}

/// Some devices write the number as a text.
int ReadGroup(const Data& group) {
    if (!group.IsText()) return group.As<int>();
    const std::optional<int> number = engine::ParseInt(group.As<std::string>());
    // A text such as "2" has already given 2. `Fail` must not return, since the next line reads
    // the number without a test.
    if (!number) group.Fail("expected an integer");
    return *number;
}

std::string Now() {
    return std::to_string(std::time(nullptr));
}

}  // namespace

void LogHelp::InitDeviceInfo() {
    const int channel = logIns_->GetChannelId(channel_id);
    Logger::Log("LogHelp:InitDeviceInfo() channel_id:{0}", channel);
    // Stored before the record is read, so that a bad record does not cost the channel.
    SetChannelID(channel);

    content = logIns_->GetDeviceInfo();
    // An empty record leaves the fields as they were, the signature and the address included.
    if (content->empty()) return;
    const Data record = Data::Parse(*content, "the device info record");
    udid = record.At("udid").As<std::string>();
    device_model = record.At("device_model").As<std::string>();
    os_ver = record.At("os_ver").As<std::string>();
    group_id = ReadGroup(record.At("group_id"));
    os_name = record.At("os_name").As<std::string>();
    // Needs the `udid` read above. Overwriting `udid` later does not renew this digest.
    logSign = Util::md5(udid + GameConfig::clientSecret());
    // A null address keeps the one held before.
    mac_addr = record.At("mac_addr").As<std::optional<std::string>>().value_or(mac_addr);
    // Family 0 never gives nullopt, so there is a value to read; without an IPv4 address it is an
    // empty text.
    ip = *GetIP(0);
}

void LogHelp::SetChannelID(int id) {
    channel_id = id;
    Logger::Log("LogHelp:SetChannelID() channel_id:{0}", id);
}

void LogHelp::SetAppVer(std::string version) {
    app_ver = Platform::Kind() == PlatformKind::Editor ? "" : std::move(version);
}

// Nullopt means only that IPv6 is not supported. An unknown family, or one without addresses,
// gives an empty text instead.
std::optional<std::string> LogHelp::GetIP(int family) {
    if (family != 0 && family != 1) return "";
    if (family == 1 && !Device::SupportsIpv6()) return std::nullopt;
    const auto addresses = Device::Addresses(family == 0 ? engine::AddressFamily::Ipv4 : engine::AddressFamily::Ipv6);
    return addresses.empty() ? "" : addresses.back();
}

std::string LogHelp::GetCrtV() {
    return Device::ClipboardText();
}

void LogHelp::ActiveGameHttpRequest() {
    if (VersionMgr::instance().isIosCheckBag) return;
    Post("log/activation", kActivationEvent, CommonFields());
}

void LogHelp::LoadVersionHttpRequest() {
    if (VersionMgr::instance().isIosCheckBag) return;
    Post("log/load", kLoginViewEvent, CommonFields().Add("update_time", Now()));
}

void LogHelp::UpdateVersionHttpRequest(std::int64_t reachUpdateTimeStamp, int updateStatus, int useTime) {
    if (VersionMgr::instance().isIosCheckBag) return;
    // `update_time` is the moment of this post; the start and the duration come from the caller.
    Post("log/update", kUpdateEvent,
         CommonFields()
             .Add("reach_update_time", std::to_string(reachUpdateTimeStamp))
             .Add("update_status", std::to_string(updateStatus))
             .Add("update_time", Now())
             .Add("use_time", std::to_string(useTime)));
}

Form LogHelp::SendMessageToPlatform(int eventId, std::string_view cid, std::string_view uid) const {
    // The digest covers the fields in this order, which is alphabetical by name, so moving, adding
    // or renaming a row changes the signature.
    const std::pair<std::string_view, std::string> fields[] = {
        {"appid", std::to_string(Settings::Integer("platformAppId", 1))},
        {"channel", std::to_string(channel_id)},
        {"cid", std::string(cid)},
        {"did", udid},
        {"dtype", device_model},
        {"event", std::to_string(eventId)},
        {"idfa", "0"},
        {"os", os_name},
        {"plat", std::to_string(group_id)},
        {"tagname", EventName(eventId)},
        {"uid", std::string(uid)},
    };
    Form form;
    std::string signedText;
    for (const auto& [name, value] : fields) {
        form.Add(name, value);
        // Each pair ends in "&", so with a `uid` of "0" the signed text ends in "uid=0&" and the
        // key follows directly. The key itself is not added to the form.
        signedText += engine::Format("{0}={1}&", name, value);
    }
    return form.Add("sign", Md5Sum(signedText + Settings::Text("platformAppKey", "orvaneDevelopmentAppKey000000000")));
}

// Goes by characters, not bytes, so a letter of several bytes becomes a single "?": "né" is
// digested as "n?".
std::string LogHelp::Md5Sum(std::string_view text) {
    std::string ascii;
    while (!text.empty()) {
        const char32_t character = engine::TakeCharacter(text);
        ascii += character < 0x80 ? static_cast<char>(character) : '?';
    }
    return Util::md5(ascii);
}

std::string LogHelp::EncodePassword() {
    return Settings::Text("encodePassword", "orv@ne#dev");
}

void LogHelp::SetEncodePassword(std::string password) {
    Settings::Set("encodePassword", std::move(password));
}

void LogHelp::OnCreate() {
    // Guarded, so that a failure to read the packaged version leaves `installVD_` at its defaults
    // and the start goes on.
    engine::Guard([this] { installVD_ = VersionData::Packaged(); });
    const int editionChannel = GameConfig::instance()->platformData()->channelId;
    Logger::Log("LogHelp appShowVer:{0}", GetLocalAppShowVer());
    Logger::Log("LogHelp updateShowVer:{0}", GetLocalUpdataShowVer());
    Logger::Log("LogHelp channelId:{0}", editionChannel);
    // Must precede `InitDeviceInfo`, which hands this id to the bridge as the one known so far.
    SetChannelID(editionChannel);

    // The first component becomes the instance and outlives its level; a later one asks for its
    // own removal.
    if (instance_) {
        Destroy();
    } else {
        instance_ = this;
        Owner().KeepAcrossLevels();
    }

    switch (Platform::Kind()) {
        case PlatformKind::Android: logIns_ = std::make_unique<AndroidLog>(); break;
        case PlatformKind::Ios: logIns_ = std::make_unique<IOSLog>(); break;
        // No bridge is made here, so the `BaseLog` from the field's initializer stays in use.
        default: os_name = "windows";
    }
    InitDeviceInfo();
}

// The network state is asked of the bridge at each call, so on Android building a form needs the
// activity and passes on what it throws.
Form LogHelp::CommonFields() {
    return Form()
        .Add("sign", logSign)
        .Add("device_model", device_model)
        .Add("os_name", os_name)
        .Add("os_ver", os_ver)
        .Add("mac_addr", mac_addr)
        .Add("udid", udid)
        .Add("app_ver", app_ver)
        .Add("network", GetNetworkState())
        .Add("platform_tag", GameConfig::instance()->strPlatformId())
        .Add("group_id", std::to_string(group_id))
        .Add("channel_id", std::to_string(channel_id));
}

void LogHelp::Post(std::string_view path, int eventId, const Form& form) const {
    // The event id shapes only this notice, whose result is dropped; the post below carries `form`
    // alone.
    SendMessageToPlatform(eventId, "0", "0");
    engine::Download::PostAndForget(GameConfig::instance()->platformData()->host + std::string(path), form);
}

}  // namespace orvane
