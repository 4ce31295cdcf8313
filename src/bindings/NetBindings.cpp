#include "bindings/Bindings.h"
#include "engine/script/Binder.h"
#include "net/SocketManager.h"
#include "net/TcpGameClientForLua.h"

namespace orvane {
namespace {

using engine::Binder;
using engine::ScriptFunction;

void BindGameClient(Binder& lua) {
    using Client = TcpGameClientForLua;
    lua.Class<Client>("TcpGameClientForLua")
        .Constructor<>()
        .Static("Init", &Client::Init)
        .Static("IsConnected", &Client::IsConnected)
        .Static("Connect", &Client::Connect)
        .Static("Close", &Client::Close)
        .Static("Clear", &Client::Clear)
        .Static("SendMessage", &Client::SendMessage)
        .Static("AddDataPacketListener", [](int cmd, ScriptFunction call) { Client::AddDataPacketListener(cmd, call); })
        .Static("RemoveDataPacketListener",
                [](int cmd, ScriptFunction call) { Client::RemoveDataPacketListener(cmd, call); })
        .StaticProperty("netDelay", &Client::netDelay)
        .StaticProperty("disConnectMsg", &Client::disConnectMsg);

    lua.Value<NetDataEvent>("NetDataEvent")
        .ReadOnly("type", [](const NetDataEvent& event) { return event.type; })
        .ReadOnly("cmd", &NetDataEvent::cmd)
        .ReadOnly("stamp", &NetDataEvent::stamp)
        .ReadOnly("body_str", &NetDataEvent::body_str)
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
        .Method("Init", &SocketManager::Init)
        .Method("Despose", &SocketManager::Despose)
        .Method("Connect", &SocketManager::Connect)
        .Method("Reconnect", &SocketManager::Reconnect)
        .Method("Close", &SocketManager::Close)
        .Method("SendMessage", &SocketManager::SendMessage)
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
