/*
 * Serves a folder over HTTP for tests and spoils answers on demand. Each request goes from Answer
 * to Choose to Receive: Receive records it and picks a fault under the mutex, Choose builds the
 * answer that the fault asks for, and Answer wraps the body so that its bytes are counted. Choose
 * works on a copy of the fault, so later changes to the fault table do not reach an answer under
 * way.
 */
#include "support/WebServer.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "devhost/FileAnswer.h"
#include "engine/core/Files.h"
#include "engine/core/Threads.h"

namespace orvane::test {
namespace {

using devhost::HttpAnswer;

void WaitForStop(const std::stop_token& stop) {
    engine::SleepFor(std::chrono::hours(1), stop);
}

// The lambda is mutable because `left` is the budget across all calls: with a limit of 5 and
// pieces of 4 bytes it gives 4 bytes, then 1, then empty pieces. A stall waits before the first
// empty piece.
HttpAnswer::Body Shortened(HttpAnswer::Body body, std::int64_t limit, bool stall) {
    return
        [body = std::move(body), left = static_cast<std::size_t>(limit), stall](const std::stop_token& stop) mutable {
            if (left == 0 && stall) WaitForStop(stop);
            std::string piece = body(stop).substr(0, left);
            left -= piece.size();
            return piece;
        };
}

HttpAnswer Endless() {
    HttpAnswer answer{200, {}};
    answer.body = [](const std::stop_token&) { return std::string(std::size_t{64} << 10U, 'x'); };
    return answer;
}

}  // namespace

WebServer::WebServer(std::filesystem::path folder, Security security)
    : folder_(folder.empty() ? std::filesystem::path(ownFolder_.Path()) : std::move(folder)),
      server_([this](const Request& request, const std::stop_token& stop) { return Answer(request, stop); }, 0,
              security) {}

std::string WebServer::Put(std::string_view path, std::string_view bytes) const {
    engine::ReplaceFile(folder_ / path, bytes);
    return Address(path);
}

void WebServer::Misbehave(std::string pathPart, WebFault fault) {
    const std::scoped_lock lock(mutex_);
    faults_[std::move(pathPart)] = std::move(fault);
}

void WebServer::Behave() {
    const std::scoped_lock lock(mutex_);
    faults_.clear();
}

void WebServer::Watch(std::function<void(const Request&)> watch) {
    const std::scoped_lock lock(mutex_);
    watch_ = std::move(watch);
}

std::vector<WebServer::Request> WebServer::Requests(std::string_view pathPart) const {
    const std::scoped_lock lock(mutex_);
    std::vector<Request> found = requests_;
    std::erase_if(found, [&](const Request& request) { return request.path.find(pathPart) == std::string::npos; });
    return found;
}

// The watcher runs while `mutex_` is held, so it must not call Requests, Misbehave, Behave or
// Watch on the same server, which would lock it again.
WebFault WebServer::Receive(const Request& request) {
    const std::scoped_lock lock(mutex_);
    requests_.push_back(request);
    if (watch_) watch_(request);
    // The map is sorted by path part and the first match wins: with faults for "a" and "ab", a
    // request for "/ab" gets that of "a". An empty part matches every path.
    for (const auto& [pathPart, fault] : faults_) {
        if (request.path.find(pathPart) != std::string::npos) return fault;
    }
    return {};
}

HttpAnswer WebServer::Answer(Request request, const std::stop_token& stop) {
    HttpAnswer answer = Choose(std::move(request), stop);
    if (answer.body) {
        answer.body = [this, body = std::move(answer.body)](const std::stop_token& stopping) {
            std::string piece = body(stopping);
            bytesSent_ += std::ssize(piece);
            return piece;
        };
    }
    return answer;
}

HttpAnswer WebServer::Choose(Request request, const std::stop_token& stop) {
    // The request is recorded before a fault acts, so a silent one shows up in Requests too.
    const WebFault fault = Receive(request);
    if (fault.silent) WaitForStop(stop);
    if (fault.status != 0) return HttpAnswer::Of(fault.status, "<html>Sorry</html>");
    if (!fault.redirectTo.empty()) return {302, {{"Location", fault.redirectTo}, {"Content-Length", "0"}}};
    if (fault.endless)
        return fault.bytesPerSecond > 0 ? devhost::Throttled(Endless(), fault.bytesPerSecond) : Endless();
    if (request.method == "POST") return HttpAnswer::Of(200, "OK");

    // With `ignoreRange` alone the fault's range is empty, which clears the client's and yields
    // the whole file.
    if (fault.ignoreRange || !fault.range.empty()) request.range = fault.range;
    HttpAnswer answer = devhost::AnswerWithFile(folder_, request);
    if (fault.hideLength) answer.headers.erase("Content-Length");
    // Just the body is shortened; the headers still describe the full answer.
    if (fault.cutAfter) answer.body = Shortened(std::move(answer.body), *fault.cutAfter, false);
    if (fault.stallAfter) answer.body = Shortened(std::move(answer.body), *fault.stallAfter, true);
    return fault.bytesPerSecond > 0 ? devhost::Throttled(std::move(answer), fault.bytesPerSecond) : answer;
}

}  // namespace orvane::test
