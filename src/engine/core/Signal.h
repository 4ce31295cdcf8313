#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guard.h"

namespace engine {

/// Keeps a listener connected to a `Signal`, until it is destroyed or assigned over. Either may outlive the other.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
    Connection(Connection&&) noexcept = default;
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) Disconnect();
        connected_ = std::move(other.connected_);
        return *this;
    }
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (connected_) *std::exchange(connected_, nullptr) = false;
    }
    /// Leaves the listener connected for as long as the signal lives.
    void Detach() { connected_ = nullptr; }

    explicit operator bool() const { return connected_ && *connected_; }

private:
    std::shared_ptr<bool> connected_;
};

/// Listeners, called in the order connected. One may connect, disconnect, or destroy the signal itself; one that
/// throws is logged and the rest still run. Belongs to one thread.
template <class... Arguments>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    Connection Connect(std::function<void(Arguments...)> call) {
        std::erase_if(listeners_, [](const auto& listener) { return !listener->connected; });
        const auto& listener = listeners_.emplace_back(std::make_shared<Listener>(Listener{std::move(call)}));
        return Connection(std::shared_ptr<bool>(listener, &listener->connected));
    }

    /// Calls those that are connected now, and still are when their turn comes.
    void Emit(Arguments... arguments) const {
        if (listeners_.empty()) return;
        for (const auto listeners = listeners_; const auto& listener : listeners) {
            if (listener->connected) Guard([&] { listener->call(arguments...); });
        }
    }

    void Clear() {
        for (const auto& listener : std::exchange(listeners_, {})) listener->connected = false;
    }

    bool IsEmpty() const {
        return std::ranges::none_of(listeners_, [](const auto& listener) { return listener->connected; });
    }

private:
    struct Listener {
        std::function<void(Arguments...)> call;
        bool connected = true;
    };

    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace engine
