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
        .Static<&UIUtil::GetChildInComponents>("GetChildInComponents")
        .Static<&UIUtil::GetComponents>("GetComponents")
        .Static<&UIUtil::GetComponentsInChildren>("GetComponentsInChildren")
        .Static<&UIUtil::GetComponent>("GetComponent")
        .Static<&UIUtil::AddComponent>("AddComponent")
        .Static<&UIUtil::AddComponentTypeName>("AddComponentTypeName");
}

void BindScreenHelpers(Binder& lua) {
    lua.Class<UIUtil>("UIUtil")
        .Static("AddChild", [](SceneObject* parent, SceneObject* child) { UIUtil::AddChild(parent, child); })
        .Static<&UIUtil::AddChild>("AddChild")
        .Static<&UIUtil::RemoveAllChildren>("RemoveAllChildren")
        .Static<&UIUtil::SetChildObjectVisible>("SetChildObjectVisible")
        .Static<&UIUtil::ModifyUIWidgetsDepth>("ModifyUIWidgetsDepth")
        .Static<&UIUtil::RestGrid>("RestGrid")
        .Static<&UIUtil::SetUISpriteName>("SetUISpriteName")
        .Static<&UIUtil::SetRenderMaterial>("SetRenderMaterial")
        .Static("GetUIGameObject", Pick<Name>(&UIUtil::GetUIGameObject))
        .Static("GetUIGameObject", Pick<Name, SceneObject*>(&UIUtil::GetUIGameObject))
        .Static<&UIUtil::GetUI>("GetUI")
        .Static<&UIUtil::RecycleUI>("RecycleUI")
        .Static<&UIUtil::GetTexture>("GetTexture")
        .Static("RecycleTexture",
                [](Name name, std::optional<int> num) { UIUtil::RecycleTexture(name, num.value_or(1)); })
        .Static("GetUIEffect",
                [](Name path, SceneObject* parent, const Widget* widget, std::optional<int> offset) {
                    return UIUtil::GetUIEffect(path, parent, widget, offset.value_or(1));
                })
        .Static<&UIUtil::GetMainUICamera>("GetMainUICamera")
        .Static<&UIUtil::WorldToUI>("WorldToUI")
        .Static<&UIUtil::WorldToView>("WorldToView")
        .Static<&UIUtil::ChangeKeyboardStatus>("ChangeKeyboardStatus")
        .Static<&UIUtil::IsFringeScreen>("IsFringeScreen")
        .Static<&UIUtil::RecordResource>("RecordResource")
        .Static<&UIUtil::SaveRecordResource>("SaveRecordResource");
}

void BindEffectHelpers(Binder& lua) {
    lua.Class<UIUtil>("UIUtil")
        .Static<&UIUtil::SetRoleAlpha>("SetRoleAlpha")
        .Static<&UIUtil::SetGameObjectTintColor>("SetGameObjectTintColor")
        .Static("SetShaderFloat", Pick<SceneObject*, Name, float>(&UIUtil::SetShaderFloat))
        .Static("SetShaderFloat", Pick<SceneObject*, float>(&UIUtil::SetShaderFloat))
        .Static<&UIUtil::SetMaterialUV>("SetMaterialUV")
        .Static<&UIUtil::GetParticleSystemLength>("GetParticleSystemLength")
        .Static("ScaleParticleSystem", Pick<SceneObject*>(&UIUtil::ScaleParticleSystem))
        .Static("ScaleParticleSystem", Pick<SceneObject*, float>(&UIUtil::ScaleParticleSystem))
        .Static<&UIUtil::PlayParticleSystem>("PlayParticleSystem")
        .Static<&UIUtil::StopParticleSystem>("StopParticleSystem")
        .Static<&UIUtil::PauseParticleSystem>("PauseParticleSystem")
        .Static<&UIUtil::ResumeParticleSystem>("ResumeParticleSystem")
        .Static<&UIUtil::SetEffectColor>("SetEffectColor")
        .Static<&UIUtil::SetEffectSize>("SetEffectSize")
        .Static<&UIUtil::SetEffectSpeed>("SetEffectSpeed")
        .Static<&UIUtil::SetEffectRotation>("SetEffectRotation")
        .Static("SetEffectOrder",
                [](SceneObject* go, int offset, std::optional<int> sortingOrder) {
                    UIUtil::SetEffectOrder(go, offset, sortingOrder.value_or(0));
                })
        .Static("SetEffectOrder",
                [](SceneObject* go, const Widget* widget, std::optional<int> offset) {
                    UIUtil::SetEffectOrder(go, widget, offset.value_or(1));
                })
        .Static<&UIUtil::SetRenderQueue>("SetRenderQueue")
        .Static<&UIUtil::SetEffectByGo>("SetEffectByGo")
        .Static<&UIUtil::AddEffectAnchor>("AddEffectAnchor");
}

void BindComponents(Binder& lua) {
    lua.Class<SymbolLabel>("SymbolLabel")
        .Fields()
        .Method<&SymbolLabel::UpdateLabel>("UpdateLabel")
        .Method<&SymbolLabel::Clear>("Clear");
    lua.Class<RichTextParams>("RichTextParams").Fields();
    lua.Class<UITexturePixelOp, LuaBehaviour>("UITexturePixelOp")
        .Fields()
        .Property("isColliderEnabled", &UITexturePixelOp::isColliderEnabled)
        .Method<&UITexturePixelOp::SetEnableOp>("SetEnableOp");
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
        .Method<&UIBlurMBCreate::Create>("Create");
}

}  // namespace

void BindUi(Binder& lua) {
    BindLookups(lua);
    BindScreenHelpers(lua);
    BindEffectHelpers(lua);
    BindComponents(lua);
}

}  // namespace orvane
