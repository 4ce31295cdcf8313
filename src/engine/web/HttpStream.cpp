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

/// One of the connections that a host is allowed, held for as long as this lives.
class HostSlot {
public:
    HostSlot(std::string host, std::chrono::milliseconds timeout, const std::stop_token& stop) {
        std::unique_lock lock(table_->mutex);
        const auto isFree = [&] { return table_->open.count(host) < table_->limit; };
        if (!table_->changed.wait_for(lock, stop, timeout, isFree)) {
            if (stop.stop_requested()) throw WebInterrupted();
            throw WebError("timed out waiting for a free connection");
        }
        entry_ = table_->open.insert(std::move(host));
    }
    HostSlot(const HostSlot&) = delete;
    HostSlot& operator=(const HostSlot&) = delete;
    ~HostSlot() {
        const std::scoped_lock lock(table_->mutex);
        table_->open.erase(entry_);
        table_->changed.notify_all();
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
    std::multiset<std::string>::iterator entry_;
};

}  // namespace

class HttpStream::Exchange {
public:
    Exchange(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout,
             const std::stop_token& stop)
        : slot_(curl::HostOf(address), timeout, stop), request_(address), timeout_(timeout) {
        if (offset > 0) request_.Set(CURLOPT_RANGE, Format("{0}-", offset).c_str());
        request_.Set(CURLOPT_BUFFERSIZE, kSocketReadBytes);
        request_.Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
        request_.Set(CURLOPT_HEADERDATA, this);
        request_.Set(CURLOPT_WRITEFUNCTION, &ReceiveBody);
        request_.Set(CURLOPT_WRITEDATA, this);
        request_.Join(multi_);

        WaitUntil([this] { return hasHead_; }, stop);
        if (!hasHead_ && result_ != CURLE_OK) throw WebError(request_.Explain(*result_));
    }

    const curl::Request& Request() const { return request_; }

    std::size_t Read(std::span<char> buffer, const std::stop_token& stop) {
        room_ = buffer;
        overflow_.erase(0, Fill(overflow_));
        if (overflow_.empty() && std::exchange(paused_, false)) curl_easy_pause(request_.Handle(), CURLPAUSE_CONT);
        WaitUntil([&] { return room_.size() < buffer.size() || buffer.empty(); }, stop);
        for (std::size_t before = 0; !result_ && !room_.empty() && room_.size() != before;) {
            before = room_.size();
            Advance();
        }

        const std::size_t count = buffer.size() - std::exchange(room_, {}).size();
        const bool failed = result_ && result_ != CURLE_OK && result_ != CURLE_PARTIAL_FILE;
        if (count == 0 && failed) throw WebError(request_.Explain(*result_));
        return count;
    }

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

    /// Also returns when the exchange has ended.
    template <class Condition>
    void WaitUntil(Condition holds, const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        const SteadyClock::time_point deadline = SteadyClock::now() + timeout_;
        while (!result_ && !holds()) {
            if (stop.stop_requested()) throw WebInterrupted();
            Advance();
            if (result_ || holds()) return;

            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
            if (left.count() <= 0) throw WebError(Format("timed out after {0} ms", timeout_.count()));
            curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
        }
    }

    HostSlot slot_;
    curl::Multi multi_ = curl::MakeMulti();
    curl::Request request_;
    std::chrono::milliseconds timeout_;
    bool hasHead_ = false;
    bool paused_ = false;
    std::optional<CURLcode> result_;  ///< set when the exchange has ended
    std::span<char> room_;            ///< what is left of the reader's buffer, during a read
    std::string overflow_;            ///< the end of the piece that filled that buffer
};

HttpStream::HttpStream(const std::string& address, std::int64_t offset, std::chrono::milliseconds timeout,
                       const std::stop_token& stop)
    : exchange_(std::make_unique<Exchange>(address, offset, timeout, stop)) {}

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

std::size_t HttpStream::Read(std::span<char> buffer, const std::stop_token& stop) {
    return exchange_->Read(buffer, stop);
}

void HttpStream::SetConnectionLimit(int limit) {
    HostSlot::SetLimit(static_cast<std::size_t>(std::max(limit, 1)));
}

}  // namespace engine
