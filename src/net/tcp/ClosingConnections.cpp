#include "net/tcp/ClosingConnections.h"

#include <atomic>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/values/Format.h"

namespace orvane {

using Clock = std::chrono::steady_clock;

/// One closed connection, and the thread that delivers it.
class ClosingConnections::Delivery {
public:
    Delivery(const ClosingConnections& owner, std::unique_ptr<TcpSocket> socket, std::unique_ptr<SendBacklog> backlog)
        : owner_(owner), socket_(std::move(socket)), backlog_(std::move(backlog)) {}

    bool Ended() const { return ended_; }
    bool GivenUp() {
        const std::scoped_lock lock(mutex_);
        return cause_.has_value();
    }
    bool HoldsRoom() const { return !backlog_->Empty(); }

    /// Drops what is left to write, and ends the thread soon. Any thread.
    void GiveUp(std::string cause) {
        {
            const std::scoped_lock lock(mutex_);
            if (cause_) return;
            dropped_ = backlog_->Size();
            cause_ = std::move(cause);
        }
        backlog_->Abandon();
        thread_.request_stop();
    }

private:
    /// How often a connection whose peer neither reads nor writes looks at the time again.
    static constexpr std::chrono::milliseconds kLongestWait{100};

    void Run(const std::stop_token& stop) {
        {
            const std::stop_callback wake(stop, [this] { socket_->ShutDown(); });
            try {
                Deliver(stop);
            } catch (const SocketError& error) {
                GiveUp(error.what());
            }
        }
        const std::scoped_lock lock(mutex_);
        const bool dropping = cause_ && dropped_ > 0;
        // The system then drops what it had taken too, rather than send a frame cut short after the socket has gone;
        // all of it that was written it still sends.
        if (dropping) socket_->Abort();
        socket_ = nullptr;  // at once, so that the descriptors of ended connections do not wait for the main thread
        if (dropping) {
            engine::Log::Warning("{0} bytes sent on a closed {1} were dropped: {2}", dropped_, owner_.what_, *cause_);
        }
        ended_ = true;
    }

    void Deliver(const std::stop_token& stop) {
        const Clock::time_point end = start_ + kLongestLife;
        while (!backlog_->Empty() && !stop.stop_requested()) {
            if (Clock::now() > end) {
                return GiveUp(engine::Format("it was not delivered within {0} s", kLongestLife.count()));
            }
            socket_->Wait(reading_ ? TcpSocket::Until::Either : TcpSocket::Until::Writable, kLongestWait);
            Discard();
            backlog_->Write(*socket_, owner_.stall_);
        }
        if (stop.stop_requested()) return;
        socket_->ShutDownSending();
        const Clock::time_point lingerEnd = std::min(end, Clock::now() + kLinger);
        while (reading_ && !stop.stop_requested() && Clock::now() < lingerEnd) {
            socket_->Wait(TcpSocket::Until::Readable, kLongestWait);
            Discard();
        }
    }

    /// Reads what the peer has sent, so that a peer which waits for its writes to be read goes on reading.
    void Discard() {
        try {
            while (reading_ && socket_->ReadAvailable(scratch_) > 0) {
            }
        } catch (const EndOfStream&) {
            reading_ = false;
        }
    }

    const ClosingConnections& owner_;
    const Clock::time_point start_ = Clock::now();
    std::unique_ptr<TcpSocket> socket_;  ///< the thread's
    std::unique_ptr<SendBacklog> backlog_;
    bool reading_ = true;  ///< until the peer's end; the thread's
    std::vector<char> scratch_ = std::vector<char>(16 << 10);

    std::mutex mutex_;
    std::optional<std::string> cause_;  ///< why it was given up
    std::size_t dropped_ = 0;
    std::atomic<bool> ended_ = false;
    std::jthread thread_ = engine::StartThread([this](const std::stop_token& stop) { Run(stop); });  ///< last
};

ClosingConnections::ClosingConnections(std::string_view what, std::chrono::milliseconds stall)
    : what_(what), stall_(stall) {}

ClosingConnections::~ClosingConnections() {
    Stop();
}

void ClosingConnections::Add(std::unique_ptr<TcpSocket> socket, std::unique_ptr<SendBacklog> backlog) {
    const std::scoped_lock lock(mutex_);
    ForgetEnded();
    std::vector<Delivery*> open;
    for (const auto& delivery : deliveries_) {
        if (!delivery->GivenUp()) open.push_back(delivery.get());
    }
    for (std::size_t index = 0; index + kMaxClosing <= open.size(); ++index) {
        open[index]->GiveUp(engine::Format("{0} connections closed after it are being delivered", kMaxClosing));
    }
    deliveries_.push_back(std::make_unique<Delivery>(*this, std::move(socket), std::move(backlog)));
}

bool ClosingConnections::MakeRoom() {
    const std::scoped_lock lock(mutex_);
    for (const auto& delivery : deliveries_) {
        if (delivery->HoldsRoom()) {
            delivery->GiveUp("the open connection needs its room");
            return true;
        }
    }
    return false;
}

void ClosingConnections::Stop() {
    std::list<std::unique_ptr<Delivery>> stopping;
    {
        const std::scoped_lock lock(mutex_);
        stopping.swap(deliveries_);
    }
    for (const auto& delivery : stopping) delivery->GiveUp("the game is closing");
}

void ClosingConnections::Collect() {
    const std::scoped_lock lock(mutex_);
    ForgetEnded();
}

void ClosingConnections::ForgetEnded() {
    deliveries_.remove_if([](const auto& delivery) { return delivery->Ended(); });
}

}  // namespace orvane
