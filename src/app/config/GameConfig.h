#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/config/PlatformData.h"
#include "app/logging/Logger.h"
#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"

namespace orvane {

/// The configuration of a build, set in the first level, where it must come before every component that reads it. Its
/// creation hands the values to the other services. A second one does that too, and then destroys itself. Main thread
/// only.
class GameConfig : public engine::Component {
public:
    static constexpr char playerPrefs_useChineseAsset[] = "useChineseAsset";
    static constexpr int kCodeVersion = 27;

    template <class Field>
    static void ListFields(Field& field) {
        field("debugFlg", &GameConfig::debugFlg);
        field("useLocalAssets", &GameConfig::useLocalAssets);
        field("uasAppSplit", &GameConfig::uasAppSplit);
        field("useChangeSize", &GameConfig::useChangeSize);
        field("useChangeName", &GameConfig::useChangeName);
        field("useXXtea", &GameConfig::useXXtea);
        field("xxTeaKeyStr", &GameConfig::xxTeaKeyStr);
        field("uiSize", &GameConfig::uiSize);
        field("frameRate", &GameConfig::frameRate);
        field("csVersion", &GameConfig::csVersion);
        field("cameraLensRotation", &GameConfig::cameraLensRotation);
        field("cameraAngle", &GameConfig::cameraAngle);
        field("cameraOffsetY", &GameConfig::cameraOffsetY);
        field("cameraDistance", &GameConfig::cameraDistance);
        field("maxPlayerCount", &GameConfig::maxPlayerCount);
        field("useLight", &GameConfig::useLight);
        field("logLevel", &GameConfig::logLevel);
        field("useLog", &GameConfig::useLog);
        field("useSdkToken", &GameConfig::useSdkToken);
        field("showMapDebug", &GameConfig::showMapDebug);
        field("isExamine", &GameConfig::isExamine);
        field("IsAndroidGoogleObbProject", &GameConfig::IsAndroidGoogleObbProject);
        field("platformTag", &GameConfig::platformTag);
        field("openid", &GameConfig::openid);
        field("areaId", &GameConfig::areaId);
    }

    static engine::Ref<GameConfig> instance();
    /// The salt of the install reports' signature: the setting `clientSecret`.
    static std::string clientSecret();

    /// This edition's row, chosen by `platformTag` at the first read and then kept; never null.
    const std::shared_ptr<PlatformData>& platformData();
    /// After null, the next read chooses again.
    void SetPlatformData(std::shared_ptr<PlatformData> row) { platformData_ = std::move(row); }

    std::string webUrl() { return platformData()->webUrl; }
    /// In check-bag mode, the one that the iOS side names.
    std::string host();
    std::string loginUrl() { return host() + "user/login"; }
    std::string serverlistUrl() { return host() + "server/server_list"; }
    PlatformId platformId() { return platformData()->platformId; }
    std::string strPlatformId() { return std::string(engine::NameOf(platformId())); }
    std::string strIsDebug() { return platformData()->isDebug; }
    bool useSdk() { return platformData()->useSdk; }

    /// The persistent data folder, and the address of the packaged files; both end with "/".
    const std::string& cachePath() const { return cachePath_; }
    const std::string& localAssetsPath() const { return localAssetsPath_; }

    /// Always true, so pictures come from "Texture/". Setting it switches the language of the texts alone.
    static bool useChineseAsset() { return true; }
    static void SetUseChineseAsset(bool chinese);

    void SetLogLevel(Logger::LogLevel level);
    /// Both switch logging on, whatever `status` is.
    void SetLuaLog(bool status);
    void SetNativeLog(bool status);

    /// Takes lens rotation, angle, height and distance from "-45_34_1_18". A part that is no number counts as 0, and a
    /// missing one changes nothing.
    void SetCameraData(std::string_view data);
    /// On iOS, takes them from the device side.
    void SetIOSGameCameraData();

    /// Given to the scripts' `Main`.
    bool debugFlg = false;
    /// Assets come from the built-in resources, and neither from bundles nor from updates.
    bool useLocalAssets = true;
    /// These five go to `AssetConst`. An empty key leaves the setting in force.
    bool uasAppSplit = false;
    bool useChangeSize = false;
    bool useChangeName = false;
    bool useXXtea = false;
    std::string xxTeaKeyStr;
    engine::Vector2 uiSize;
    int frameRate = 30;
    int csVersion = kCodeVersion;
    float cameraLensRotation = -45;
    float cameraAngle = 34;
    float cameraOffsetY = 1;
    float cameraDistance = 18;
    int maxPlayerCount = 30;
    bool useLight = false;
    Logger::LogLevel logLevel = Logger::LogLevel::DEBUG;
    /// The switch of the script layer's debug log.
    bool useLog = true;
    bool useSdkToken = false;
    bool showMapDebug = false;
    bool isExamine = false;
    /// The bundles come in the store's expansion file.
    bool IsAndroidGoogleObbProject = false;
    PlatformDataEnum platformTag = PlatformDataEnum::dorvTest;
    std::string openid;
    std::string areaId;
    int platformTagValue = 0;

private:
    void OnCreate() override;
    void ApplyUpdateAddresses();
    void ApplyBundleSwitches() const;

    std::shared_ptr<PlatformData> platformData_;
    std::string cachePath_;
    std::string localAssetsPath_;
};

}  // namespace orvane
