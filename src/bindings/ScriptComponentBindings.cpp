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
    lua.Class<LuaBehaviour>("LuaBehaviour")
        .Method("RegisterDelegate", &LuaBehaviour::RegisterDelegate)
        .Method("RemoveDelegate", &LuaBehaviour::RemoveDelegate);

    lua.Class<LuaPanel, LuaBehaviour>("LuaPanel").Fields().Method("OnRecycle", &LuaPanel::OnRecycle);

    lua.Class<LuaUIEventListener, LuaBehaviour>("LuaUIEventListener")
        .Property("isColliderEnabled", &LuaUIEventListener::isColliderEnabled)
        .Method("MonitorClick", &LuaUIEventListener::MonitorClick)
        .Method("MonitorOperator", &LuaUIEventListener::MonitorOperator);

    lua.Class<LuaKorvel>("LuaKorvel")
        .Static("DOLocalMoveY", &LuaKorvel::DOLocalMoveY)
        .Static("DOKill", &LuaKorvel::DOKill)
        .Static("OnComplete", &LuaKorvel::OnComplete)
        .Static("Loops", &LuaKorvel::Loops)
        .Static("DOMove", &LuaKorvel::DOMove)
        .Static("DOLocalMove", &LuaKorvel::DOLocalMove)
        .Static("DOJump", &LuaKorvel::DOJump)
        .Static("DOScale", &LuaKorvel::DOScale)
        .Static("DoRotate", &LuaKorvel::DoRotate)
        .Static("VolumeFade", &LuaKorvel::VolumeFade)
        .Static("DoWidgetSize", &LuaKorvel::DoWidgetSize);
}

}  // namespace orvane
