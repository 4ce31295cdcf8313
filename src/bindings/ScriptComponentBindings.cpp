/*
 * Opens the script components and the animation helpers to Lua. LuaBehaviour supplies delegate
 * registration, and LuaPanel and LuaUIEventListener name it as their base. LuaKorvel stands apart:
 * its entries are static functions, called without an object.
 */
#include "app/scripting/LuaKorvel.h"
#include "app/scripting/LuaPanel.h"
#include "app/scripting/LuaUIEventListener.h"
#include "bindings/Bindings.h"
#include "engine/audio/AudioSource.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/Widget.h"

namespace orvane {

using namespace engine;

void BindScriptComponents(Binder& lua) {
    // Registered ahead of the two classes below, which both refer to it as their base.
    lua.Class<LuaBehaviour>("LuaBehaviour")
        .Method<&LuaBehaviour::RegisterDelegate>("RegisterDelegate")
        .Method<&LuaBehaviour::RemoveDelegate>("RemoveDelegate");

    lua.Class<LuaPanel, LuaBehaviour>("LuaPanel").Fields().Method<&LuaPanel::OnRecycle>("OnRecycle");

    lua.Class<LuaUIEventListener, LuaBehaviour>("LuaUIEventListener")
        .Property("isColliderEnabled", &LuaUIEventListener::isColliderEnabled)
        .Method<&LuaUIEventListener::MonitorClick>("MonitorClick")
        .Method<&LuaUIEventListener::MonitorOperator>("MonitorOperator");

    // The names mix DO and Do, as in DOScale and DoRotate. Lua names are case-sensitive, so
    // scripts depend on the exact spelling of each string.
    lua.Class<LuaKorvel>("LuaKorvel")
        .Static<&LuaKorvel::DOLocalMoveY>("DOLocalMoveY")
        .Static<&LuaKorvel::DOKill>("DOKill")
        .Static<&LuaKorvel::OnComplete>("OnComplete")
        .Static<&LuaKorvel::Loops>("Loops")
        .Static<&LuaKorvel::DOMove>("DOMove")
        .Static<&LuaKorvel::DOLocalMove>("DOLocalMove")
        .Static<&LuaKorvel::DOJump>("DOJump")
        .Static<&LuaKorvel::DOScale>("DOScale")
        .Static<&LuaKorvel::DoRotate>("DoRotate")
        .Static<&LuaKorvel::VolumeFade>("VolumeFade")
        .Static<&LuaKorvel::DoWidgetSize>("DoWidgetSize");
}

}  // namespace orvane
