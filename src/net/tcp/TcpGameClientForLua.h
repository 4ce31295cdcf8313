#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/EventDispatcher.h"

namespace orvane {

/// The one way to the game connection, for the scripts and the framework alike; `TcpClientBase` tells what each
/// operation does. Until `Init` there is no client and they do nothing, so a listener added earlier is lost.
/// Main thread only.
///
/// Frames reach the scripts as `SocketClientLua.DataIn(cmd, bytes)`, and status changes as
/// `SocketClientLua.NetStatuHandler(status, "")`.
class TcpGameClientForLua {
public:
    /// Chooses the client kind for the whole run: 2 queues its requests, any other writes them at once.
    static void Init(int type);

    static bool IsConnected();
    static int netDelay();
    static std::string disConnectMsg();

    static void Connect(std::string_view ip, int port);
    static void Close();
    static void Clear();
    static void SendMessage(int cmd, std::optional<std::string_view> data);

    static void AddDataPacketListener(int cmd, EventDispatcher::OnEventHandler handler);
    static void RemoveDataPacketListener(int cmd, const EventDispatcher::OnEventHandler& handler);
};

}  // namespace orvane
