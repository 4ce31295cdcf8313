/*
 * Runs one game connection across the main thread, a connect thread and a receive thread.
 * `Connect` starts the first thread; the timer sees the outcome, announces it and starts the
 * second, which reads, writes leftovers and sends heartbeats. Frames and status changes pass
 * through one mutex-guarded queue to the timer, which calls the handlers. A break is only marked
 * by `Disconnect`, on whichever thread finds it; the timer then joins the threads and tears down,
 * since the socket may be replaced only after that.
 */
#include "net/tcp/TcpClientBase.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <utility>
#include <vector>

#include "app/logging/Logger.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "net/IPv6SupportMidleware.h"

namespace orvane {
namespace {

constexpr std::chrono::milliseconds kPassSleep{24};
// 625 passes of 24 ms make a heartbeat about every 15 seconds, a little later by the time the
// passes' own work takes.
constexpr int kPassesPerHeartbeat = 625;

}  // namespace

void TcpClientBase::Stopwatch::StartUnlessRunning() {
    SteadyClock::time_point stopped = kStopped;
    start_.compare_exchange_strong(stopped, SteadyClock::now());
}

std::optional<std::chrono::milliseconds> TcpClientBase::Stopwatch::Stop() {
    const SteadyClock::time_point start = start_.exchange(kStopped);
    if (start == kStopped) return std::nullopt;
    return std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - start);
}

bool TcpClientBase::Stopwatch::StopIfSilentFor(std::chrono::milliseconds time, SteadyClock::time_point heard) {
    // The stopped value is tested first, as subtracting the clock's minimum would overflow.
    // Started at 0 s with bytes last heard at 10 s, a limit of 15 s trips after 25 s. The exchange
    // fails when an answer has stopped the watch meanwhile, and then nothing is reported.
    SteadyClock::time_point start = start_;
    return start != kStopped && SteadyClock::now() - std::max(start, heard) > time &&
           start_.compare_exchange_strong(start, kStopped);
}

TcpClientBase::TcpClientBase(Lines lines)
    : lines_(lines), atShutdown_(engine::FrameLoop::At(engine::Stage::Shutdown, [this] { Release(); })) {
    allowance_.makeRoom = [this] { return closing_.MakeRoom(); };
    timer_.timerHandler = [this](float) { OnTimerHandler(); };
}

TcpClientBase::~TcpClientBase() {
    Release();
}

std::string TcpClientBase::disConnectMsg() const {
    const std::scoped_lock lock(breakMutex_);
    return disconnectCause_;
}

// The bounds are tested before a frame and without its size, so the last one taken may overshoot
// `kMaxWaitingBytes`.
bool TcpClientBase::Accepting() const {
    return waitingFrames_ < kMaxWaitingFrames && waitingBytes_ < kMaxWaitingBytes;
}

void TcpClientBase::Connect(std::string_view ip, int port) {
    // Ends any pending attempt and joins its thread. An abandoned attempt may leave the status at
    // `Connecting`; then no new one starts, and the timer fails it once `CONNECT_TIMEOUT` has
    // passed.
    Init();
    if (connectStatus_ != ConnectStatus::Connecting) StartConnecting(ip, port);
}

void TcpClientBase::Close() {
    Logger::LogWarning(lines_.closing, socket_ ? "TcpSocket" : "", isConnected());
    EndConnection(true);
}

void TcpClientBase::Clear() {
    // First, since it joins the receive thread, which could otherwise refill the queue or use the
    // reader while they are emptied.
    Close();
    isNetBreaking_ = false;
    {
        const std::scoped_lock lock(eventMutex_);
        events_.clear();
        waitingFrames_ = 0;
        waitingBytes_ = 0;
    }
    reader_.Clear();
    DropQueued();
    stamp_ = 1;
}

void TcpClientBase::AddDataPacketListener(int cmd, OnEventHandler handler) {
    AddEventListener(NetDataEvent::TypeOf(cmd), std::move(handler));
}

void TcpClientBase::RemoveDataPacketListener(int cmd, const OnEventHandler& handler) {
    RemoveEventListener(NetDataEvent::TypeOf(cmd), handler);
}

int TcpClientBase::NextStamp() {
    // Added as unsigned, so the largest stamp wraps without signed overflow. The first answer
    // after `Clear` is 2.
    stamp_ = static_cast<int>(static_cast<unsigned>(stamp_) + 1);
    return stamp_;
}

template <class Write>
void TcpClientBase::Writing(Write write) {
    try {
        write();
    } catch (const SocketError& error) {
        Receive();  // a server that hangs up often says why first
        Disconnect(error.what());
    }
}

// The socket and the backlog stay while the connection is up, since only `EndConnection` replaces them, once the
// receive thread has been joined.

void TcpClientBase::Sending(std::string frame) {
    if (!connected_) return;
    // Started before the write, since an answer could otherwise arrive before the watch runs and
    // leave it waiting for a reply already heard.
    replyStopwatch_.StartUnlessRunning();
    Writing([&] {
        if (!backlog_->Send(*socket_, std::move(frame))) Disconnect(std::string(kBacklogFull));
    });
}

void TcpClientBase::WriteUnsent() {
    if (connected_) Writing([this] { backlog_->Write(*socket_, HEARTBEAT_DELAY); });
}

bool TcpClientBase::Hold(std::size_t bytes) {
    if (allowance_.Take(bytes)) return true;
    Disconnect(std::string(kBacklogFull));
    return false;
}

void TcpClientBase::Release() {
    EndConnection(false);
    closing_.Stop();
}

void TcpClientBase::EndConnection(bool deliver) {
    // Assigning an empty `jthread` requests a stop and joins. The connect thread goes first, since
    // it may still set `connected_`; clearing that flag then ends the receive loop. Neither thread
    // may call this, as it would wait for itself.
    connectThread_ = {};
    const bool wasUp = connected_.exchange(false);
    receiveThread_ = {};
    if (wasUp && !deliver) closing_.EndAtOnce(*socket_, *backlog_, "the game is closing");
    // One that ended without a frame cut short has only shut its sending side: what the system holds still goes. A
    // frame that the receive thread had cut short as the close ran, its rest refused, makes the delivery a reset.
    if (deliver && established_ && socket_ && ClosingConnections::Deliverable(*socket_)) {
        closing_.Add(std::move(socket_), std::move(backlog_));
    }
    established_ = false;
    socket_ = nullptr;
    backlog_ = nullptr;
}

void TcpClientBase::StartConnecting(std::string_view ip, int port) {
    const auto [host, family] = IPv6SupportMidleware::GetIPType(ip, std::to_string(port));
    const TcpSocket::Target target{host.empty() ? std::string(ip) : host, port, family, TcpBuffer::MAX_RECEIVE};
    Logger::LogWarning(lines_.connecting, target.host, port);

    connectStatus_ = ConnectStatus::Connecting;
    connectStart_ = SteadyClock::now();
    replyStopwatch_.Restart();
    try {
        socket_ = std::make_unique<TcpSocket>();
        backlog_ = std::make_unique<SendBacklog>(allowance_, &TcpBuffer::FrameSize);
        connectThread_ = engine::StartThread([this, target](const std::stop_token& stop) {
            try {
                socket_->Connect(target, stop);
                established_ = true;
                connected_ = true;
            } catch (const std::exception&) {
                if (stop.stop_requested()) return;  // abandoned, and left to its time-out
            }
            // A send may fail as soon as `connected_` is set, and `Disconnect` then sets `Idle`. A
            // plain store would overwrite that, and the timer would report a failed connect as
            // well as the disconnect.
            ConnectStatus pending = ConnectStatus::Connecting;
            connectStatus_.compare_exchange_strong(pending, ConnectStatus::Completed);
        });
    } catch (const std::exception&) {
        ConnectFail();
    }
}

void TcpClientBase::ConnectSucceed() {
    connectThread_ = {};
    connectStatus_ = ConnectStatus::Idle;
    // Queued first, so that a server which speaks at once is not heard before the connection is announced.
    EnqueueStatus(NetStatusEvent::EVENT_CONNECTION_SUCCEED);
    receiveThread_ = engine::StartThread([this](const std::stop_token& stop) { AsynReceive(stop); });
}

void TcpClientBase::ConnectFail() {
    Close();
    connectStatus_ = ConnectStatus::Idle;
    {
        const std::scoped_lock lock(breakMutex_);
        disconnectCause_.clear();
    }
    EnqueueStatus(NetStatusEvent::EVENT_CONNECTION_FAIL);
}

// Only the caller that turns `connected_` off records its cause, so later failures, and one during
// a close, change nothing. It may run on the receive thread, so the joining is left to the timer.
void TcpClientBase::Disconnect(std::string cause) {
    const std::scoped_lock lock(breakMutex_);
    if (!connected_.exchange(false)) return;
    disconnectCause_ = std::move(cause);
    connectStatus_ = ConnectStatus::Idle;
    isNetBreaking_ = true;
    closing_.EndAtOnce(*socket_, *backlog_, disconnectCause_);
}

void TcpClientBase::OnTimerHandler() {
    closing_.Collect();
    const ConnectStatus status = connectStatus_;
    if (status == ConnectStatus::Connecting && SteadyClock::now() - connectStart_ > CONNECT_TIMEOUT) ConnectFail();
    if (status == ConnectStatus::Completed) connected_ ? ConnectSucceed() : ConnectFail();

    if (isNetBreaking_.exchange(false)) {
        Close();  // first, so that the receive thread can queue no frame behind the disconnect
        // Frames received before the break stand ahead of this status in the queue, so they are
        // handed over first, from the next tick on.
        EnqueueStatus(NetStatusEvent::EVENT_DISCONNECT);
        return;
    }
    HandOverEvents();
    // Heartbeats start the watch too, so a server that falls silent while idle is noticed after
    // about 30 seconds: up to 15 until a heartbeat, then 15 without a byte.
    if (replyStopwatch_.StopIfSilentFor(HEARTBEAT_DELAY, lastArrival_)) Disconnect("timeOut");
}

void TcpClientBase::HandOverEvents() {
    std::unique_lock lock(eventMutex_);
    // What arrives meanwhile waits for the next frame, so that a fast server cannot keep this one from ending.
    std::size_t due = events_.size();
    // The handlers run unlocked, so they can call `Clear`, which makes `TakeEvent` answer none,
    // and the receive thread can go on queueing. With 10 events due and 3 arriving meanwhile, 10
    // go out now and 3 in the next tick.
    lock.unlock();
    for (; due > 0; --due) {
        std::optional<QueuedEvent> event = TakeEvent();
        if (!event) return;
        std::visit([this](auto& taken) { HandOver(taken); }, *event);
    }
}

std::optional<TcpClientBase::QueuedEvent> TcpClientBase::TakeEvent() {
    const std::scoped_lock lock(eventMutex_);
    if (events_.empty()) return std::nullopt;
    QueuedEvent event = std::move(events_.front());
    events_.pop_front();
    if (const auto* frame = std::get_if<std::shared_ptr<NetDataEvent>>(&event)) {
        // Undoes the counting in `EnqueueEvent`; status events are not counted.
        --waitingFrames_;
        waitingBytes_ -= HeldBy((*frame)->body_str);
    }
    return event;
}

void TcpClientBase::HandOver(std::shared_ptr<NetDataEvent>& frame) {
    DispatchEvent(frame.get());
    if (dataInCallBack) dataInCallBack(frame->cmd(), frame->body_str);
    // `EnqueueEvent` takes frames from the pool under this same mutex on another thread. Handlers
    // have finished by now and must not keep the pointer.
    const std::scoped_lock lock(eventMutex_);
    ObjectPool::ReturnInstance(std::move(frame));
}

std::size_t TcpClientBase::HeldBy(const FrameBody& body) {
    return sizeof(NetDataEvent) + (body ? engine::HeldBy(*body) : 0);
}

void TcpClientBase::HandOver(NetStatusEvent& status) {
    DispatchEvent(&status);
    if (netStatuCallBack) netStatuCallBack(status.type, "");
}

void TcpClientBase::Heard() {
    if (const auto waited = replyStopwatch_.Stop()) netDelay_ = static_cast<int>(waited->count());
}

void TcpClientBase::EnqueueEvent(int cmd, int stamp, FrameBody body) {
    const std::scoped_lock lock(eventMutex_);
    auto frame = ObjectPool::GetInstance<NetDataEvent>();
    frame->Init(cmd, stamp, std::move(body));
    ++waitingFrames_;
    waitingBytes_ += HeldBy(frame->body_str);
    events_.emplace_back(std::move(frame));
}

void TcpClientBase::EnqueueStatus(std::string_view status) {
    const std::scoped_lock lock(eventMutex_);
    events_.emplace_back(NetStatusEvent().Init(status));
}

void TcpClientBase::AsynReceive(const std::stop_token& stop) {
    const std::string heartbeat = TcpBuffer::TransBytes(kHeartbeatCommand, std::nullopt, 0);
    do {
        Receive();
        WriteUnsent();
        WriteQueued();
        passesSinceHeartbeat_ = (passesSinceHeartbeat_ + 1) % kPassesPerHeartbeat;
        if (passesSinceHeartbeat_ == 0) Sending(heartbeat);
    } while (connected_ && engine::SleepFor(kPassSleep, stop));
}

void TcpClientBase::Receive() {
    // A failed write reads too, on whichever thread sent, so the reader needs this lock to serve
    // one thread at a time.
    const std::scoped_lock lock(readMutex_);
    while (true) {
        try {
            // While what waits for the main thread holds the reader back, the server's bytes wait unread: a main
            // thread busy with a long job of its own does not make the server silent.
            if (reader_.TryGetSocketData(*socket_) > 0 || !Accepting()) lastArrival_ = SteadyClock::now();
            return;
        } catch (const InflateError& error) {
            // The reader has already passed the bad frame, so the loop goes on with the next.
            engine::Log::Error(error.what());
        } catch (const std::exception& error) {
            return Disconnect(error.what());
        }
    }
}

}  // namespace orvane
