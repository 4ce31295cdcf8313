#pragma once

#include <string>

namespace orvane {

/// Questions about this machine's place in the network. Any thread.
class NetUtil {
public:
    /// The last IPv4 address of the local host name; empty when it has none. It waits for the lookup, and throws
    /// `SocketError` when that fails.
    static std::string GetAddressIP();
};

}  // namespace orvane
