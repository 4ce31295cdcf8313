#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stop_token>
#include <string>

namespace orvane::devhost {

struct HttpRequest {
    std::string method;
    std::string path;                           ///< decoded, without the query
    std::map<std::string, std::string> fields;  ///< of the query and of a posted form, decoded
    std::string range;                          ///< the "Range" header
    std::string contentType;
    std::string body;
};

struct HttpAnswer {
    /// Gives the next piece of a body, or an empty one to close the connection. It may wait, until the server stops.
    using Body = std::function<std::string(const std::stop_token& stop)>;

    /// An answer whose whole body is at hand.
    static HttpAnswer Of(int status, std::string body = {});

    int status = 200;
    std::map<std::string, std::string> headers;  ///< "Content-Length" is one of them
    Body body;
};

/// Answers GET and POST requests on the loopback address, on threads of its own, for as long as it lives.
class HttpServer {
public:
    /// Runs on several threads at once.
    using Handler = std::function<HttpAnswer(const HttpRequest& request, const std::stop_token& stop)>;

    /// `SelfSigned` speaks HTTPS with a new certificate, which no client trusts.
    enum class Security { None, SelfSigned };

    /// Port 0 is any free one. Throws when the port is taken.
    explicit HttpServer(Handler handler, int port = 0, Security security = Security::None);
    ~HttpServer();

    int Port() const;
    /// "http://127.0.0.1:PORT/"
    std::string Address() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace orvane::devhost
