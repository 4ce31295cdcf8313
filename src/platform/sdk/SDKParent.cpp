/*
 * Gives the adapters' default behaviour, with which the game runs without a channel. Login,
 * account switch and payment answer through the facade within the same call, so script callbacks
 * run before the request returns. Other requests use the engine's own services or answer with a
 * fixed text. The exit question is the one default that keeps state, shared with `SDKHelper` and
 * `ExitPanel` through a flag.
 */
#include "platform/sdk/SDKParent.h"

#include <utility>

#include "app/Engine.h"
#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/core/frame/Application.h"
#include "engine/device/Device.h"
#include "platform/sdk/SDKHelper.h"
#include "scene/Scene.h"

namespace orvane {

using engine::Log;

void SDKParent::AutoLogin(bool /*needInputPassword*/) {
    SDKHelper::instance()->LoginFail();
}

void SDKParent::SwitchAccount() {
    _OnMessage(SDKHelper::MSG_SWITCH_ACCOUNT);
}

void SDKParent::Pay(Text /*payData*/) {
    _OnMessage(MSG_PAY_SUCCESS);
}

void SDKParent::SetCurRoleInfo(Text serverId, Text serverName, Text roleId, Text roleName, Text roleLevel) {
    Engine::DebugGameFlow("SDKParent SetCurRoleInfo serverId={0} serverName={1} roleId={2} roleName={3} roleLevel={4}",
                          serverId, serverName, roleId, roleName, roleLevel);
}

void SDKParent::DoExit() {
    engine::Application::Quit();
}

void SDKParent::GetExitPanel() {
    // Read before the old panel goes, because its end clears the flag. While a question is shown
    // this is false, so the panel is removed and none replaces it; otherwise a new one is made.
    const bool show = !SDKHelper::showExitPanel;
    // At once, since the old panel's end clears the flag.
    if (const auto old = std::exchange(exitPanel_, nullptr)) old->DestroyNow();
    if (show)
        exitPanel_ =
            Resourcer::Get("MAIN", "UI_ExitPanel", Scene::instance() ? Scene::instance()->uiLayer2D() : nullptr);
    // Follows what was really made: if no panel came back, the flag stays false and the next
    // request tries again.
    SDKHelper::showExitPanel = static_cast<bool>(exitPanel_);
}

void SDKParent::UpdateApp(Text url) {
    engine::Device::OpenUrl(url);
}

std::string SDKParent::GetDeviceId() {
    return engine::Device::Id();
}

std::string SDKParent::callStringMethod(Text className, Text methodName, Text json) {
    Log::Plain("OnMessage:{0}{1}{2}", className, methodName, json);
    // Not the "exits" that an answer has. Scripts read this reply too, so the key stays.
    return R"({"exist":"false"})";
}

std::string SDKParent::GetTextureByStr(Text name) {
    Log::Plain("SDKParent:GetTextureByStr() str:{0}", name);
    // `SDKHelper::GetTextureByStr` turns this into null.
    return {};
}

// Runs the matching action before it returns, and needs the facade's instance to exist.
void SDKParent::_OnMessage(std::string_view message) {
    SDKHelper::instance()->OnMessage(message);
}

}  // namespace orvane
