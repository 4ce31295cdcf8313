#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devhost/HttpServer.h"
#include "support/TemporaryFolder.h"

namespace orvane::test {

/// What a `WebServer` does wrong.
struct WebFault {
    int status = 0;                          ///< answers with this status and a short page
    std::string redirectTo;                  ///< answers 302
    bool silent = false;                     ///< never answers
    bool ignoreRange = false;                ///< sends the whole file to a range request
    std::string range;                       ///< answers as if this range had been asked for
    bool hideLength = false;                 ///< gives no "Content-Length"
    std::optional<std::int64_t> cutAfter;    ///< closes the connection after so many bytes of the body
    std::optional<std::int64_t> stallAfter;  ///< falls silent after so many
    bool endless = false;                    ///< answers a GET or a POST with a body that never ends
    std::int64_t bytesPerSecond = 0;
};

/// A web server on loopback that serves a folder with byte ranges, takes any post, remembers every request, and
/// misbehaves on demand. Any thread.
class WebServer {
public:
    using Request = devhost::HttpRequest;
    using Security = devhost::HttpServer::Security;

    /// Without a folder it has an empty one of its own.
    explicit WebServer(std::filesystem::path folder = {}, Security security = Security::None);

    /// "http://127.0.0.1:PORT/" and the path.
    std::string Address(std::string_view path = {}) const { return server_.Address() + std::string(path); }
    /// An address on which nobody listens.
    static std::string DeadAddress() { return "http://127.0.0.1:1/"; }

    /// Writes a file into the folder, and answers its address.
    std::string Put(std::string_view path, std::string_view bytes) const;

    /// From now on, for each request whose path holds `pathPart`.
    void Misbehave(std::string pathPart, WebFault fault);
    /// Ends all faults; answers that are under way keep theirs.
    void Behave();
    /// Calls `watch` as each request arrives, on the thread that then answers it.
    void Watch(std::function<void(const Request&)> watch);

    /// Those so far whose path holds `pathPart`, in order of arrival.
    std::vector<Request> Requests(std::string_view pathPart = {}) const;
    /// The bytes of all bodies so far that the server has had taken from it.
    std::int64_t BytesSent() const { return bytesSent_; }

private:
    /// Counts what the body of the chosen answer gives.
    devhost::HttpAnswer Answer(Request request, const std::stop_token& stop);
    devhost::HttpAnswer Choose(Request request, const std::stop_token& stop);
    /// Remembers a request, and answers the fault that applies to it.
    WebFault Receive(const Request& request);

    TemporaryFolder ownFolder_;
    std::filesystem::path folder_;
    mutable std::mutex mutex_;
    std::map<std::string, WebFault> faults_;
    std::function<void(const Request&)> watch_;
    std::vector<Request> requests_;
    std::atomic<std::int64_t> bytesSent_ = 0;
    devhost::HttpServer server_;  ///< last, so that its threads end first
};

}  // namespace orvane::test
