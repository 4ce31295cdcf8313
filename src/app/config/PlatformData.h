#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/config/Language.h"
#include "engine/core/objects/Data.h"

namespace orvane {

/// The editions of the game.
enum class PlatformDataEnum { dorvTest, dorvOut, AndroidFullPackage, IOSRelease_1P, Government };

constexpr auto Members(PlatformDataEnum /*tag*/) {
    using enum PlatformDataEnum;
    return std::to_array<engine::EnumMember<PlatformDataEnum>>({{"dorvTest", dorvTest},
                                                                {"dorvOut", dorvOut},
                                                                {"AndroidFullPackage", AndroidFullPackage},
                                                                {"IOSRelease_1P", IOSRelease_1P},
                                                                {"Government", Government}});
}

/// The platforms on which an edition is published.
enum class PlatformId { dorv, umbel, umbelIOS, pellu, ostra, pelluIOS, OVERSEA = 7 };

constexpr auto Members(PlatformId /*id*/) {
    using enum PlatformId;
    return std::to_array<engine::EnumMember<PlatformId>>({{"dorv", dorv},
                                                          {"umbel", umbel},
                                                          {"umbelIOS", umbelIOS},
                                                          {"pellu", pellu},
                                                          {"ostra", ostra},
                                                          {"pelluIOS", pelluIOS},
                                                          {"OVERSEA", OVERSEA}});
}

enum class VersionType { developer, release };

constexpr auto Members(VersionType /*type*/) {
    return std::to_array<engine::EnumMember<VersionType>>(
        {{"developer", VersionType::developer}, {"release", VersionType::release}});
}

/// What sets one edition apart: its publisher, its servers and its login panel. Main thread only.
struct PlatformData {
    /// The developers' edition, with its servers on this machine.
    PlatformData() = default;
    /// A release through the overseas publisher's SDK.
    PlatformData(PlatformDataEnum id, int channelId, std::string productName, std::string bundleIdentifier,
                 int btnPos = 2, int btnView = 2);

    /// Unless this is empty, an edition's addresses are taken as enciphered with it.
    static inline std::string urlOrIpKey;

    PlatformDataEnum id = PlatformDataEnum::dorvTest;
    PlatformId platformId = PlatformId::dorv;
    VersionType versionType = VersionType::developer;
    Language language = Language::ZH_CN;
    int channelId = 0;
    /// The game server's base address. It ends with "/", as the update addresses do.
    std::string host = "http://127.0.0.1:8080/";
    /// The code of a test mode, for the scripts.
    std::string isDebug;
    int port = 8080;
    /// Where the update packs and the version file lie, and their reserves.
    std::string webUrl = "http://test.orvane.invalid:8070/ver/";
    std::string versionUrl = webUrl;
    std::string webUrlR = webUrl;
    std::string versionUrlR = webUrl;
    std::string errorLogUrl = "http://127.0.0.1";
    std::string productName = "Orvane Việt Nam";
    std::string bundleIdentifier = "invalid.orvane.vietnam";
    std::string webUrlSuffix;
    bool useSdk = false;
    bool isQEXAndroid = false;
    bool isQEXIOS = false;
    std::string panelRes = "UI_LoginPanelIOSQEX";
    std::string defBg = "loginbgDef";
    int btnPos = 2;
    int btnView = 2;
};

/// The table of editions.
class PlatformDataAll {
public:
    /// One row for each tag, made at first use. The settings `hostUrl`, `updateUrl` and `errorLogUrl` replace the
    /// addresses of every row.
    static const std::vector<std::shared_ptr<PlatformData>>& all();
};

struct PlatformDataOther {
    std::string key;
    std::string value;
};

struct OtherData {
    std::string key;
    std::string value;
};

}  // namespace orvane
