/*
 * Connects the network clients to Lua and turns received JSON into ordinary Lua values. PlainJson
 * is a thin wrapper that selects the Conversion specialization below, which walks the JSON
 * recursively and builds tables. BindNet registers the game client with its event type, then the
 * socket manager with its client. The conversion comes into play when a script reads body on a
 * NetDataEvent.
 */
#include <charconv>
#include <cstdint>
#include <string>

#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "net/SocketManager.h"
#include "net/tcp/TcpGameClientForLua.h"

namespace orvane {
namespace {

/// JSON that reaches the scripts as plain values: a table for an array or an object, and nil for null.
struct PlainJson {
    engine::Data value;
};

}  // namespace
}  // namespace orvane

// The specialization has to be declared before the binding code that returns a PlainJson, and
// outside orvane because the primary template lives in engine. Push leaves one value on the Lua
// stack for each call, and the table builders rely on that.
template <>
struct engine::Conversion<orvane::PlainJson> {
    static std::string Name() { return "any"; }

    static void Push(lua_State* lua, const orvane::PlainJson& json) {
        const Data& value = json.value;
        if (value.IsArray()) return PushItems(lua, value);
        if (value.IsObject()) return PushMembers(lua, value);
        if (value.IsNumber()) return PushNumber(lua, value);
        if (value.IsText()) return Conversion<std::string>::Push(lua, value.As<std::string>());
        // The earlier tests have ruled out arrays, objects, numbers and text, so what is not null
        // here is read as a boolean.
        value.IsNull() ? lua_pushnil(lua) : lua_pushboolean(lua, value.As<bool>());
    }

private:
    static void PushItems(lua_State* lua, const Data& array) {
        detail::PushTable(lua, 0, 0);
        for (int index = 0; const Data& item : array.Items()) {
            Push(lua, {item});
            // The item is on top and the table just below it, at -2; the call pops the item.
            // Increasing index first makes the table start at 1, as Lua expects. A null item
            // stores nil: [1, null, 3] fills slots 1 and 3, so the # operator is no reliable count
            // there.
            lua_rawseti(lua, -2, ++index);
        }
    }

    static void PushMembers(lua_State* lua, const Data& object) {
        detail::PushTable(lua, 0, 0);
        for (const auto& [key, member] : object.Members()) {
            Conversion<std::string>::Push(lua, key);
            Push(lua, {member});
            // Key and value were pushed in that order, which puts the table at -3; both are
            // popped. A null member stores nil, so its key is simply absent from the table.
            lua_rawset(lua, -3);
        }
    }

    /// A whole number crosses as a 64-bit integer, so that a server's id loses no digit.
    static void PushNumber(lua_State* lua, const Data& number) {
        // Held in a named variable because the pointers below point into it.
        const std::string text = number.ToJson();
        const char* end = text.data() + text.size();
        std::int64_t whole = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, whole);
        // Both tests are needed. "1.5" parses as 1 without an error but stops at the dot, and a
        // number too large for 64 bits reads all its digits yet reports an error; each goes on as
        // a double. 9007199254740993 passes both and stays exact, where a double would round it to
        // 9007199254740992.
        if (error == std::errc() && stop == end) return Conversion<std::int64_t>::Push(lua, whole);
        lua_pushnumber(lua, number.As<double>());
    }
};

namespace orvane {
namespace {

using engine::Binder;
using engine::ScriptFunction;

void BindGameClient(Binder& lua) {
    using Client = TcpGameClientForLua;
    lua.Class<Client>("TcpGameClientForLua")
        .Constructor<>()
        .Static<&Client::Init>("Init")
        .Static<&Client::IsConnected>("IsConnected")
        .Static<&Client::Connect>("Connect")
        .Static<&Client::Close>("Close")
        .Static<&Client::Clear>("Clear")
        .Static<&Client::SendMessage>("SendMessage")
        .Static("AddDataPacketListener", [](int cmd, ScriptFunction call) { Client::AddDataPacketListener(cmd, call); })
        .Static("RemoveDataPacketListener",
                [](int cmd, ScriptFunction call) { Client::RemoveDataPacketListener(cmd, call); })
        .StaticProperty("netDelay", &Client::netDelay)
        .StaticProperty("disConnectMsg", &Client::disConnectMsg);

    // Reading body runs the conversion and builds new tables, so a script should keep the result
    // in a local instead of reading it in a loop. Changes to that table do not reach the event.
    lua.Value<NetDataEvent>("NetDataEvent")
        .ReadOnly("type", [](const NetDataEvent& event) { return event.type; })
        .ReadOnly("cmd", &NetDataEvent::cmd)
        .ReadOnly("stamp", &NetDataEvent::stamp)
        .ReadOnly("body_str", &NetDataEvent::body_str)
        .ReadOnly("body", [](NetDataEvent& event) { return PlainJson{event.body()}; })
        .ReadOnly("isError", &NetDataEvent::isError)
        .ReadOnly("errMsg", &NetDataEvent::errMsg);
}

void BindScriptSocket(Binder& lua) {
    lua.Class<SocketManager>("SocketManager")
        .StaticProperty("instance", &SocketManager::instance)
        .Constant("SOCKET_CONNECT", SocketManager::SOCKET_CONNECT)
        .Constant("SOCKET_DATA", SocketManager::SOCKET_DATA)
        .Constant("SOCKET_CLOSE", SocketManager::SOCKET_CLOSE)
        .Constant("SOCKET_ERROR", SocketManager::SOCKET_ERROR)
        .Method<&SocketManager::Init>("Init")
        .Method<&SocketManager::Despose>("Despose")
        .Method<&SocketManager::Connect>("Connect")
        .Method<&SocketManager::Reconnect>("Reconnect")
        .Method<&SocketManager::Close>("Close")
        .Method<&SocketManager::SendMessage>("SendMessage")
        .Property("isLogin", &SocketManager::isLogin)
        .ReadOnly("client", &SocketManager::client);

    lua.Class<TcpClient>("TcpClient").ReadOnly("Connected", &TcpClient::Connected);
}

}  // namespace

void BindNet(Binder& lua) {
    BindGameClient(lua);
    BindScriptSocket(lua);
}

}  // namespace orvane
