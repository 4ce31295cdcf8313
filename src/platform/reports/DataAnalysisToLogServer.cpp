/*
 * Reports how far a new player has got, as a form posted to the log server. PostDatatToLogServer
 * lets through the milestones in the list, builds the JSON and starts PostData as a routine, which
 * uploads it over the following frames. Once the report for joining the game world has been
 * started, a preference stored under the device id turns later reports off.
 */
#include "platform/reports/DataAnalysisToLogServer.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/values/Json.h"
#include "engine/device/Device.h"
#include "engine/web/Download.h"
#include "platform/reports/DataAnalysisToSDK.h"
#include "platform/sdk/SDKHelper.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using engine::JsonString;
using engine::Log;
using engine::PlatformKind;
using engine::Preferences;
using Events = DataAnalysisToSDK;

constexpr std::array kMilestones{
    Events::DataType_InstallApp,        Events::DataType_ObbLoadFinished,  Events::DataType_GetGameVersionData,
    Events::DataType_StartDownResource, Events::DataType_DownResourceHalf, Events::DataType_FinishDownResource,
    Events::DataType_ExtractUPKHalf,    Events::DataType_ExtractUPKFinish, Events::DataType_OpenStartGameScreen,
    Events::DataType_SDKLoginSuccess,   Events::DataType_CreateCharacter,  Events::DataType_SuccessJoinGameWorld,
};

std::string_view AppType() {
    switch (engine::Platform::Kind()) {
        case PlatformKind::Android:
            return GameConfig::instance()->IsAndroidGoogleObbProject ? "GoogleObb" : "FullAndroid";
        case PlatformKind::Ios: return "Ios";
        case PlatformKind::Desktop: return "Desktop";
        default: return "Editor";
    }
}

std::string ServerVersion() {
    const std::string version = VersionMgr::instance().GetShowNewVersion();
    // Fills the field while VersionMgr has no version to show.
    return version.empty() ? "0.0.0" : version;
}

}  // namespace

DataAnalysisToLogServer& DataAnalysisToLogServer::Instance() {
    static DataAnalysisToLogServer server;
    return server;
}

std::string DataAnalysisToLogServer::DataLogServerURL() {
    if (engine::Settings::Has("logServerUrl")) return engine::Settings::Text("logServerUrl");
    // No separator is added, so the host has to end with its own.
    return GameConfig::instance()->platformData()->host + "logUpload";
}

bool DataAnalysisToLogServer::CheckCanSendDataType(std::string_view infoType) const {
    return std::ranges::find(kMilestones, infoType) != kMilestones.end();
}

bool DataAnalysisToLogServer::CheckIsSuccessfulUser() const {
    // The device id itself is the key, so the mark is looked up under whatever GetDeviceId answers
    // now; a different id starts the reports again.
    return Preferences::GetInt(GetDeviceId()) == 1;
}

std::string DataAnalysisToLogServer::GetDeviceId() const {
    const std::string id = SDKHelper::instance()->GetDeviceId();
    return id.empty() ? engine::Device::Id() : id;
}

std::int64_t DataAnalysisToLogServer::GetNowTimestamp() const {
    return std::time(nullptr);
}

void DataAnalysisToLogServer::PostDatatToLogServer(std::string_view infoType, std::string_view jsonParam) const {
    if (!CheckCanSendDataType(infoType) || DataLogServerURL().empty() || CheckIsSuccessfulUser()) return;
    Log::Plain("PostData  infoType={0} ; jsonParam={1}", infoType, jsonParam);
    // Doubled braces print as single ones. The text fields have no quotes around their
    // placeholders because JsonString puts them in, while the time goes in as a bare number.
    const std::string data =
        engine::Format(R"({{"time":{0},"deviceID":{1},"deviceName":{2},"versionID":{3},"appType":{4}}})",
                       GetNowTimestamp(), JsonString(GetDeviceId()), JsonString(engine::Device::Model()),
                       JsonString(ServerVersion()), JsonString(AppType()));
    Engine::DebugGameFlow("DataAnalysisToLogServer PostDatatToLogServer \ninfoType={0}\ndata={1}", infoType, data);
    Engine::instance()->Start(PostData(engine::Form().Add("dataType", infoType).Add("data", data)));

    // The mark is set after the start above, so the final milestone still goes out itself. It does
    // not wait for the upload's outcome.
    if (infoType != Events::DataType_SuccessJoinGameWorld) return;
    Preferences::SetInt(GetDeviceId(), 1);
    Preferences::Save();
}

// Takes the form by value, since the routine goes on after the caller's temporary is gone.
engine::Routine DataAnalysisToLogServer::PostData(engine::Form form) {
    co_await engine::NextFrame();
    const auto post = engine::Download::Report(DataLogServerURL(), form);
    while (!post->IsDone()) co_await engine::NextFrame();
    // A failure is only logged; the routine does not send the report again.
    if (post->HasFailed()) {
        Log::Error("DataAnalysisToLogServer PostData() \nerrorMsg={0}", post->Error());
    } else {
        Engine::DebugGameFlow("DataAnalysisToLogServer PostData Form upload complete!");
    }
}

}  // namespace orvane
