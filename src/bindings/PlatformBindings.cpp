/*
 * Exposes the platform services to scripts: voice chat, device and log reporting, and analytics
 * events. BindPlatform calls one helper for each of the three, and they share no state. Most
 * entries bind a C++ member directly. Lambdas step in where a script calls a static function
 * through an instance, leaves out a text or passes a table.
 */
#include <map>

#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "platform/VoiceInterface.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "platform/reports/LogHelp.h"

namespace orvane {
namespace {

using engine::Binder;
using Text = std::string_view;
using MaybeText = std::optional<std::string_view>;

// GetIns, Logout and cachePath are bound on the class, while the recording and playback calls need
// an instance, which a script gets from GetIns. Logout therefore needs no instance, although Login
// does.
void BindVoice(Binder& lua) {
    using Voice = VoiceInterface;
    // Registered by name with no members, so this binding gives scripts nothing to call or read on
    // a VoiceService.
    lua.Class<engine::VoiceService>("VoiceService");
    // Tick is named as the base, and this function does not register it.
    lua.Class<Voice, Tick>("VoiceInterface")
        .Static<&Voice::GetIns>("GetIns")
        .Static<&Voice::Logout>("Logout")
        .StaticProperty("cachePath", &Voice::cachePath)
        .Method<&Voice::Init>("Init")
        .Method<&Voice::SetLuaCallback>("SetLuaCallback")
        .Method<&Voice::Login>("Login")
        .Method<&Voice::ReLogin>("ReLogin")
        .Method<&Voice::RecordStart>("RecordStart")
        .Method<&Voice::RecordStop>("RecordStop")
        .Method<&Voice::UnloadVoice>("UnloadVoice")
        .Method<&Voice::TranslateVoice>("TranslateVoice")
        .Method<&Voice::PlayVoice>("PlayVoice")
        .Method<&Voice::PlayVoiceFile>("PlayVoiceFile")
        .Method<&Voice::StopPlayVoice>("StopPlayVoice")
        .Property("VoiceEngine", &Voice::VoiceEngine)
        .Property("filePath", &Voice::filePath)
        .Property("isRecording", &Voice::isRecording)
        .Property("m_fileid", &Voice::m_fileid)
        .Property("curPlayVoiceId", &Voice::curPlayVoiceId)
        .Property("voiceTime", &Voice::voiceTime)
        .Property("s_strLog", &Voice::s_strLog)
        .Property("userId", &Voice::userId);
}

void BindReports(Binder& lua) {
    // GetIP, GetCrtV and Md5Sum are static in C++, yet they are bound as methods: scripts call
    // them on an instance, and the unnamed LogHelp& parameter takes that instance and ignores it.
    // Turning them into Static entries would change how scripts must call them. EncodePassword and
    // DefaultEncoding name a getter and a setter, so assigning them runs C++ code.
    // SendMessageToPlatform returns nothing to the script, and its texts are views, so code that
    // keeps one after the call has to copy it.
    lua.Class<LogHelp>("LogHelp")
        .StaticProperty("instance", &LogHelp::instance)
        .StaticProperty("EncodePassword", &LogHelp::EncodePassword, &LogHelp::SetEncodePassword)
        .StaticProperty("DefaultEncoding", &LogHelp::DefaultEncoding, &LogHelp::SetDefaultEncoding)
        .StaticProperty("LogError", &LogHelp::LogError)
        .Method("GetIP", [](LogHelp&, int family) { return LogHelp::GetIP(family); })
        .Method("GetCrtV", [](LogHelp&) { return LogHelp::GetCrtV(); })
        .Method("Md5Sum", [](LogHelp&, Text text) { return LogHelp::Md5Sum(text); })
        .Method("SendMessageToPlatform",
                [](LogHelp& help, int eventId, Text cid, Text uid) { help.SendMessageToPlatform(eventId, cid, uid); })
        .Method<&LogHelp::InitDeviceInfo>("InitDeviceInfo")
        .Method<&LogHelp::SetChannelID>("SetChannelID")
        .Method<&LogHelp::SetPlatformTag>("SetPlatformTag")
        .Method<&LogHelp::SetAppVer>("SetAppVer")
        .Method<&LogHelp::GetNetworkState>("GetNetworkState")
        .Method<&LogHelp::GetLocalAppShowVer>("GetLocalAppShowVer")
        .Method<&LogHelp::GetLocalUpdataShowVer>("GetLocalUpdataShowVer")
        .Method<&LogHelp::GetDeviceInfo>("GetDeviceInfo")
        .Method<&LogHelp::SetSceneBrightness>("SetSceneBrightness")
        .Method<&LogHelp::StartCopy>("StartCopy")
        .Method<&LogHelp::StartUnzip>("StartUnzip")
        .Method<&LogHelp::GetCopyStatus>("GetCopyStatus")
        .Method<&LogHelp::GetCopyNum>("GetCopyNum")
        .Method<&LogHelp::ActiveGameHttpRequest>("ActiveGameHttpRequest")
        .Method<&LogHelp::LoadVersionHttpRequest>("LoadVersionHttpRequest")
        .Method<&LogHelp::UpdateVersionHttpRequest>("UpdateVersionHttpRequest")
        .Property("device_model", &LogHelp::device_model)
        .Property("os_ver", &LogHelp::os_ver)
        .Property("mac_addr", &LogHelp::mac_addr)
        .Property("udid", &LogHelp::udid)
        .Property("app_ver", &LogHelp::app_ver)
        .Property("network", &LogHelp::network)
        .Property("os_name", &LogHelp::os_name)
        .Property("group_id", &LogHelp::group_id)
        .Property("app_channel", &LogHelp::app_channel)
        .Property("platform_tag", &LogHelp::platform_tag)
        .Property("content", &LogHelp::content)
        .Property("logSign", &LogHelp::logSign)
        .Property("ip", &LogHelp::ip)
        .Property("channel_id", &LogHelp::channel_id);
}

void BindAnalytics(Binder& lua) {
    using Analytics = DataAnalysisToSDK;
    // SendGameDataToSDK has two forms that differ in the second argument: ready-made JSON text, or
    // a table of string pairs. Both take the event name first and both let it be nil. The DataType
    // constants are bound on the class, so a script can name an event through them instead of
    // repeating its value. A new event type needs its own line in this list before scripts can see
    // it.
    lua.Class<Analytics>("DataAnalysisToSDK")
        .StaticProperty("Instantce", &Analytics::Instantce)
        .Method("SendGameDataToSDK",
                [](Analytics& analytics, MaybeText event, MaybeText json) {
                    // Either text may be nil in the script; value_or then supplies a default, so
                    // the C++ side always receives a view and needs no check for absence.
                    analytics.SendGameDataToSDK(event.value_or(""), json.value_or(""));
                })
        .Method("SendGameDataToSDK",
                [](Analytics& analytics, MaybeText event, const std::map<std::string, std::string>& data) {
                    // The table arrives as a std::map, so its pairs are handed on in key order,
                    // not in the order the script wrote them: {uid="7", cid="3"} goes out with cid
                    // before uid. An empty table gives an empty Members, and the call is still
                    // made. The event name falls back as in the text form.
                    analytics.SendGameDataToSDK(event.value_or(""), Analytics::Members(data.begin(), data.end()));
                })
        .Constant("DataType_InstallApp", Analytics::DataType_InstallApp)
        .Constant("DataType_ObbLoadFinished", Analytics::DataType_ObbLoadFinished)
        .Constant("DataType_ExtractDataStart", Analytics::DataType_ExtractDataStart)
        .Constant("DataType_ExtractDataFinish", Analytics::DataType_ExtractDataFinish)
        .Constant("DataType_GetGameVersionData", Analytics::DataType_GetGameVersionData)
        .Constant("DataType_StartDownResource", Analytics::DataType_StartDownResource)
        .Constant("DataType_FirstByteDown", Analytics::DataType_FirstByteDown)
        .Constant("DataType_DownPercent", Analytics::DataType_DownPercent)
        .Constant("DataType_DownResourceHalf", Analytics::DataType_DownResourceHalf)
        .Constant("DataType_FinishDownResource", Analytics::DataType_FinishDownResource)
        .Constant("DataType_ExtractUPKStart", Analytics::DataType_ExtractUPKStart)
        .Constant("DataType_ExtractUPKHalf", Analytics::DataType_ExtractUPKHalf)
        .Constant("DataType_ExtractUPKFinish", Analytics::DataType_ExtractUPKFinish)
        .Constant("DataType_PreloadFinish", Analytics::DataType_PreloadFinish)
        .Constant("DataType_OpenStartGameScreen", Analytics::DataType_OpenStartGameScreen)
        .Constant("DataType_SDKLoginSuccess", Analytics::DataType_SDKLoginSuccess)
        .Constant("DataType_ClickGoToGameBtn", Analytics::DataType_ClickGoToGameBtn)
        .Constant("DataType_CreateCharacter", Analytics::DataType_CreateCharacter)
        .Constant("DataType_SuccessJoinGameWorld", Analytics::DataType_SuccessJoinGameWorld)
        .Constant("DataType_StartTutorial", Analytics::DataType_StartTutorial)
        .Constant("DataType_LevelAchieved", Analytics::DataType_LevelAchieved)
        .Constant("DataType_VIPAchieved", Analytics::DataType_VIPAchieved)
        .Constant("DataType_FinishTutorial", Analytics::DataType_FinishTutorial)
        .Constant("DataType_OpenPayment", Analytics::DataType_OpenPayment)
        .Constant("DataType_PaymentSuccess", Analytics::DataType_PaymentSuccess)
        .Constant("DataType_PaymentFail", Analytics::DataType_PaymentFail);
}

}  // namespace

// The order of the three calls follows no dependency between the helpers, as none of them names a
// type that another registers.
void BindPlatform(Binder& lua) {
    BindVoice(lua);
    BindReports(lua);
    BindAnalytics(lua);
}

}  // namespace orvane
