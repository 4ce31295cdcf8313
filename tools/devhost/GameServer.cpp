#include "devhost/GameServer.h"

#include <array>
#include <string>
#include <thread>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/core/values/Json.h"
#include "net/MsgPackSerializeHelp.h"
#include "net/tcp/TcpBuffer.h"

namespace orvane::devhost {
namespace {

using asio::ip::tcp;
using engine::JsonObject;
using engine::Log;

constexpr int kSwitchAccount = 263;
constexpr int kHeartbeat = 266;
constexpr int kChangeScene = 769;

/// Grants the request by repeating its texts.
std::string SceneReply(std::string_view request) try {
    const MsgPackValue fields = MsgPackSerializeHelp::Deserialize(request);
    std::vector<std::pair<std::string, std::string>> reply;
    for (const auto& [key, value] : std::get<MsgPackMap>(fields.AsVariant())) {
        reply.emplace_back(std::get<std::string>(key.AsVariant()), std::get<std::string>(value.AsVariant()));
    }
    return JsonObject(reply);
} catch (const std::exception&) {
    return JsonObject({{"errMsg", "the request is not a MessagePack map of texts"}});
}

/// One client. It lives for as long as a read or a write of its own is under way.
class Player : public FrameReceiver, public std::enable_shared_from_this<Player> {
public:
    explicit Player(tcp::socket socket) : socket_(std::move(socket)) {}

    void Read() {
        socket_.async_read_some(asio::buffer(piece_), [self = shared_from_this()](auto error, std::size_t size) {
            if (!error && engine::Guard([&] { self->Answer({self->piece_.data(), size}); })) return self->Read();
            Log::Plain("Game: a player has left");
        });
    }

private:
    void Answer(std::string_view received) {
        reader_.Consume(received);
        Write();
    }

    bool isConnected() const override { return true; }

    void EnqueueEvent(int cmd, int stamp, FrameBody body) override {
        const std::string request = std::move(body).value_or("");
        switch (cmd) {
            case kHeartbeat: waiting_ += TcpBuffer::TransBytes(cmd, "{}", stamp); break;
            case kSwitchAccount: waiting_ += TcpBuffer::TransBytes(cmd + 1, "{}", stamp); break;
            case kChangeScene: waiting_ += TcpBuffer::TransBytes(cmd + 1, SceneReply(request), stamp); break;
            default: waiting_ += TcpBuffer::TransBytes(cmd, request, stamp);
        }
    }

    void Write() {
        if (!writing_.empty() || waiting_.empty()) return;
        std::swap(writing_, waiting_);
        asio::async_write(socket_, asio::buffer(writing_), [self = shared_from_this()](auto error, std::size_t) {
            self->writing_.clear();
            if (!error) self->Write();
        });
    }

    tcp::socket socket_;
    std::array<char, TcpBuffer::MAX_RECEIVE> piece_{};
    TcpBuffer reader_{*this};
    std::string writing_;
    std::string waiting_;
};

}  // namespace

struct GameServer::State {
    void Accept() {
        acceptor.async_accept([this](asio::error_code error, tcp::socket socket) {
            if (!error) {
                Log::Plain("Game: a player has joined");
                socket.set_option(tcp::no_delay(true), error);
                std::make_shared<Player>(std::move(socket))->Read();
            }
            Accept();
        });
    }

    asio::io_context context;
    tcp::acceptor acceptor{context};
    int port = 0;
    std::jthread thread;
};

GameServer::GameServer(int port) : state_(std::make_unique<State>()) {
    try {
        state_->acceptor = {state_->context, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(port)}};
    } catch (const std::exception&) {
        throw std::runtime_error(engine::Format("cannot listen on port {0}", port));
    }
    state_->port = state_->acceptor.local_endpoint().port();
    state_->Accept();
    state_->thread = engine::StartThread([this](const std::stop_token&) { state_->context.run(); });
}

GameServer::~GameServer() {
    state_->context.stop();
    state_->thread.join();
}

int GameServer::Port() const {
    return state_->port;
}

}  // namespace orvane::devhost
