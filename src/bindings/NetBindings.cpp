#include "bindings/Bindings.h"
#include "engine/script/Binder.h"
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

}  // namespace

void BindNet(Binder& lua) {
    BindGameClient(lua);
}

}  // namespace orvane
