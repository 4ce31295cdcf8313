/*
 * Sends each analytics event along two paths in a fixed order, the plug-in's Java object first and
 * the log server second. `Report` and the overload for members both turn their data into JSON and
 * meet in the overload for texts. The Java object is looked up on first use and kept in the one
 * instance.
 */
#include "platform/reports/DataAnalysisToSDK.h"

#include "app/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/values/Json.h"
#include "engine/device/DeviceBridge.h"
#include "platform/reports/DataAnalysisToLogServer.h"

namespace orvane {

using engine::Log;

DataAnalysisToSDK& DataAnalysisToSDK::Instantce() {
    static DataAnalysisToSDK analytics;
    return analytics;
}

void DataAnalysisToSDK::Report(std::string_view infoType, const Members& data) {
    // The guard is for the plug-in step, which may throw; the log server step already catches its
    // own failures.
    engine::Guard([&] { Instantce().SendGameDataToSDK(infoType, data); });
}

void DataAnalysisToSDK::SendGameDataToSDK(std::string_view infoType, std::string_view jsonParam) {
    if (infoType.empty()) return Log::Error("SendGameDataToSDK infoType is null !");
    Engine::DebugGameFlow("SendGameDataToSDK infoType={0} ; jsonParam={1}", infoType, jsonParam);
    AndroidSendGameDataToSDK(infoType, jsonParam);
    PostDatatToLogServer(infoType, jsonParam);
}

void DataAnalysisToSDK::SendGameDataToSDK(std::string_view infoType, const Members& data) {
    SendGameDataToSDK(infoType, engine::JsonObject(data));
}

void DataAnalysisToSDK::AndroidSendGameDataToSDK(std::string_view infoType, std::string_view jsonParam) {
    constexpr std::string_view kPlugIn = "com.dorv.plugins.DataAnalysisToSDK";
    // An empty field is not remembered: this event skips the plug-in but still goes to the log
    // server, and the next event looks again.
    if (!javaObject_) javaObject_ = engine::DeviceBridge::Class(kPlugIn)->Field("instance");
    if (!javaObject_) return Log::Error("找不到 {0} ", kPlugIn);
    javaObject_->Call("SendGameDataToSDK", {std::string(infoType), std::string(jsonParam)});
}

void DataAnalysisToSDK::PostDatatToLogServer(std::string_view infoType, std::string_view jsonParam) {
    try {
        DataAnalysisToLogServer::Instance().PostDatatToLogServer(infoType, jsonParam);
    } catch (const std::exception& error) {
        Log::Error("DataAnalysisToLogServer.PostDatatToLogServer failed! error={0}", error.what());
    }
}

}  // namespace orvane
