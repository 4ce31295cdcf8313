#include "app/scripting/LuaPanel.h"
#include "bindings/Bindings.h"
#include "engine/graphics/Renderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/input/InputCamera.h"
#include "render/ImageEffects.h"
#include "ui/UIUtil.h"
#include "ui/components/InputReporters.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/UIBlurMBCreate.h"
#include "ui/components/UITexturePixelOp.h"

namespace orvane {
namespace {

using namespace engine;
using Name = std::string_view;
using Names = const std::vector<std::string>&;

void BindLookups(Binder& lua) {
    lua.Class<UIUtil>("UIUtil")
        .Constructor<>()
        .Static("GetChildByName", Pick<Object*, Name>(&UIUtil::GetChildByName))
        .Static("GetChildByName",
                [](Object* go, Name type, Name name) { return UIUtil::GetChildByName(go, type, name); })
        .Static("GetChildByName", Pick<Object*, Name, Name, bool>(&UIUtil::GetChildByName))
        .Static("GetChildrenByName",
                [](Object* go, Name type, Names names) { return UIUtil::GetChildrenByName(go, type, false, names); })
        .Static("GetChildrenByName", Pick<Object*, Name, bool, Names>(&UIUtil::GetChildrenByName))
        .Static("GetChildrenByName",
                [](Object* go, Name type, Name prefix, int minIndex, int maxIndex, std::optional<bool> deep) {
                    return UIUtil::GetChildrenByName(go, type, prefix, minIndex, maxIndex, deep.value_or(false));
                })
        .Static("GetChildInComponents", &UIUtil::GetChildInComponents)
        .Static("GetComponents", &UIUtil::GetComponents)
        .Static("GetComponentsInChildren", &UIUtil::GetComponentsInChildren)
        .Static("GetComponent", &UIUtil::GetComponent)
        .Static("AddComponent", &UIUtil::AddComponent)
        .Static("AddComponentTypeName", &UIUtil::AddComponentTypeName);
}

void BindScreenHelpers(Binder& lua) {
    lua.Class<UIUtil>("UIUtil")
        .Static("AddChild", [](SceneObject* parent, SceneObject* child) { UIUtil::AddChild(parent, child); })
        .Static("AddChild", &UIUtil::AddChild)
        .Static("RemoveAllChildren", &UIUtil::RemoveAllChildren)
        .Static("SetChildObjectVisible", &UIUtil::SetChildObjectVisible)
        .Static("ModifyUIWidgetsDepth", &UIUtil::ModifyUIWidgetsDepth)
        .Static("RestGrid", &UIUtil::RestGrid)
        .Static("SetUISpriteName", &UIUtil::SetUISpriteName)
        .Static("SetRenderMaterial", &UIUtil::SetRenderMaterial)
        .Static("GetUIGameObject", Pick<Name>(&UIUtil::GetUIGameObject))
        .Static("GetUIGameObject", Pick<Name, SceneObject*>(&UIUtil::GetUIGameObject))
        .Static("GetUI", &UIUtil::GetUI)
        .Static("RecycleUI", &UIUtil::RecycleUI)
        .Static("GetTexture", &UIUtil::GetTexture)
        .Static("RecycleTexture",
                [](Name name, std::optional<int> num) { UIUtil::RecycleTexture(name, num.value_or(1)); })
        .Static("GetUIEffect",
                [](Name path, SceneObject* parent, const Widget* widget, std::optional<int> offset) {
                    return UIUtil::GetUIEffect(path, parent, widget, offset.value_or(1));
                })
        .Static("GetMainUICamera", &UIUtil::GetMainUICamera)
        .Static("WorldToUI", &UIUtil::WorldToUI)
        .Static("WorldToView", &UIUtil::WorldToView)
        .Static("ChangeKeyboardStatus", &UIUtil::ChangeKeyboardStatus)
        .Static("IsFringeScreen", &UIUtil::IsFringeScreen)
        .Static("RecordResource", &UIUtil::RecordResource)
        .Static("SaveRecordResource", &UIUtil::SaveRecordResource);
}

void BindEffectHelpers(Binder& lua) {
    lua.Class<UIUtil>("UIUtil")
        .Static("SetRoleAlpha", &UIUtil::SetRoleAlpha)
        .Static("SetGameObjectTintColor", &UIUtil::SetGameObjectTintColor)
        .Static("SetShaderFloat", Pick<SceneObject*, Name, float>(&UIUtil::SetShaderFloat))
        .Static("SetShaderFloat", Pick<SceneObject*, float>(&UIUtil::SetShaderFloat))
        .Static("SetMaterialUV", &UIUtil::SetMaterialUV)
        .Static("GetParticleSystemLength", &UIUtil::GetParticleSystemLength)
        .Static("ScaleParticleSystem", Pick<SceneObject*>(&UIUtil::ScaleParticleSystem))
        .Static("ScaleParticleSystem", Pick<SceneObject*, float>(&UIUtil::ScaleParticleSystem))
        .Static("PlayParticleSystem", &UIUtil::PlayParticleSystem)
        .Static("StopParticleSystem", &UIUtil::StopParticleSystem)
        .Static("PauseParticleSystem", &UIUtil::PauseParticleSystem)
        .Static("ResumeParticleSystem", &UIUtil::ResumeParticleSystem)
        .Static("SetEffectColor", &UIUtil::SetEffectColor)
        .Static("SetEffectSize", &UIUtil::SetEffectSize)
        .Static("SetEffectSpeed", &UIUtil::SetEffectSpeed)
        .Static("SetEffectRotation", &UIUtil::SetEffectRotation)
        .Static("SetEffectOrder",
                [](SceneObject* go, int offset, std::optional<int> sortingOrder) {
                    UIUtil::SetEffectOrder(go, offset, sortingOrder.value_or(0));
                })
        .Static("SetEffectOrder",
                [](SceneObject* go, const Widget* widget, std::optional<int> offset) {
                    UIUtil::SetEffectOrder(go, widget, offset.value_or(1));
                })
        .Static("SetRenderQueue", &UIUtil::SetRenderQueue)
        .Static("SetEffectByGo", &UIUtil::SetEffectByGo)
        .Static("AddEffectAnchor", &UIUtil::AddEffectAnchor);
}

void BindComponents(Binder& lua) {
    lua.Class<SymbolLabel>("SymbolLabel")
        .Fields()
        .Method("UpdateLabel", &SymbolLabel::UpdateLabel)
        .Method("Clear", &SymbolLabel::Clear);
    lua.Class<RichTextParams>("RichTextParams").Fields();
    lua.Class<UITexturePixelOp, LuaBehaviour>("UITexturePixelOp")
        .Fields()
        .Property("isColliderEnabled", &UITexturePixelOp::isColliderEnabled)
        .Method("SetEnableOp", &UITexturePixelOp::SetEnableOp);
    lua.Class<UIDragDropListener, DragItem>("UIDragDropListener")
        .Property("onDragStart", &UIDragDropListener::onDragStart)
        .Property("onDragDrop", &UIDragDropListener::onDragDrop);
    lua.Class<MyUICenterOnChild, CenterOnChild>("MyUICenterOnChild")
        .Static("OnFinishedCallback", [](const ScriptFunction& function) { return function; })
        .Property("onFinishedHandler", &MyUICenterOnChild::onFinishedHandler)
        .Property("onPressedHandler", &MyUICenterOnChild::onPressedHandler);
    lua.Class<UIBlurMBCreate>("UIBlurMBCreate")
        .Fields()
        .Property("Texture", &UIBlurMBCreate::Texture)
        .Method("Create", &UIBlurMBCreate::Create);
}

}  // namespace

void BindUi(Binder& lua) {
    BindLookups(lua);
    BindScreenHelpers(lua);
    BindEffectHelpers(lua);
    BindComponents(lua);
}

}  // namespace orvane
