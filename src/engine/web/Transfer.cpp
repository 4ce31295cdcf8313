#include "engine/web/Transfer.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Threads.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Math.h"
#include "engine/web/Curl.h"
#include "engine/web/RateFloor.h"

namespace engine {

/// A transfer under way. Network thread only.
class Transfer::Exchange {
public:
    Exchange(std::shared_ptr<Transfer> transfer, const curl::Multi& multi)
        : transfer_(std::move(transfer)), request_(transfer_->address_) {
        request_.Set(CURLOPT_CONNECTTIMEOUT, transfer_->timeoutSeconds_);
        request_.Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        request_.Set(CURLOPT_LOW_SPEED_TIME, transfer_->timeoutSeconds_);
        if (transfer_->deadlineSeconds_ > 0) request_.Set(CURLOPT_TIMEOUT, transfer_->deadlineSeconds_);
        if (transfer_->rateSpan_.count() > 0) {
            floor_.emplace(transfer_->rateSpan_);
            request_.Set(CURLOPT_NOPROGRESS, 0L);
            request_.Set(CURLOPT_XFERINFOFUNCTION, &KeepPace);
            request_.Set(CURLOPT_XFERINFODATA, this);
        }
        request_.Set(CURLOPT_WRITEFUNCTION, &Receive);
        request_.Set(CURLOPT_WRITEDATA, this);
        if (const std::optional<Body>& body = transfer_->body_) {
            request_.AddHeader("Content-Type: " + body->contentType);
            request_.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->bytes.size()));
            request_.Set(CURLOPT_POSTFIELDS, body->bytes.data());
        }
        request_.Join(multi);
    }
    ~Exchange() { transfer_->End(std::move(outcome_)); }

    bool Owns(const CURL* handle) const { return request_.Handle() == handle; }
    const Transfer& Subject() const { return *transfer_; }
    bool IsOver() const { return finished_ || transfer_->abandoned_; }

    void Finish(CURLcode result) {
        finished_ = true;
        if (result == CURLE_WRITE_ERROR && cut_) result = CURLE_OK;  // a report has all of the answer that it keeps
        if (result == CURLE_ABORTED_BY_CALLBACK && tooSlow_) {
            outcome_.error = *tooSlow_;
        } else if (result == CURLE_WRITE_ERROR) {
            outcome_.error = "the answer is too long";
        } else if (result != CURLE_OK) {
            outcome_.error = request_.Explain(result);
        } else if (request_.Status() >= 300) {
            outcome_.error = Format("HTTP status {0}", request_.Status());
        } else {
            outcome_ = {.bytes = std::move(received_)};
        }
    }

private:
    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        if (self.transfer_->kind_ == Kind::Report) return self.KeepFirst(bytes, count);
        const curl_off_t length = self.request_.ContentLength();
        if (std::cmp_greater(length, Download::kMaxBytes)) return 0;
        if (self.received_.size() + count > Download::kMaxBytes) return 0;

        self.received_.append(bytes, count);
        if (length > 0) {
            self.transfer_->fraction_ = Clamp01(static_cast<float>(self.received_.size()) / static_cast<float>(length));
        }
        return count;
    }

    /// Called now and then while the exchange runs, also while nothing arrives, and ends a body below the floor. The
    /// floor counts from the first head of an answer.
    static int KeepPace(void* context, curl_off_t /*total*/, curl_off_t /*now*/, curl_off_t /*sendTotal*/,
                        curl_off_t /*sent*/) {
        auto& self = *static_cast<Exchange*>(context);
        const auto length = static_cast<std::int64_t>(self.received_.size());
        if (!self.floor_->IsStarted()) {
            if (self.request_.Status() != 0) self.floor_->Start(length);
            return 0;
        }
        self.tooSlow_ = self.floor_->Check(length);
        return self.tooSlow_ ? 1 : 0;
    }

    /// Keeps what fits of a report's answer, and ends the exchange once it is full.
    std::size_t KeepFirst(const char* bytes, std::size_t count) {
        const std::size_t room = Download::kReportAnswerBytes - received_.size();
        received_.append(bytes, std::min(count, room));
        if (count < room) return count;
        cut_ = true;
        return 0;
    }

    std::shared_ptr<Transfer> transfer_;
    curl::Request request_;
    std::string received_;
    Download::Outcome outcome_{.error = "abandoned"};
    bool finished_ = false;
    bool cut_ = false;  ///< a report's answer filled its room
    std::optional<RateFloor> floor_;
    std::optional<std::string> tooSlow_;  ///< why the floor ended the body
};

class Transfer::Network {
public:
    static Network& Instance() {
        static Network network;
        return network;
    }

    /// Answers false, and takes nothing, when the transfer is a report that finds its host's queue full.
    bool Add(std::shared_ptr<Transfer> transfer) {
        {
            const std::scoped_lock lock(mutex_);
            if (transfer->kind_ == Kind::Report && CountWaitingReports(transfer->host_) >= kWaitingReportsPerHost) {
                return false;
            }
            waiting_.push_back(std::move(transfer));
        }
        if (!thread_.joinable()) thread_ = StartThread([this](const std::stop_token& stop) { Run(stop); });
        curl_multi_wakeup(multi_.get());
        return true;
    }

private:
    /// How soon an abandoned transfer is noticed, and how long the thread sleeps without any.
    static constexpr int kBusyMilliseconds = 100;
    static constexpr int kIdleMilliseconds = 60'000;

    void Run(const std::stop_token& stop) {
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
        std::list<Exchange> exchanges;
        for (;;) {
            Advance(exchanges);
            const bool stopping = stop.stop_requested();
            BeginWaiting(exchanges, stopping);
            if (stopping) return;
            curl_multi_poll(multi_.get(), nullptr, 0, exchanges.empty() ? kIdleMilliseconds : kBusyMilliseconds,
                            nullptr);
        }
    }

    static constexpr auto kWaitingReportsPerHost = static_cast<std::ptrdiff_t>(Download::kWaitingReportsPerHost);
    static constexpr auto kReportsPerHost = static_cast<std::ptrdiff_t>(Download::kReportsPerHost);

    std::ptrdiff_t CountWaitingReports(const std::string& host) const {
        return std::ranges::count_if(waiting_, [&](const auto& transfer) { return transfer->IsReportTo(host); });
    }

    /// Whether the transfer must go on waiting: for its turn, or for room among its host's reports.
    static bool MustWait(const Transfer& transfer, const std::list<Exchange>& exchanges) {
        const auto isAhead = [&](const Exchange& exchange) { return transfer.WaitsFor(exchange.Subject()); };
        if (std::ranges::any_of(exchanges, isAhead)) return true;
        if (transfer.kind_ != Kind::Report) return false;
        const auto isReportToHost = [&](const Exchange& exchange) {
            return !exchange.IsOver() && exchange.Subject().IsReportTo(transfer.host_);
        };
        return std::ranges::count_if(exchanges, isReportToHost) >= kReportsPerHost;
    }

    void BeginWaiting(std::list<Exchange>& exchanges, bool all) {
        const std::scoped_lock lock(mutex_);
        for (std::shared_ptr<Transfer>& transfer : std::exchange(waiting_, {})) {
            if (!all && MustWait(*transfer, exchanges)) {
                waiting_.push_back(std::move(transfer));
            } else {
                exchanges.emplace_back(std::move(transfer), multi_);
            }
        }
    }

    void Advance(std::list<Exchange>& exchanges) {
        int count = 0;
        curl_multi_perform(multi_.get(), &count);
        while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            for (Exchange& exchange : exchanges) {
                if (exchange.Owns(message->easy_handle)) exchange.Finish(message->data.result);
            }
        }
        exchanges.remove_if([](const Exchange& exchange) { return exchange.IsOver(); });
    }

    curl::Multi multi_ = curl::MakeMulti();
    std::mutex mutex_;
    std::vector<std::shared_ptr<Transfer>> waiting_;
    std::jthread thread_;
    Connection shutdown_ = FrameLoop::At(Stage::Shutdown, [this] { thread_ = {}; });
};

std::shared_ptr<Transfer> Transfer::Start(std::string address, std::optional<Body> body, Kind kind) {
    auto transfer = std::make_shared<Transfer>();
    transfer->address_ = std::move(address);
    transfer->body_ = std::move(body);
    transfer->kind_ = kind;
    transfer->host_ = curl::HostOf(transfer->address_);
    transfer->timeoutSeconds_ = std::max(Settings::Integer("downloadTimeout", 10), 1);
    if (kind == Kind::Text) transfer->rateSpan_ = RateFloor::SpanSetting();
    if (kind == Kind::Timed || kind == Kind::Report) {
        transfer->deadlineSeconds_ = std::max(Settings::Integer("downloadDeadline", 30), 1);
    }
    if (!Network::Instance().Add(transfer)) {
        const std::string why =
            Format("{0} reports wait for {1} already", Download::kWaitingReportsPerHost, transfer->host_);
        Log::Warning("A report to {0} is dropped: {1}", transfer->address_, why);
        transfer->End({.error = "dropped, since " + why});
    }
    return transfer;
}

bool Transfer::TakeOutcome(Download::Outcome& outcome, bool wait) {
    if (wait) ended_.wait(false);
    if (!ended_) return false;
    outcome = std::move(outcome_);
    return true;
}

bool Transfer::WaitsFor(const Transfer& earlier) const {
    return body_ && earlier.body_ && host_ == earlier.host_ && std::chrono::steady_clock::now() - made_ < kPatience;
}

void Transfer::End(Download::Outcome outcome) {
    outcome_ = std::move(outcome);
    ended_ = true;
    ended_.notify_all();
}

}  // namespace engine
