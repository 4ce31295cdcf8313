#include "devhost/HttpServer.h"

#include <stdexcept>
#include <thread>
#include <utility>

#include <httplib.h>

#include "engine/core/values/Format.h"

namespace orvane::devhost {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24L * 60 * 60);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

HttpRequest Translate(const httplib::Request& request) {
    return {.method = request.method,
            .path = request.path,
            .fields = {request.params.begin(), request.params.end()},
            .range = request.get_header_value("Range"),
            .contentType = request.get_header_value("Content-Type"),
            .body = request.body};
}

void Send(HttpAnswer answer, httplib::Response& response, const std::stop_token& stop) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    response.set_content_provider("application/octet-stream",
                                  [body = std::move(answer.body), stop](std::size_t, httplib::DataSink& sink) {
                                      const std::string piece = body ? body(stop) : "";
                                      return !piece.empty() && sink.write(piece.data(), piece.size());
                                  });
}

}  // namespace

HttpAnswer HttpAnswer::Of(int status, std::string body) {
    HttpAnswer answer{status, {{"Content-Length", std::to_string(body.size())}}};
    answer.body = [rest = std::move(body)](const std::stop_token&) mutable { return std::exchange(rest, {}); };
    return answer;
}

struct HttpServer::State {
    std::unique_ptr<httplib::Server> server;
    Security security;
    int port = 0;
    std::stop_source stopping;
    std::jthread listener;
};

HttpServer::HttpServer(Handler handler, int port, Security security) : state_(std::make_unique<State>()) {
    state_->security = security;
    state_->server = security == Security::None ? std::make_unique<httplib::Server>() : MakeSelfSignedServer();
    httplib::Server& server = *state_->server;

    const auto serve = [handler = std::move(handler), stop = state_->stopping.get_token()](
                           const httplib::Request& request, httplib::Response& response) {
        // Ranges are the handler's business: the library's own answer to one past the end is malformed.
        const_cast<httplib::Request&>(request).ranges.clear();
        Send(handler(Translate(request), stop), response, stop);
    };
    server.Get(".*", serve).Post(".*", serve);
    server.set_keep_alive_max_count(1).set_keep_alive_timeout(2).set_tcp_nodelay(true);
    // The default would let a second server share the port unnoticed.
    server.set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    state_->port = port == 0 ? server.bind_to_any_port(kLoopback) : server.bind_to_port(kLoopback, port) ? port : -1;
    if (state_->port < 0) throw std::runtime_error(engine::Format("cannot listen on port {0}", port));
    state_->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();  // until then it would miss a stop
}

HttpServer::~HttpServer() {
    state_->stopping.request_stop();
    state_->server->stop();
}

int HttpServer::Port() const {
    return state_->port;
}

std::string HttpServer::Address() const {
    return engine::Format("{0}://{1}:{2}/", state_->security == Security::None ? "http" : "https", kLoopback, Port());
}

}  // namespace orvane::devhost
