/*
 * Queues the bytes that a socket would not take at once, and charges their memory to a limit that
 * several backlogs share. A send goes straight to the socket only while the queue is empty;
 * otherwise it joins the end, which keeps the order. The writer copies views of the front pieces
 * under the lock, writes them without it, then takes the lock again to remove what was written.
 * Abandoning waits for that cycle, so its count of dropped bytes is exact.
 */
#include "net/tcp/SendBacklog.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Memory.h"
#include "engine/core/values/Format.h"
#include "net/tcp/TcpSocket.h"

namespace orvane {

bool SendAllowance::Take(std::size_t bytes) {
    while (!TakeIfItFits(bytes)) {
        // It runs while `Send` holds its backlog's lock, so it must not call into that same
        // backlog.
        if (!makeRoom || !makeRoom()) return false;
    }
    return true;
}

bool SendAllowance::TakeIfItFits(std::size_t bytes) {
    std::size_t held = held_;
    do {
        // The `min` keeps the unsigned subtraction from wrapping. A failed exchange reloads
        // `held`, so the test runs again on the new value.
        if (bytes > limit_ - std::min(held, limit_)) return false;
    } while (!held_.compare_exchange_weak(held, held + bytes));
    return true;
}

SendBacklog::~SendBacklog() {
    allowance_.Give(held_);
}

bool SendBacklog::Send(TcpSocket& socket, std::string frame) {
    const std::scoped_lock lock(mutex_);
    if (abandoned_) return true;  // the connection has ended, and that is being reported
    std::size_t written = 0;
    if (pieces_.empty()) {
        written = socket.WriteAvailable(frame);
        if (written == frame.size()) return true;
        lastProgress_ = Clock::now();  // the wait begins
    }
    const std::size_t rest = frame.size() - written;
    if (Keep(std::move(frame), written)) return true;
    if (written > 0) refused_ = rest;
    return false;
}

// With a 100-byte frame of which 40 are written, the piece holds 100 bytes, `offset_` becomes 40
// and `size_` grows by 60. A refusal changes nothing here, because the allowance is asked first.
bool SendBacklog::Keep(std::string frame, std::size_t offset) {
    // The whole frame is kept, and its written start counted as written, so that each piece begins with a frame.
    const bool first = pieces_.empty();
    if (frame.size() >= kSmallFrame) {
        const std::size_t held = engine::HeldBy(frame);
        if (!allowance_.Take(held)) return false;
        size_ += frame.size() - offset;
        pieces_.push_back({std::move(frame), held, false});
        held_ += held;
    } else {
        // Growing a block past its capacity would reallocate it under the views that a writer is
        // using without the lock.
        if (first || !pieces_.back().block ||
            pieces_.back().bytes.capacity() - pieces_.back().bytes.size() < frame.size()) {
            std::string block;
            block.reserve(kBlockSize);
            const std::size_t held = engine::HeldBy(block);
            if (!allowance_.Take(held)) return false;
            pieces_.push_back({std::move(block), held, true});
            held_ += held;
        }
        size_ += frame.size() - offset;
        pieces_.back().bytes += frame;
    }
    if (first) offset_ = offset;
    return true;
}

void SendBacklog::Write(TcpSocket& socket, std::optional<std::chrono::milliseconds> stall) {
    for (;;) {
        std::size_t offered = 0;
        {
            const std::scoped_lock lock(mutex_);
            if (abandoned_ || pieces_.empty()) return;
            // What is added meanwhile moves none of these bytes, and only this writer takes pieces off.
            offered_.clear();
            for (const Piece& piece : pieces_) {
                offered_.push_back(offered_.empty() ? std::string_view(piece.bytes).substr(offset_) : piece.bytes);
                offered += offered_.back().size();
                if (offered_.size() == kMaxPieces) break;
            }
            writing_ = true;
        }
        std::size_t written = 0;
        try {
            written = socket.WriteAvailable(offered_);
        } catch (const SocketError&) {
            const std::scoped_lock lock(mutex_);
            writing_ = false;
            written_.notify_all();
            throw;
        }

        const std::scoped_lock lock(mutex_);
        writing_ = false;
        written_.notify_all();
        // The lock is held from the notification to here, so a waiting `Abandon` sees the counts
        // only after these bytes are taken off.
        if (written > 0) Consume(written);
        if (abandoned_) return;
        if (written == 0 && stall && Clock::now() - lastProgress_ >= *stall) throw SocketError(Stalled(*stall));
        if (written < offered) return;  // the socket is full
    }
}

SendBacklog::Dropped SendBacklog::Abandon() {
    std::unique_lock lock(mutex_);
    if (abandoned_) return {};
    // Set before the wait, which releases the lock, so that no new send or write starts meanwhile.
    abandoned_ = true;
    written_.wait(lock, [this] { return !writing_; });
    const Dropped dropped{size_ + refused_, CutsAFrame()};
    // Zeroing `held_` keeps the destructor from giving the same room back twice.
    allowance_.Give(std::exchange(held_, 0));
    Forget();
    size_ = 0;
    refused_ = 0;
    return dropped;
}

bool SendBacklog::Empty() const {
    const std::scoped_lock lock(mutex_);
    return abandoned_ || pieces_.empty();
}

std::size_t SendBacklog::Size() const {
    const std::scoped_lock lock(mutex_);
    return size_;
}

bool SendBacklog::Broken() const {
    const std::scoped_lock lock(mutex_);
    return refused_ > 0;
}

std::string SendBacklog::Stalled(std::chrono::milliseconds stall) {
    return engine::Format("the peer took nothing for {0} s", std::chrono::duration<float>(stall).count());
}

bool SendBacklog::CutsAFrame() const {
    if (refused_ > 0) return true;
    if (pieces_.empty() || offset_ == 0) return false;
    const Piece& first = pieces_.front();
    if (!first.block) return true;  // one frame
    // For frames of 10, 20 and 30 bytes, an offset of 30 meets a frame's end, while 25 is passed
    // at 30 and so lies inside one.
    std::size_t end = 0;
    while (end < offset_) end += frameSize_(std::string_view(first.bytes).substr(end));
    return end != offset_;
}

void SendBacklog::Consume(std::size_t count) {
    size_ -= count;
    lastProgress_ = Clock::now();
    while (count > 0) {
        Piece& first = pieces_.front();
        const std::size_t rest = first.bytes.size() - offset_;
        // A piece written to its end is removed below, so a nonzero `offset_` always lies strictly
        // inside the first piece.
        if (count < rest) {
            offset_ += count;
            return;
        }
        count -= rest;
        held_ -= first.held;
        allowance_.Give(first.held);
        pieces_.pop_front();
        offset_ = 0;
    }
}

void SendBacklog::Forget() {
    pieces_.clear();
    offset_ = 0;
}

}  // namespace orvane
