#include "app/config/GameConfig.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "app/Engine.h"
#include "assets/AssetConst.h"
#include "engine/core/Platform.h"
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Application.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Text.h"
#include "engine/script/ScriptLog.h"
#include "engine/widgets/Localization.h"
#include "io/ciphers/IOSBundleToXXTea.h"
#include "io/ciphers/XXTea.h"
#include "platform/sdk/SDKHelper.h"
#include "update/VersionMgr.h"

namespace orvane {
namespace {

using engine::Log;
using engine::Platform;
using engine::Preferences;

/// Stands for the address key in log lines.
constexpr char kHiddenKey[] = "******";

engine::Ref<GameConfig> theInstance;

std::string DecryptUrlOrIp(const std::string& stored) {
    const std::string& key = PlatformData::urlOrIpKey;
    const std::string marker(IOSBundleToXXTea::markStr);
    Log::Plain("DecryptUrlOrIp str = {0} markStr = {1}", engine::ReplaceAll(stored, key, kHiddenKey),
               kHiddenKey + marker);
    return XXTea::Decrypt(engine::ReplaceAll(stored, key + marker, ""), key);
}

std::shared_ptr<PlatformData> ChooseRow(PlatformDataEnum tag) {
    const auto row = std::ranges::find(PlatformDataAll::all(), tag, &PlatformData::id);
    if (row == PlatformDataAll::all().end()) throw std::out_of_range(engine::Format("no edition has the tag {0}", tag));
    Log::Plain("urlOrIpKey = {0} IsNullOrEmpty = {1}", kHiddenKey, PlatformData::urlOrIpKey.empty());
    if (PlatformData::urlOrIpKey.empty()) return *row;

    // A copy, so that the table's row is never deciphered twice.
    auto plain = std::make_shared<PlatformData>(**row);
    for (std::string* address :
         {&plain->host, &plain->webUrl, &plain->versionUrl, &plain->webUrlR, &plain->versionUrlR}) {
        *address = DecryptUrlOrIp(*address);
    }
    return plain;
}

std::string PackagedFilesAddress() {
    switch (Platform::Kind()) {
        case engine::PlatformKind::Android: return "jar:file://" + Platform::AppFolder() + "!/assets/";
        case engine::PlatformKind::Ios: return "file://" + Platform::AppFolder() + "/Raw/";
        default: return "file:///" + Platform::StreamingFolder() + "/";
    }
}

}  // namespace

engine::Ref<GameConfig> GameConfig::instance() {
    return theInstance;
}

std::string GameConfig::clientSecret() {
    return engine::Settings::Text("clientSecret", "q7Vd2mXk9RbT4wZc6HnL1sPy8FgJ3uAe");
}

const std::shared_ptr<PlatformData>& GameConfig::platformData() {
    if (!platformData_) platformData_ = ChooseRow(platformTag);
    return platformData_;
}

std::string GameConfig::host() {
    return VersionMgr::instance().isIosCheckBag ? SDKHelper::instance()->AskIosSdk("GetHost") : platformData()->host;
}

void GameConfig::SetUseChineseAsset(bool chinese) {
    const std::string_view key = playerPrefs_useChineseAsset;
    if (Preferences::Has(key) && (Preferences::GetInt(key) == 1) == chinese) return;
    engine::Localization::SetLanguage(chinese ? "Chinese" : "Oversea");
    Preferences::SetInt(key, chinese ? 1 : -1);
}

void GameConfig::SetLogLevel(Logger::LogLevel level) {
    logLevel = level;
    Logger::SetLevel(level);
}

void GameConfig::SetLuaLog(bool /*status*/) {
    Log::Plain("SetLuaLog status={0}", true);
    useLog = true;
    engine::ScriptLog::SetEnabled(true);
}

void GameConfig::SetNativeLog(bool /*status*/) {
    Engine::DebugGameFlow("SetNativeLog status={0}", true);  // the engine's log stream is never off
}

void GameConfig::SetIOSGameCameraData() {
    if (Platform::Kind() == engine::PlatformKind::Ios)
        SetCameraData(SDKHelper::instance()->AskIosSdk("GetGameCameraData"));
}

void GameConfig::SetCameraData(std::string_view data) {
    if (data.empty()) return;
    const std::array fields{&cameraLensRotation, &cameraAngle, &cameraOffsetY, &cameraDistance};
    const std::vector<std::string_view> parts = engine::Split(data, '_');
    for (std::size_t index = 0; index < std::min(parts.size(), fields.size()); ++index) {
        *fields[index] = engine::ParseFloat(parts[index]).value_or(0);
    }
}

void GameConfig::OnCreate() {
    useLight = false;
    csVersion = kCodeVersion;
    platformTagValue = static_cast<int>(platformTag);
    Logger::SetLevel(logLevel);
    ApplyUpdateAddresses();
    ApplyBundleSwitches();
    engine::ScriptLog::SetEnabled(useLog);
    engine::Application::SetTargetFrameRate(frameRate);
    engine::Localization::SetLanguage("Chinese");
    Engine::DebugGameFlow("GameConfig IsAndroidGoogleObbProject={0} ; useChineseAsset={1}", IsAndroidGoogleObbProject,
                          useChineseAsset());
    if (theInstance) {
        DestroyNow();
        return;
    }
    theInstance = this;
    Owner().KeepAcrossLevels();
    cachePath_ = Platform::PersistentFolder() + "/";
    localAssetsPath_ = PackagedFilesAddress();
}

void GameConfig::ApplyUpdateAddresses() {
    const PlatformData& row = *platformData();
    VersionMgr::sourcesUpdateURL = row.webUrl;
    VersionMgr::versionFileURL = row.versionUrl;
    VersionMgr::sourcesUpdateURLReserve = row.webUrlR;
    VersionMgr::versionFileURLReserve = row.versionUrlR;
    Logger::LogWarning("versionUrl={0},webUrl={1}", row.versionUrl, row.webUrl);
}

void GameConfig::ApplyBundleSwitches() const {
    AssetConst::appSplit = uasAppSplit;
    AssetConst::IOS_Assets_ChangeSize = useChangeSize;
    AssetConst::IOS_Assets_ChangeName = useChangeName;
    AssetConst::IOS_Assets_UseXXtea = useXXtea;
    AssetConst::SetXXTeaKeyStr(xxTeaKeyStr);
    AssetConst::IsAndroidGoogleObbProject = IsAndroidGoogleObbProject;
}

}  // namespace orvane
