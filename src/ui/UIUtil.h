#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Math.h"

namespace engine {
class InputCamera;
class Material;
class ParticleSystem;
class Renderer;
class Texture;
class TextureWidget;
class Widget;
}  // namespace engine

namespace orvane {

class LuaPanel;

/// What the scripts build their screens with. Given no object, a member does nothing or answers none. Main thread only.
///
/// Where a scene object is taken as an `engine::Object`, any of its components stands for it. `component` is the name
/// of a component's own class; "Transform" names the scene object itself.
class UIUtil {
public:
    using Node = engine::Ref<engine::SceneObject>;
    using Found = std::vector<engine::Object*>;

    /// The most names that a prefix and a range may stand for.
    static constexpr int kMaxNumberedNames = 100'000;

    /// `name` is a child's name or a path of names. With `deep` it is the name of the object or of any descendant.
    static Node GetChildByName(engine::Object* go, std::string_view name);
    static engine::Object* GetChildByName(engine::Object* go, std::string_view component, std::string_view name,
                                          bool deep = false);
    /// One for each name, null where it is missing. With `deep`, only those that are found, in hierarchy order.
    static Found GetChildrenByName(engine::Object* go, std::string_view component, bool deep,
                                   const std::vector<std::string>& names);
    /// The same for the names from `prefix` + `minIndex` to `prefix` + `maxIndex`. A range that runs backwards or is
    /// too long gives an error line and none.
    static std::optional<Found> GetChildrenByName(engine::Object* go, std::string_view component,
                                                  std::string_view prefix, int minIndex, int maxIndex,
                                                  bool deep = false);
    /// The first whose object has that name.
    static engine::Object* GetChildInComponents(const Found& components, std::string_view name);
    static Found GetComponents(engine::Object* go, std::string_view component);
    /// Those of inactive descendants too.
    static Found GetComponentsInChildren(engine::Object* go, std::string_view component);

    /// Both answer the object's component of that class or of a derived one. When there is none they add one, if its
    /// short name is known.
    static engine::Object* GetComponent(engine::Object* go, std::string_view component);
    static engine::Object* AddComponent(engine::Object* go, std::string_view component) {
        return GetComponent(go, component);
    }
    /// Makes a short name known, unless it is already or there is no such class. Namespaces in `fullName` are ignored.
    static void AddComponentTypeName(std::string shortName, std::string_view fullName);

    /// Without rotation or scale.
    static void AddChild(engine::SceneObject* parent, engine::SceneObject* child, int x = 0, int y = 0, int z = 0);
    /// Destroys them at the end of the frame.
    static void RemoveAllChildren(engine::SceneObject* node);
    /// Switches the descendants that have the tag on when `state` is 1, and otherwise off.
    static void SetChildObjectVisible(engine::SceneObject* node, std::string_view tag, int state);
    /// Skips what is no widget.
    static void ModifyUIWidgetsDepth(const Found& UIWidgets, int offsetDepth);
    /// Takes the scroll view on the object's parent back to its start, and lays the object's grid out.
    static void RestGrid(engine::SceneObject* gridGo);
    static void SetUISpriteName(engine::SceneObject* spriteGo, std::string name);
    static void SetRenderMaterial(engine::Renderer* render, engine::Material* mat);

    /// An instance of the template "GUI/`name`"; on the scene root's UI layer unless a parent is named.
    static Node GetUIGameObject(std::string_view name);
    static Node GetUIGameObject(std::string_view name, engine::SceneObject* parent);
    /// The panel of such an instance, added when missing.
    static engine::Ref<LuaPanel> GetUI(std::string_view name);
    /// Tells the object's panel, and 0.2 seconds later pools the object if the panel allows it, or else destroys it.
    static void RecycleUI(engine::SceneObject* go);
    /// From the folder "Texture". Each answer counts until it is recycled.
    static engine::Ref<engine::Texture> GetTexture(std::string_view name);
    static void RecycleTexture(std::string_view name, int num = 1);
    /// An instance of the template "Effect/`path`", drawn `offset` after the widget if there is one.
    static Node GetUIEffect(std::string_view path, engine::SceneObject* parent, const engine::Widget* widget,
                            int offset = 1);
    /// The one on "UIRootPrefab/Camera", or null.
    static engine::InputCamera* GetMainUICamera();

    /// Where a point of the world shows in the interface's space, and in the main camera's viewport; both with z = 0.
    /// While either camera is missing, the point itself.
    static engine::Vector3 WorldToUI(engine::Vector3 val);
    static engine::Vector3 WorldToView(engine::Vector3 val);

    static void ChangeKeyboardStatus(bool hideInput);
    /// Scripts ask; no edition lays itself out around a notch.
    static bool IsFringeScreen() { return false; }

    /// In the editor, notes an interface, effect or sound asset as used; without a tag, any asset.
    static void RecordResource(std::optional<std::string_view> tag, std::string_view name);
    /// In the editor, writes the noted assets to `RecordFile`, each after a line feed.
    static void SaveRecordResource();
    static std::string RecordFile();

    // Materials, particles and render order (UIUtilEffects.cpp).

    /// The material that is changed for a renderer: its own copy in the editor, where a shared one is the project's
    /// file; on devices the shared one, so that all who use it change. Empty when it has none.
    static engine::Ref<engine::Material> MaterialToChange(engine::Renderer& renderer);
    /// The opacity of "_Color" on the descendants, which have shadows only above 0.5.
    static void SetRoleAlpha(engine::SceneObject* transform, float value);
    /// The red, green and blue of "_TintColor" on the descendants.
    static void SetGameObjectTintColor(engine::SceneObject* go, engine::Color color);
    /// In the own materials of the hierarchy's skinned meshes; where there are none, of the object's renderer.
    static void SetShaderFloat(engine::SceneObject* go, std::string_view key, float value);
    static void SetShaderFloat(engine::SceneObject* go, float value) { SetShaderFloat(go, "_Alpha", value); }
    /// Moves the widget's UV rectangle.
    static void SetMaterialUV(engine::TextureWidget* texture, float x, float y);

    /// The seconds until the last particle of the active hierarchy has gone; -1 when it has an animator, loops, or
    /// emits nothing.
    static float GetParticleSystemLength(engine::SceneObject* transform);
    /// Multiplies the start size, speed and rotation of the hierarchy's particles by the object's world scale, at
    /// most 5.
    static void ScaleParticleSystem(engine::SceneObject* go);
    /// The same by the factor, at most 5, that takes the object's local scale to `scale`; that is multiplied too.
    static void ScaleParticleSystem(engine::SceneObject* go, float scale);
    /// These three also run or hold the hierarchy's animators.
    static void PlayParticleSystem(engine::SceneObject* go);
    static void ResumeParticleSystem(engine::SceneObject* go) { PlayParticleSystem(go); }
    static void PauseParticleSystem(engine::SceneObject* go);
    /// Leaves the hierarchy's particle systems stopped and empty.
    static void StopParticleSystem(engine::SceneObject* go);
    /// The start values of one system.
    static void SetEffectColor(engine::ParticleSystem* effect, engine::Color c);
    static void SetEffectSize(engine::ParticleSystem* effect, float c);
    static void SetEffectSpeed(engine::ParticleSystem* effect, float c);
    static void SetEffectRotation(engine::ParticleSystem* effect, float c);

    /// Gives every renderer of the hierarchy the sorting order, and its own material the render queue `offset`.
    static void SetEffectOrder(engine::SceneObject* go, int offset, int sortingOrder = 0);
    static void SetRenderQueue(engine::SceneObject* go, int offset, int sortingOrder) {
        SetEffectOrder(go, offset, sortingOrder);
    }
    /// The same, `offset` after the widget's draw call, or after the start of its panel while it has none.
    static void SetEffectOrder(engine::SceneObject* go, const engine::Widget* widget, int offset = 1);
    /// The render queue becomes one more than the nearest panel's *sorting order*, or 100: content is tuned to that.
    static void SetEffectByGo(engine::SceneObject* go);
    /// See `EffectUIDepthAnchor`.
    static void AddEffectAnchor(engine::SceneObject* go, int offset);
};

}  // namespace orvane
