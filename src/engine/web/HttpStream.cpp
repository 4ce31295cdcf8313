#include "engine/web/HttpStream.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "engine/web/Curl.h"

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// Large, so that a fast connection costs few system calls.
constexpr long kSocketReadBytes = 256 * 1024;

/// One of the connections that a host is allowed, held from `Take` for as long as this lives.
class HostSlot {
public:
    explicit HostSlot(std::string host) : host_(std::move(host)) {}
    HostSlot(const HostSlot&) = delete;
    HostSlot& operator=(const HostSlot&) = delete;
    ~HostSlot() {
        if (!entry_) return;
        const std::scoped_lock lock(table_->mutex);
        table_->open.erase(*entry_);
        table_->changed.notify_all();
    }

    /// Waits up to `patience` for the connection, and answers whether this has it.
    bool Take(std::chrono::milliseconds patience, const std::stop_token& stop) {
        if (entry_) return true;
        std::unique_lock lock(table_->mutex);
        const auto isFree = [&] { return table_->open.count(host_) < table_->limit; };
        if (!table_->changed.wait_for(lock, stop, patience, isFree)) {
            if (stop.stop_requested()) throw WebInterrupted();
            return false;
        }
        entry_ = table_->open.insert(host_);
        return true;
    }

    static void SetLimit(std::size_t limit) {
        const std::shared_ptr<Table> table = SharedTable();
        const std::scoped_lock lock(table->mutex);
        table->limit = limit;
        table->changed.notify_all();
    }

private:
    struct Table {
        std::mutex mutex;
        std::condition_variable_any changed;
        std::multiset<std::string> open;
        std::size_t limit = 2;
    };

    /// Shared with each slot, since a stream may belong to a static that outlives this one.
    static std::shared_ptr<Table> SharedTable() {
        static const auto table = std::make_shared<Table>();
        return table;
    }

    std::shared_ptr<Table> table_ = SharedTable();
    std::string host_;
    std::optional<std::multiset<std::string>::iterator> entry_;
};

}  // namespace

class HttpStream::Exchange {
public:
    Exchange(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout)
        : slot_(curl::HostOf(address)), request_(address), timeout_(timeout) {
        if (offset > 0) request_.Set(CURLOPT_RANGE, Format("{0}-", offset).c_str());
        request_.Set(CURLOPT_BUFFERSIZE, kSocketReadBytes);
        request_.Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        request_.Set(CURLOPT_HEADERDATA, this);
        request_.Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        request_.Set(CURLOPT_WRITEDATA, this);
        Send({}, {});
    }

    const curl::Request& Request() const { return request_; }

    bool Answered(std::chrono::milliseconds patience, const std::stop_token& stop) {
        if (hasHead_) return true;
        WaitUntil([this] { return hasHead_; }, stop, patience);
        if (!hasHead_ && result_ && result_ != CURLE_OK) throw WebError(request_.Explain(*result_));
        // An exchange that ended well on a head that is followed by another, a redirect without a place to go or a
        // "not modified", ended on its answer: nothing else will come.
        if (result_ == CURLE_OK) hasHead_ = true;
        if (hasHead_) deadline_ = SteadyClock::now() + timeout_;
        return hasHead_;
    }

    std::optional<std::size_t> Read(std::span<char> buffer, const std::stop_token& stop,
                                    std::chrono::milliseconds patience) {
        room_ = buffer;
        overflow_.erase(0, Fill(overflow_));
        if (overflow_.empty() && std::exchange(paused_, false)) curl_easy_pause(request_.Handle(), CURLPAUSE_CONT);
        const bool arrived = WaitUntil([&] { return room_.size() < buffer.size() || buffer.empty(); }, stop, patience);
        for (std::size_t before = 0; arrived && !result_ && !room_.empty() && room_.size() != before;) {
            before = room_.size();
            Advance();
        }

        const std::size_t count = buffer.size() - std::exchange(room_, {}).size();
        if (count > 0) deadline_ = SteadyClock::now() + timeout_;
        const bool failed = result_ && result_ != CURLE_OK && result_ != CURLE_PARTIAL_FILE;
        if (count == 0 && failed) throw WebError(request_.Explain(*result_));
        if (count == 0 && !arrived) return std::nullopt;
        return count;
    }

    /// Gives a blocking read the whole time-out, as if it were the first.
    void Restart() { deadline_ = SteadyClock::now() + timeout_; }

private:
    /// An empty line ends a head; that of an interim answer or a redirect is followed by another.
    static std::size_t ReceiveHeader(char* line, std::size_t /*one*/, std::size_t count, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        const int kind = self.request_.Status() / 100;
        if (Trim({line, count}).empty() && kind != 1 && kind != 3) self.hasHead_ = true;
        return count;
    }

    static std::size_t ReceiveBody(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        self.hasHead_ = true;
        // Unless it is paused, the library goes on for as long as a fast server keeps the socket full.
        self.paused_ = !self.overflow_.empty();
        if (self.paused_) return CURL_WRITEFUNC_PAUSE;

        const std::string_view piece(bytes, count);
        self.overflow_ = piece.substr(self.Fill(piece));
        return count;
    }

    /// Copies as much as fits into the reader's buffer, and answers how much that was.
    std::size_t Fill(std::string_view bytes) {
        const std::size_t count = std::min(bytes.size(), room_.size());
        std::copy_n(bytes.data(), count, room_.data());
        room_ = room_.subspan(count);
        return count;
    }

    /// Does what can be done without waiting.
    void Advance() {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) result_ = message->data.result;
    }

    /// Joins the request to the others once the host has a connection for it, waiting up to `patience`.
    bool Send(std::chrono::milliseconds patience, const std::stop_token& stop) {
        if (sent_) return true;
        if (!slot_.Take(patience, stop)) {
            if (SteadyClock::now() >= deadline_) throw WebError("timed out waiting for a free connection");
            return false;
        }
        request_.Join(multi_);
        sent_ = true;
        deadline_ = SteadyClock::now() + timeout_;
        return true;
    }

    /// Waits up to `patience` for the condition, and answers whether it holds or the exchange has ended. Throws once
    /// the time-out has passed without progress.
    template <class Condition>
    bool WaitUntil(Condition holds, const std::stop_token& stop, std::chrono::milliseconds patience) {
        using std::chrono::milliseconds;
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        const SteadyClock::time_point start = SteadyClock::now();
        // Past the deadline, which progress moves on, the time-out decides.
        const bool bounded = patience < std::chrono::ceil<milliseconds>(deadline_ - start);
        const SteadyClock::time_point until = bounded ? start + patience : SteadyClock::time_point::max();
        const auto left = [&] {
            const auto rest = std::chrono::ceil<milliseconds>(std::min(until, deadline_) - SteadyClock::now());
            return std::max(rest, milliseconds(0));
        };
        for (;;) {
            if (stop.stop_requested()) throw WebInterrupted();
            if (Send(left(), stop)) {
                Advance();
                if (result_ || holds()) return true;
            }
            const SteadyClock::time_point now = SteadyClock::now();
            if (now >= deadline_) throw WebError(Format("timed out after {0} ms", timeout_.count()));
            if (now >= until) return false;
            if (sent_) curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left().count()), nullptr);
        }
    }

    HostSlot slot_;
    curl::Multi multi_ = curl::MakeMulti();
    curl::Request request_;
    std::chrono::milliseconds timeout_;
    SteadyClock::time_point deadline_ = SteadyClock::now() + timeout_;
    bool sent_ = false;
    bool hasHead_ = false;
    bool paused_ = false;
    std::optional<CURLcode> result_;  ///< set when the exchange has ended
    std::span<char> room_;            ///< what is left of the reader's buffer, during a read
    std::string overflow_;            ///< the end of the piece that filled that buffer
};

HttpStream::HttpStream(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout,
                       const std::stop_token& stop)
    : HttpStream(address, offset, timeout, NoWait()) {
    Answered(timeout, stop);
}

HttpStream::HttpStream(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout, NoWait)
    : exchange_(std::make_unique<Exchange>(address, offset, timeout)) {}

HttpStream::~HttpStream() = default;

int HttpStream::Status() const {
    return exchange_->Request().Status();
}

std::int64_t HttpStream::ContentLength() const {
    return exchange_->Request().ContentLength();
}

HttpStream::ContentRange HttpStream::Range() const {
    curl_header* header = nullptr;
    if (curl_easy_header(exchange_->Request().Handle(), "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
        return {};
    }
    const std::string_view range = AfterLast(header->value, ' ');  // "100-199/200" or "*/200"
    return {ParseInt64(range.substr(0, range.find('-'))), ParseInt64(AfterLast(range, '/'))};
}

bool HttpStream::Answered(std::chrono::milliseconds patience, const std::stop_token& stop) {
    return exchange_->Answered(patience, stop);
}

std::size_t HttpStream::Read(std::span<char> buffer, const std::stop_token& stop) {
    exchange_->Restart();
    // Ends in bytes, the end of the body or a failure, since the patience outlasts the time-out.
    return exchange_->Read(buffer, stop, std::chrono::milliseconds::max()).value_or(0);
}

std::optional<std::size_t> HttpStream::ReadArrived(std::span<char> buffer, std::chrono::milliseconds patience,
                                                   const std::stop_token& stop) {
    return exchange_->Read(buffer, stop, patience);
}

void HttpStream::SetConnectionLimit(int limit) {
    HostSlot::SetLimit(static_cast<std::size_t>(std::max(limit, 1)));
}

}  // namespace engine
