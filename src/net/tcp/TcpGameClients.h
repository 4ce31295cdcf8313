#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string_view>

#include "engine/core/Memory.h"
#include "net/tcp/TcpClientBase.h"

namespace orvane {

/// The queued-send kind: the receive thread frames and writes the requests, so a send never waits. `Close` leaves the
/// queue as it is, and `Clear` empties it.
class TcpGameClientX : public TcpClientBase {
public:
    static TcpGameClientX& GetIns();
    ~TcpGameClientX() override { Release(); }

    /// While the connection is down it answers the last stamp again.
    int Send(int cmd, std::optional<std::string_view> bytes) override;

private:
    struct SendPackData {
        std::string ToByte() const { return TcpBuffer::TransBytes(cmd, data, stamp); }
        /// What it holds in memory while it waits.
        std::size_t Size() const { return sizeof(SendPackData) + (data ? engine::HeldBy(*data) - sizeof *data : 0); }

        int cmd;
        int stamp;
        FrameBody data;
    };

    TcpGameClientX();
    void WriteQueued() override;
    void DropQueued() override;
    std::optional<SendPackData> TakeRequest();

    std::mutex sendMutex_;
    std::deque<SendPackData> sendPacketList_;
};

/// The direct-send kind: the call writes what the system takes of a request at once, and the receive thread the rest.
class TcpGameClientEx : public TcpClientBase {
public:
    static TcpGameClientEx& GetIns();

    /// While the connection is down it still uses up a stamp.
    int Send(int cmd, std::optional<std::string_view> bytes) override;

private:
    TcpGameClientEx();
};

}  // namespace orvane
