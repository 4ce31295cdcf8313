/*
 * Gives the two kinds of client their ways of sending. TcpGameClientX stamps a request and queues
 * it under a mutex, and WriteQueued later frames and writes it; TcpGameClientEx frames it and
 * passes it to Sending within the call. Whatever Hold has counted for a queued request has to be
 * given back once through LetGo, either when it is written or when the queue is dropped.
 */
#include "net/tcp/TcpGameClients.h"

#include <utility>

namespace orvane {

TcpGameClientX::TcpGameClientX()
    : TcpClientBase({"TcpGameClientX:_StartContent() :{0} {1}", "TcpGameClientX:Close() socket={0},connect={1}"}) {}

TcpGameClientX& TcpGameClientX::GetIns() {
    static TcpGameClientX client;
    return client;
}

int TcpGameClientX::Send(int cmd, std::optional<std::string_view> bytes) {
    // Leaves before NextStamp, so a request refused here uses up no number.
    if (!isConnected()) return Stamp();
    SendPackData request{cmd, NextStamp(), FrameBody(bytes)};
    if (!Hold(request.Size())) return Stamp();
    const std::scoped_lock lock(sendMutex_);
    sendPacketList_.push_back(std::move(request));
    return Stamp();
}

void TcpGameClientX::WriteQueued() {
    // Only what was queued before the pass, so that a script which queues faster than this frames lets the pass read.
    std::size_t due = 0;
    {
        const std::scoped_lock lock(sendMutex_);
        due = sendPacketList_.size();
    }
    for (; due > 0 && isConnected(); --due) {
        const std::optional<SendPackData> request = TakeRequest();
        // DropQueued may have emptied the queue since the count was taken, as the lock is free
        // between requests.
        if (!request) return;
        LetGo(request->Size());
        Sending(request->ToByte());
    }
}

void TcpGameClientX::DropQueued() {
    const std::scoped_lock lock(sendMutex_);
    for (const SendPackData& request : sendPacketList_) LetGo(request.Size());
    sendPacketList_.clear();
}

std::optional<TcpGameClientX::SendPackData> TcpGameClientX::TakeRequest() {
    const std::scoped_lock lock(sendMutex_);
    if (sendPacketList_.empty()) return std::nullopt;
    SendPackData request = std::move(sendPacketList_.front());
    sendPacketList_.pop_front();
    return request;
}

TcpGameClientEx::TcpGameClientEx()
    : TcpClientBase({"LoginProxy.TryConnect :{0} {1}", "TcpGameClientEx.Close:socket={0},connect={1}"}) {}

TcpGameClientEx& TcpGameClientEx::GetIns() {
    static TcpGameClientEx client;
    return client;
}

int TcpGameClientEx::Send(int cmd, std::optional<std::string_view> bytes) {
    Sending(TcpBuffer::TransBytes(cmd, bytes, NextStamp()));
    return Stamp();
}

}  // namespace orvane
