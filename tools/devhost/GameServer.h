#pragma once

#include <memory>

namespace orvane::devhost {

/// The least game server that a client can live with, on the loopback address and a thread of its own. It answers the
/// heartbeat (266), the scene change request (769, with 770) and the account switch (263, with 264) in JSON, and echoes
/// every other frame. It goes on reading while its replies wait, as the queued-send client needs.
class GameServer {
public:
    /// Port 0 is any free one. Throws when the port is taken.
    explicit GameServer(int port);
    ~GameServer();

    int Port() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace orvane::devhost
