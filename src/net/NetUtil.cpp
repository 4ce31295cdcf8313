/*
 * Returns the last of the local host's IPv4 addresses, or an empty text without any.
 */
#include "net/NetUtil.h"

#include "net/tcp/TcpSocket.h"

namespace orvane {

std::string NetUtil::GetAddressIP() {
    const std::vector<std::string> addresses = TcpSocket::AddressesOfLocalHost(engine::AddressFamily::Ipv4);
    return addresses.empty() ? "" : addresses.back();
}

}  // namespace orvane
