/*
 * Passes the scripts' calls on to one of two singleton clients, and hands what the client reports
 * back to Lua. Init picks the client and hooks the two callbacks onto it; the pointer it sets is
 * the state that the other operations share, and each tests it for null first. Nothing here owns
 * the client or resets the pointer.
 */
#include "net/tcp/TcpGameClientForLua.h"

#include <utility>

#include "app/scripting/LuaClientOVN.h"
#include "net/tcp/TcpGameClients.h"

namespace orvane {
namespace {

constexpr int kQueuedSendType = 2;

TcpClientBase* client = nullptr;

void DataIn(int cmd, const FrameBody& data) {
    LuaClientOVN::CallLuaFunction("SocketClientLua.DataIn", cmd, data);
}

void NetStatuHandler(std::string_view status, std::string_view error) {
    LuaClientOVN::CallLuaFunction("SocketClientLua.NetStatuHandler", status, error);
}

}  // namespace

void TcpGameClientForLua::Init(int type) {
    // A later call keeps the first choice, even with another type, so the callbacks are never
    // moved to a second client.
    if (client) return;
    // The cast gives both branches one pointer type, which the conditional needs.
    client =
        type == kQueuedSendType ? static_cast<TcpClientBase*>(&TcpGameClientX::GetIns()) : &TcpGameClientEx::GetIns();
    client->dataInCallBack = DataIn;
    client->netStatuCallBack = NetStatuHandler;
}

bool TcpGameClientForLua::IsConnected() {
    return client && client->isConnected();
}

int TcpGameClientForLua::netDelay() {
    return client ? client->netDelay() : 0;
}

std::string TcpGameClientForLua::disConnectMsg() {
    return client ? client->disConnectMsg() : "";
}

void TcpGameClientForLua::Connect(std::string_view ip, int port) {
    if (client) client->Connect(ip, port);
}

void TcpGameClientForLua::Close() {
    if (client) client->Close();
}

void TcpGameClientForLua::Clear() {
    if (client) client->Clear();
}

void TcpGameClientForLua::SendMessage(int cmd, std::optional<std::string_view> data) {
    if (client) client->SendBytes(cmd, data);
}

void TcpGameClientForLua::AddDataPacketListener(int cmd, EventDispatcher::OnEventHandler handler) {
    if (client) client->AddDataPacketListener(cmd, std::move(handler));
}

void TcpGameClientForLua::RemoveDataPacketListener(int cmd, const EventDispatcher::OnEventHandler& handler) {
    if (client) client->RemoveDataPacketListener(cmd, handler);
}

}  // namespace orvane
