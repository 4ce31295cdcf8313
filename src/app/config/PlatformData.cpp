#include "app/config/PlatformData.h"

#include <string_view>
#include <utility>

#include "engine/core/Settings.h"

namespace orvane {
namespace {

using engine::Settings;

constexpr std::string_view kMasterServer = "https://master.test.orvane.invalid/";
constexpr std::string_view kContentServer = "http://content.test.orvane.invalid/ver/";
constexpr std::string_view kRemoteTestServer = "http://test.orvane.invalid";

/// File names are appended to these addresses, so a forgotten last "/" is added; an enciphered one stays as it is.
std::string FolderSetting(std::string_view name, std::string_view fallback) {
    std::string address = Settings::Text(name, fallback);
    if (!address.ends_with('/') && PlatformData::urlOrIpKey.empty()) address += '/';
    return address;
}

std::shared_ptr<PlatformData> Row(PlatformData row, std::string_view host, std::string_view updates,
                                  std::string_view errorLog) {
    row.host = FolderSetting("hostUrl", host);
    row.port = Settings::Integer("gamePort", row.port);
    row.webUrl = row.versionUrl = row.webUrlR = row.versionUrlR = FolderSetting("updateUrl", updates);
    row.errorLogUrl = Settings::Text("errorLogUrl", errorLog);
    return std::make_shared<PlatformData>(std::move(row));
}

std::vector<std::shared_ptr<PlatformData>> MakeTable() {
    const PlatformData local;
    PlatformData remote;
    remote.id = PlatformDataEnum::dorvOut;
    remote.isDebug = "xiangqubei";
    remote.bundleIdentifier = "remoteTest";
    const PlatformData android(PlatformDataEnum::AndroidFullPackage, 84001001, "Orvane", "invalid.orvane.home");
    const PlatformData government(PlatformDataEnum::Government, 84002002, local.productName, local.bundleIdentifier);
    const PlatformData ios(PlatformDataEnum::IOSRelease_1P, 84001001, android.productName, android.bundleIdentifier);

    return {Row(local, local.host, local.webUrl, local.errorLogUrl),
            Row(remote, kMasterServer, kContentServer, kRemoteTestServer),
            Row(android, kMasterServer, kContentServer, kRemoteTestServer),
            Row(government, kMasterServer, "https://content.vietnam.orvane.invalid/Government/", kRemoteTestServer),
            Row(ios, kMasterServer, kContentServer, "https://master.vietnam.orvane.invalid/")};
}

}  // namespace

PlatformData::PlatformData(PlatformDataEnum id, int channelId, std::string productName, std::string bundleIdentifier,
                           int btnPos, int btnView)
    : id(id),
      platformId(PlatformId::OVERSEA),
      versionType(VersionType::release),
      channelId(channelId),
      productName(std::move(productName)),
      bundleIdentifier(std::move(bundleIdentifier)),
      useSdk(true),
      btnPos(btnPos),
      btnView(btnView) {}

const std::vector<std::shared_ptr<PlatformData>>& PlatformDataAll::all() {
    static const std::vector<std::shared_ptr<PlatformData>> table = MakeTable();
    return table;
}

}  // namespace orvane
