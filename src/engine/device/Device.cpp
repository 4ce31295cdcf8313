#include "engine/device/Device.h"

#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {

std::string AddressText(const sockaddr& address) {
    const void* bytes = &reinterpret_cast<const sockaddr_in&>(address).sin_addr;
    if (address.sa_family == AF_INET6) bytes = &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    std::array<char, INET6_ADDRSTRLEN> text{};
    inet_ntop(address.sa_family, bytes, text.data(), text.size());
    return text.data();
}

}  // namespace

std::string Device::Id() {
    return Settings::Text("phoneDeviceId", "simulated-phone-0001");
}

std::string Device::Model() {
    return Settings::Text("phoneModel", "Simulated Phone");
}

Reachability Device::Network() {
    const std::string network = Settings::Text("phoneNetwork", "wifi");
    if (network == "wifi") return Reachability::LocalArea;
    if (network == "mobile") return Reachability::CarrierData;
    if (network == "none") return Reachability::None;
    throw std::runtime_error("the setting phoneNetwork must be wifi, mobile or none");
}

std::vector<std::string> Device::Addresses(AddressFamily family) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    const int wanted = family == AddressFamily::Ipv4 ? AF_INET : AF_INET6;
    std::vector<std::string> addresses;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        if (entry->ifa_addr && entry->ifa_addr->sa_family == wanted) addresses.push_back(AddressText(*entry->ifa_addr));
    }
    return addresses;
}

bool Device::SupportsIpv6() {
    const int probe = socket(AF_INET6, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (probe < 0) return false;
    close(probe);
    return true;
}

std::string Device::ClipboardText() {
    if (Settings::Has("phoneClipboard") || SDL_WasInit(SDL_INIT_VIDEO) == 0) return Settings::Text("phoneClipboard");
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Device::OpenUrl(std::string_view url) {
    Log::Plain("Phone: opens {0}", url);
}

void Device::RequestCameraPermission() {
    Log::Plain("Phone: asks for the use of the camera");
}

}  // namespace engine
