#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/Data.h"

namespace engine {

/// How the device reaches the network. A cable counts as a local area network, like Wi-Fi.
enum class Reachability { None, CarrierData, LocalArea };

constexpr auto Members(Reachability) {
    return std::to_array<EnumMember<Reachability>>({{"None", Reachability::None},
                                                    {"CarrierData", Reachability::CarrierData},
                                                    {"LocalArea", Reachability::LocalArea}});
}

enum class AddressFamily { Ipv4, Ipv6 };

/// What the system tells every app about the device. The settings that begin with `phone` choose the answers.
/// Main thread only.
class Device {
public:
    static std::string Id();
    static std::string Model();

    static Reachability Network();
    static bool IsOnline() { return Network() != Reachability::None; }
    static bool IsOnWifi() { return Network() == Reachability::LocalArea; }

    /// The machine's real unicast addresses, in the order in which the system lists its interfaces.
    static std::vector<std::string> Addresses(AddressFamily family);
    static bool SupportsIpv6();

    static std::string ClipboardText();
    /// Hands an address to the system's browser or store. The simulated phone has neither, and logs it.
    static void OpenUrl(std::string_view url);
    /// Asks the player for the use of the camera. The simulated phone logs the question.
    static void RequestCameraPermission();
};

}  // namespace engine
