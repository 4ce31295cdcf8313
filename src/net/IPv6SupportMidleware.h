#pragma once

#include <string>
#include <string_view>

#include "engine/device/Device.h"

namespace orvane {

/// Decides the host text and the address family of a connect: "name" goes over IPv4, "name&&ipv6" over IPv6.
/// Any thread.
class IPv6SupportMidleware {
public:
    struct Choice {
        std::string host;
        engine::AddressFamily family = engine::AddressFamily::Ipv4;
    };

    /// The resolver: the host, "&&" and a family. A platform with IPv6-only networks would map the host here.
    static std::string GetIPv6(std::string_view host, std::string_view port);
    static Choice GetIPType(std::string_view serverIp, std::string_view serverPorts);
};

}  // namespace orvane
