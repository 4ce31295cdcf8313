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

namespace {

/// The line that tells of bytes that a connection gives up on.
void TellOfDropped(std::size_t bytes, std::string_view connection, std::string_view cause) {
    engine::Log::Warning("{0} bytes sent on {1} may not have arrived: {2}", bytes, connection, cause);
}

}  // namespace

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
        const std::scoped_lock lock(mutex_);
        if (cause_) return;
        cause_ = std::move(cause);
        dropped_ = backlog_->Abandon().bytes;
        thread_.request_stop();
    }

private:
    /// How often a connection whose peer neither reads nor writes looks at the time again.
    static constexpr std::chrono::milliseconds kLongestWait{100};
    static constexpr int kMostReads = 64;

    void Run(const std::stop_token& stop) {
        try {
            Deliver(stop);
        } catch (const SocketError& error) {
            GiveUp(error.what());
        }
        const std::scoped_lock lock(mutex_);
        // What the system holds goes with the reset too, rather than follow a frame cut short after the socket has
        // gone; after the peer's reset, it is what the peer never acknowledged.
        const std::size_t dropped = cause_ ? dropped_ + Unacknowledged() : 0;
        if (dropped > 0) {
            TellOfDropped(dropped, "a closed " + owner_.what_, *cause_);
            socket_->Reset();
        }
        socket_ = nullptr;  // at once, so that the descriptors of ended connections do not wait for the main thread
        ended_ = true;
    }

    void Deliver(const std::stop_token& stop) {
        // Only a reset ends such a stream truthfully: the peer would take a clean end after part of a frame for a
        // whole message.
        if (backlog_->Broken()) {
            return GiveUp("a frame was cut short: the rest did not fit in what may wait to be sent");
        }
        const Clock::time_point end = start_ + kLongestLife;
        Clock::time_point lastProgress = start_;  // what stalled before the close counts from the close
        std::size_t undelivered = Undelivered();
        while (!stop.stop_requested()) {
            socket_->ThrowIfFailed();  // a reset that no read or write is there to see
            Discard();
            backlog_->Write(*socket_);
            if (!shut_ && backlog_->Empty()) {
                socket_->ShutDownSending();
                shut_ = true;
            }
            if (shut_ && !reading_ && socket_->Unacknowledged() == 0) return;  // delivered, and ended both ways

            const Clock::time_point now = Clock::now();
            if (const std::size_t left = Undelivered(); left < undelivered) {
                lastProgress = now;
                undelivered = left;
            }
            if (undelivered > 0 && now - lastProgress > owner_.stall_) {
                return GiveUp(SendBacklog::Stalled(owner_.stall_));
            }
            if (now > end) {
                return GiveUp(engine::Format("it was not delivered within {0} s", kLongestLife.count()));
            }
            Await(stop);
        }
    }

    /// Waits for the socket to take more or for the peer to speak, and otherwise only for the time to look again.
    void Await(const std::stop_token& stop) {
        const bool writing = !backlog_->Empty();
        if (!writing && !reading_) {
            engine::SleepFor(kLongestWait, stop);
            return;
        }
        using enum TcpSocket::Until;
        socket_->Wait(writing && reading_ ? Either : writing ? Writable : Readable, kLongestWait, stop);
    }

    /// The bytes that the peer may not have yet: the backlog's, and those that the system holds.
    std::size_t Undelivered() const { return backlog_->Size() + Unacknowledged(); }
    /// Those that the system holds, less the end of the stream.
    std::size_t Unacknowledged() const {
        const std::size_t held = socket_->Unacknowledged();
        return shut_ && held > 0 ? held - 1 : held;
    }

    /// Reads what the peer has sent, so that a peer which waits for its writes to be read goes on reading. At most
    /// `kMostReads` at a time, so that a peer which floods cannot keep the thread from looking at the time.
    void Discard() {
        try {
            for (int read = 0; reading_ && read < kMostReads && socket_->ReadAvailable(scratch_) > 0; ++read) {
            }
        } catch (const EndOfStream&) {
            reading_ = false;
        }
    }

    const ClosingConnections& owner_;
    const Clock::time_point start_ = Clock::now();
    std::unique_ptr<TcpSocket> socket_;  ///< the thread's
    std::unique_ptr<SendBacklog> backlog_;
    bool shut_ = false;    ///< the sending side; the thread's
    bool reading_ = true;  ///< until the peer's end; the thread's
    std::vector<char> scratch_ = std::vector<char>(16 << 10);

    std::mutex mutex_;
    std::optional<std::string> cause_;  ///< why it was given up
    std::size_t dropped_ = 0;           ///< of the backlog, when it was given up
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

void ClosingConnections::EndAtOnce(TcpSocket& socket, SendBacklog& backlog, std::string_view cause) const {
    const SendBacklog::Dropped dropped = backlog.Abandon();
    // The whole frames that the system holds still arrive, unless the connection has failed, or a reset drops them
    // with the cut one.
    if (const bool failed = socket.Over(); failed || dropped.cut) {
        if (const std::size_t lost = dropped.bytes + socket.Unacknowledged(); lost > 0) {
            TellOfDropped(lost, "the " + what_, cause);
        }
        if (!failed) socket.Reset();
        return;
    }
    if (dropped.bytes > 0) TellOfDropped(dropped.bytes, "the " + what_, cause);
    socket.ShutDownSending();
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
