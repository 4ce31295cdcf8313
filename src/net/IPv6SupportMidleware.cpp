/*
 * Asks the resolver for a host and a family, and falls back to the given host over IPv4 when the
 * answer is not IPv6 or an exception is thrown.
 */
#include "net/IPv6SupportMidleware.h"

#include "engine/core/Log.h"
#include "engine/core/values/Text.h"

namespace orvane {

std::string IPv6SupportMidleware::GetIPv6(std::string_view host, std::string_view /*port*/) {
    return std::string(host) + "&&ipv4";
}

IPv6SupportMidleware::Choice IPv6SupportMidleware::GetIPType(std::string_view serverIp, std::string_view serverPorts) {
    try {
        const std::string answer = GetIPv6(serverIp, serverPorts);
        const std::vector<std::string_view> parts = engine::Split(answer, "&&");
        // The answer "name&&ipv4" splits into "name" and "ipv4" and so falls through. The parts
        // point into answer, hence the copy.
        if (parts.size() >= 2 && parts[1] == "ipv6") return {std::string(parts[0]), engine::AddressFamily::Ipv6};
    } catch (const std::exception& error) {
        engine::Log::Error("GetIPv6 error:{0}", error.what());
    }
    return {std::string(serverIp)};
}

}  // namespace orvane
