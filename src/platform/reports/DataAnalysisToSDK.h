#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/device/DeviceObject.h"

namespace orvane {

/// Sends each analytics event, a name and a JSON text, to the device's plug-in and to `DataAnalysisToLogServer`.
/// Main thread only.
class DataAnalysisToSDK {
public:
    using Members = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view DataType_InstallApp = "DataType_InstallApp";
    static constexpr std::string_view DataType_ObbLoadFinished = "DataType_ObbLoadFinished";
    static constexpr std::string_view DataType_ExtractDataStart = "DataType_ExtractDataStart";
    static constexpr std::string_view DataType_ExtractDataFinish = "DataType_ExtractDataFinish";
    static constexpr std::string_view DataType_GetGameVersionData = "DataType_GetGameVersionData";
    static constexpr std::string_view DataType_StartDownResource = "DataType_StartDownResource";
    static constexpr std::string_view DataType_FirstByteDown = "DataType_FirstByteDown";
    static constexpr std::string_view DataType_DownPercent = "DataType_DownPercent";
    static constexpr std::string_view DataType_DownResourceHalf = "DataType_DownResourceHalf";
    static constexpr std::string_view DataType_FinishDownResource = "DataType_FinishDownResource";
    static constexpr std::string_view DataType_ExtractUPKStart = "DataType_ExtractUPKStart";
    static constexpr std::string_view DataType_ExtractUPKHalf = "DataType_ExtractUPKHalf";
    static constexpr std::string_view DataType_ExtractUPKFinish = "DataType_ExtractUPKFinish";
    static constexpr std::string_view DataType_PreloadFinish = "DataType_PreloadFinish";
    static constexpr std::string_view DataType_OpenStartGameScreen = "DataType_OpenStartGameScreen";
    static constexpr std::string_view DataType_SDKLoginSuccess = "DataType_SDKLoginSuccess";
    static constexpr std::string_view DataType_ClickGoToGameBtn = "DataType_ClickGoToGameBtn";
    static constexpr std::string_view DataType_CreateCharacter = "DataType_CreateCharacter";
    static constexpr std::string_view DataType_SuccessJoinGameWorld = "DataType_SuccessJoinGameWorld";
    static constexpr std::string_view DataType_StartTutorial = "DataType_StartTutorial";
    static constexpr std::string_view DataType_LevelAchieved = "DataType_LevelAchieved";
    static constexpr std::string_view DataType_VIPAchieved = "DataType_VIPAchieved";
    static constexpr std::string_view DataType_FinishTutorial = "DataType_FinishTutorial";
    static constexpr std::string_view DataType_OpenPayment = "DataType_OpenPayment";
    static constexpr std::string_view DataType_PaymentSuccess = "DataType_PaymentSuccess";
    static constexpr std::string_view DataType_PaymentFail = "DataType_PaymentFail";

    static DataAnalysisToSDK& Instantce();

    /// How the framework reports a step of its own, which must go on whatever becomes of the report.
    static void Report(std::string_view infoType, const Members& data = {});

    DataAnalysisToSDK(const DataAnalysisToSDK&) = delete;
    DataAnalysisToSDK& operator=(const DataAnalysisToSDK&) = delete;

    /// Throws when the device lacks the plug-in's class, and the log server then gets nothing either.
    void SendGameDataToSDK(std::string_view infoType, std::string_view jsonParam);
    /// The data is an object of these texts.
    void SendGameDataToSDK(std::string_view infoType, const Members& data);

    void AndroidSendGameDataToSDK(std::string_view infoType, std::string_view jsonParam);
    /// A failure is only logged.
    static void PostDatatToLogServer(std::string_view infoType, std::string_view jsonParam);

private:
    DataAnalysisToSDK() = default;

    engine::DeviceHandle javaObject_;
};

}  // namespace orvane
