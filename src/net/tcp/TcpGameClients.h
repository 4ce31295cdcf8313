#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string_view>

#include "net/tcp/TcpClientBase.h"

namespace orvane {

/// The queued-send kind: the receive thread frames and writes the requests, so a send never waits.
class TcpGameClientX : public TcpClientBase {
public:
    static TcpGameClientX& GetIns();
    ~TcpGameClientX() override { Release(); }

    /// While the connection is down it answers the last stamp again.
    int Send(int cmd, std::optional<std::string_view> bytes) override;

private:
    struct SendPackData {
        std::string ToByte() const { return TcpBuffer::TransBytes(cmd, data, stamp); }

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

/// The direct-send kind: a request is written inside the call, which waits while the system's buffer is full.
class TcpGameClientEx : public TcpClientBase {
public:
    static TcpGameClientEx& GetIns();

    /// While the connection is down it still uses up a stamp.
    int Send(int cmd, std::optional<std::string_view> bytes) override;

private:
    TcpGameClientEx();
};

}  // namespace orvane
