#include "net/tcp/SendBacklog.h"

#include <system_error>
#include <utility>

#include "net/tcp/TcpSocket.h"

namespace orvane {

bool SendAllowance::Take(std::size_t bytes) {
    std::size_t held = held_;
    do {
        if (bytes > limit_ - held) return false;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return true;
}

SendBacklog::~SendBacklog() {
    allowance_.Give(size_);
}

bool SendBacklog::Send(TcpSocket& socket, std::string frame) {
    const std::scoped_lock lock(mutex_);
    if (abandoned_) return true;  // the connection has ended, and that is being reported
    if (!allowance_.Take(frame.size())) return false;
    std::size_t written = 0;
    if (frames_.empty()) {
        try {
            written = socket.WriteAvailable(frame);
        } catch (const SocketError&) {
            allowance_.Give(frame.size());
            throw;
        }
        allowance_.Give(written);
        if (written == frame.size()) return true;
        offset_ = written;
        lastProgress_ = Clock::now();  // the wait begins
    }
    size_ += frame.size() - written;
    frames_.push_back(std::move(frame));
    return true;
}

void SendBacklog::Write(TcpSocket& socket, std::chrono::milliseconds stall) {
    for (;;) {
        std::size_t offered = 0;
        {
            const std::scoped_lock lock(mutex_);
            if (abandoned_ || frames_.empty()) return;
            // A frame that is added meanwhile moves none of these, and only this writer takes frames off.
            pieces_.clear();
            for (const std::string& frame : frames_) {
                pieces_.push_back(pieces_.empty() ? std::string_view(frame).substr(offset_) : frame);
                offered += pieces_.back().size();
                if (pieces_.size() == kMaxPieces) break;
            }
        }
        const std::size_t written = socket.WriteAvailable(pieces_);

        const std::scoped_lock lock(mutex_);
        if (abandoned_) return;
        if (written > 0) {
            Consume(written);
        } else if (Clock::now() - lastProgress_ >= stall) {
            throw SocketError(std::make_error_code(std::errc::timed_out).message());
        }
        if (written < offered) return;  // the socket is full
    }
}

void SendBacklog::Abandon() {
    const std::scoped_lock lock(mutex_);
    abandoned_ = true;
}

bool SendBacklog::Empty() const {
    const std::scoped_lock lock(mutex_);
    return abandoned_ || frames_.empty();
}

std::size_t SendBacklog::Size() const {
    const std::scoped_lock lock(mutex_);
    return size_;
}

void SendBacklog::Consume(std::size_t count) {
    size_ -= count;
    allowance_.Give(count);
    lastProgress_ = Clock::now();
    while (count > 0) {
        const std::size_t rest = frames_.front().size() - offset_;
        if (count < rest) {
            offset_ += count;
            return;
        }
        count -= rest;
        frames_.pop_front();
        offset_ = 0;
    }
}

}  // namespace orvane
