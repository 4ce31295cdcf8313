/*
 * Lets scripts find, add, arrange and recycle interface objects by name. A lookup turns the given
 * object into its scene node, gathers components by class name through CollectComponents, and then
 * filters them by object name, so the overloads share one search. Instances, effects and textures
 * come from Resourcer and go back to it. Two function-local statics keep state between calls
 * without a lock: the table of classes that may be added, and the list of noted assets, which
 * RecordResource fills and SaveRecordResource writes out.
 */
#include "ui/UIUtil.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>

#include "app/scripting/LuaPanel.h"
#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/drawing/Sprite.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/layout/ChildLayouts.h"
#include "engine/widgets/scrolling/ScrollView.h"
#include "io/FileTool.h"
#include "scene/Scene.h"
#include "util/ComponentLookup.h"
#include "util/Util.h"

namespace orvane {
namespace {

using namespace engine;

// Not looked up as a component: code that meets this name answers the scene object itself.
constexpr std::string_view kTransform = "Transform";
constexpr float kRecycleSeconds = 0.2F;

/// The classes that scripts may add, by short name.
TextMap<const ComponentType*>& CrossTypes() {
    // The table is built once, at the first call. A class that is not registered by then stays out
    // of it unless AddComponentTypeName adds it later.
    static TextMap<const ComponentType*> types = [] {
        TextMap<const ComponentType*> builtIn;
        for (const char* name :
             {"Label",        "Sprite",     "Button",      "Toggle",       "TextureWidget",      "TextInput",
              "ScrollView",   "Slider",     "ScrollBar",   "TweenTrigger", "TableLayout",        "ScrollForwarder",
              "PlainText",    "PlainImage", "PlainButton", "AsynPhalanx",  "LuaUIEventListener", "MyUICenterOnChild",
              "BoxCollider",  "Avtar",      "Animator",    "TextList",     "ScaleTween",         "AudioSource",
              "MeshRenderer", "MeshHolder"}) {
            // Unknown names are skipped, so the table holds no null types and a hit in it can be
            // used without a further check.
            if (const ComponentType* type = ComponentType::Find(name)) builtIn.emplace(name, type);
        }
        return builtIn;
    }();
    return types;
}

// Keeps the noted names in the order of their first use, for as long as the program runs.
std::vector<std::string>& RecordedResources() {
    static std::vector<std::string> names;
    return names;
}

void CollectComponents(SceneObject& node, std::string_view component, UIUtil::Found& found) {
    if (component == kTransform) return found.push_back(&node);
    for (Component* each : node.Components()) {
        // Compares the exact class name, so a component of a derived class is not collected here.
        // GetComponent is wider, as it searches with FindComponent.
        if (each->Type().Name() == component) found.push_back(each);
    }
}

/// The interface's camera, while there is a main camera too.
const Camera* InterfaceCamera() {
    Scene* scene = Scene::instance();
    // A non-null answer also promises that Camera::Main() is set, and WorldToUI and WorldToView
    // rely on that when they use it unchecked.
    return scene && Camera::Main() ? scene->uiCamera2D() : nullptr;
}

}  // namespace

UIUtil::Node UIUtil::GetChildByName(Object* go, std::string_view name) {
    return Util::Child(go, name);
}

Object* UIUtil::GetChildByName(Object* go, std::string_view component, std::string_view name, bool deep) {
    // The deep search gathers the components first and then picks by name, so a matching object
    // that lacks the component does not end the search.
    if (deep) return GetChildInComponents(GetComponentsInChildren(go, component), name);
    // A missing child passes on as null, which GetComponents answers with an empty list.
    const Found found = GetComponents(GetChildByName(go, name).Get(), component);
    return found.empty() ? nullptr : found.front();
}

UIUtil::Found UIUtil::GetChildrenByName(Object* go, std::string_view component, bool deep,
                                        const std::vector<std::string>& names) {
    Found found;
    if (deep) {
        // The views point into the caller's strings, which outlive this set. A name given twice
        // counts once here, while the branch below answers it twice.
        const std::unordered_set<std::string_view> wanted(names.begin(), names.end());
        found = GetComponentsInChildren(go, component);
        std::erase_if(found, [&](const Object* each) { return !wanted.contains(each->Name()); });
    } else {
        // Nulls are kept so that positions match: for the names "a" and "b" with "b" missing, the
        // result is the component of "a" and then null.
        for (const std::string& name : names) found.push_back(GetChildByName(go, component, name));
    }
    return found;
}

std::optional<UIUtil::Found> UIUtil::GetChildrenByName(Object* go, std::string_view component, std::string_view prefix,
                                                       int minIndex, int maxIndex, bool deep) {
    if (maxIndex < minIndex) {
        Log::Error("[UIUtil - GetChildrenByName] minIndex is upper than maxIndex.");
        return std::nullopt;
    }
    // The subtraction is done in 64 bits because the distance between two ints can exceed an int.
    // The range 0 to 99999 has a distance of 99999 and passes with 100000 names; 0 to 100000 is
    // refused.
    if (std::int64_t{maxIndex} - minIndex >= kMaxNumberedNames) {
        Log::Error("[UIUtil - GetChildrenByName] the range holds more than {0} names.", kMaxNumberedNames);
        return std::nullopt;
    }
    std::vector<std::string> names;
    // The 64-bit index can step past the largest int, so the loop also ends when maxIndex is that
    // value. The prefix "item" with 1 to 3 gives item1, item2 and item3.
    for (std::int64_t index = minIndex; index <= maxIndex; ++index) names.push_back(Format("{0}{1}", prefix, index));
    return GetChildrenByName(go, component, deep, names);
}

Object* UIUtil::GetChildInComponents(const Found& components, std::string_view name) {
    // Null entries are skipped because a list from GetChildrenByName may contain them.
    const auto found =
        std::ranges::find_if(components, [&](const Object* each) { return each && each->Name() == name; });
    return found == components.end() ? nullptr : *found;
}

UIUtil::Found UIUtil::GetComponents(Object* go, std::string_view component) {
    Found found;
    if (SceneObject* node = NodeOf(go)) CollectComponents(*node, component, found);
    return found;
}

UIUtil::Found UIUtil::GetComponentsInChildren(Object* go, std::string_view component) {
    Found found;
    if (SceneObject* node = NodeOf(go)) {
        // The hierarchy starts with the object itself, so its own components are among the
        // results.
        for (SceneObject* each : node->Hierarchy(Inactive::Include)) CollectComponents(*each, component, found);
    }
    return found;
}

Object* UIUtil::GetComponent(Object* go, std::string_view component) {
    SceneObject* node = NodeOf(go);
    if (!node || component == kTransform) return node;
    const auto known = CrossTypes().find(component);
    const ComponentType* type = known == CrossTypes().end() ? nullptr : known->second;
    // Searches by the class's own name, since a registered short name may differ from it. A name
    // outside the table can still find an existing component, but nothing is added for it.
    if (Component* existing = FindComponent(*node, type ? type->Name() : component)) return existing;
    return type ? node->Add(*type).Get() : nullptr;
}

void UIUtil::AddComponentTypeName(std::string shortName, std::string_view fullName) {
    // For example, "Game.Widgets.Slot" is looked up as "Slot".
    const ComponentType* type = ComponentType::Find(AfterLast(fullName, '.'));
    // An entry that exists is kept, so a short name cannot be pointed at another class later.
    if (type) CrossTypes().try_emplace(std::move(shortName), type);
}

void UIUtil::AddChild(SceneObject* parent, SceneObject* child, int x, int y, int z) {
    if (!child) return;
    // The parent comes first, so that the position, rotation and scale set below are relative to
    // it.
    child->SetParent(parent, Keep::LocalPlacement);
    child->SetLocalPosition({x, y, z});
    child->SetLocalRotation({});
    child->SetLocalScale(Vector3(1));
}

void UIUtil::RemoveAllChildren(SceneObject* node) {
    Util::ClearChild(node);
}

void UIUtil::SetChildObjectVisible(SceneObject* node, std::string_view tag, int state) {
    if (!node) return;
    for (SceneObject* each : node->Hierarchy(Inactive::Include)) {
        // The object itself keeps its state even if it has the tag. Any state but 1, such as 2,
        // switches off.
        if (each != node && each->IsAlive() && each->Tag() == tag) each->SetActive(state == 1);
    }
}

void UIUtil::ModifyUIWidgetsDepth(const Found& UIWidgets, int offsetDepth) {
    for (Object* each : UIWidgets) {
        // The cast gives null for a null entry too, so lists with gaps are accepted.
        if (auto* widget = dynamic_cast<Widget*>(each)) {
            // A double holds the sum of any two ints exactly, so the addition cannot overflow
            // before the result is brought back into int range.
            widget->SetDepth(SaturateToInt(static_cast<double>(widget->Depth()) + offsetDepth));
        }
    }
}

void UIUtil::RestGrid(SceneObject* gridGo) {
    if (!gridGo) return;
    // The view and the grid are handled independently, so either may be missing.
    if (auto* view = gridGo->Parent() ? gridGo->Parent()->Get<ScrollView>() : nullptr) view->ResetPosition();
    if (auto* grid = gridGo->Get<GridLayout>()) {
        grid->RepositionLater();
        grid->Reposition();
    }
}

void UIUtil::SetUISpriteName(SceneObject* spriteGo, std::string name) {
    if (auto* sprite = spriteGo ? spriteGo->Get<Sprite>() : nullptr) sprite->SetSpriteName(std::move(name));
}

void UIUtil::SetRenderMaterial(Renderer* render, Material* mat) {
    if (render) render->SetSharedMaterial(mat);
}

UIUtil::Node UIUtil::GetUIGameObject(std::string_view name) {
    const Scene* scene = Scene::instance();
    return GetUIGameObject(name, scene ? scene->uiLayer2D() : nullptr);
}

UIUtil::Node UIUtil::GetUIGameObject(std::string_view name, SceneObject* parent) {
    return Resourcer::Get("GUI", name, parent);
}

Ref<LuaPanel> UIUtil::GetUI(std::string_view name) {
    const Node instance = GetUIGameObject(name);
    return instance ? instance->GetOrAdd<LuaPanel>() : nullptr;
}

void UIUtil::RecycleUI(SceneObject* go) {
    if (!go) return;
    const LuaPanel* panel = go->Get<LuaPanel>();
    // The panel is told at once, before the delay. The object is checked again afterwards because
    // the panel's own code may have destroyed it. An object without a panel is not pooled.
    if (panel) panel->OnRecycle();
    if (go->IsAlive()) Resourcer::RecycleDelay(go, kRecycleSeconds, panel && panel->canPool);
}

Ref<Texture> UIUtil::GetTexture(std::string_view name) {
    return Resourcer::GetTexture("Texture", name);
}

void UIUtil::RecycleTexture(std::string_view name, int num) {
    Resourcer::ReleaseTexture("Texture", name, num);
}

UIUtil::Node UIUtil::GetUIEffect(std::string_view path, SceneObject* parent, const Widget* widget, int offset) {
    Node effect = Resourcer::Get("Effect", path, parent);
    // Without a live widget the effect keeps the order that its template gave it.
    if (widget && widget->IsAlive()) SetEffectOrder(effect.Get(), widget, offset);
    return effect;
}

InputCamera* UIUtil::GetMainUICamera() {
    // Searched anew at each call, so no camera is held across scene changes.
    const Node object = SceneObject::Find("UIRootPrefab/Camera");
    return object ? object->Get<InputCamera>() : nullptr;
}

Vector3 UIUtil::WorldToUI(Vector3 val) {
    const Camera* camera = InterfaceCamera();
    // The point goes from the world to the main camera's screen, and from there into the interface
    // camera's world. Vector2 drops the depth, which has no meaning in the flat interface.
    return camera ? Vector3(Vector2(camera->ScreenToWorld(Camera::Main()->WorldToScreen(val))), 0) : val;
}

Vector3 UIUtil::WorldToView(Vector3 val) {
    // The interface camera takes no part in the result. It is tested so that both conversions fall
    // back under the same condition.
    return InterfaceCamera() ? Vector3(Vector2(Camera::Main()->WorldToViewport(val)), 0) : val;
}

void UIUtil::ChangeKeyboardStatus(bool hideInput) {
    // The field is static, so this applies to all text inputs at once.
    TextInput::hidesKeyboardField = hideInput;
}

void UIUtil::RecordResource(std::optional<std::string_view> tag, std::string_view name) {
    if (Platform::Kind() != PlatformKind::Editor) return;
    // Reads the tag without a check, so it may be called only once the tag is known to be there.
    const auto tagHolds = [&](std::string_view word) { return tag->find(word) != std::string_view::npos; };
    // The words may stand anywhere in the tag: "GUI/Shop" is noted, "Texture" is not.
    if (tag && !tagHolds("GUI") && !tagHolds("Effect") && !tagHolds("Sound")) return;
    std::string entry = tag ? Format("{0}/{1}", *tag, name) : std::string(name);
    std::vector<std::string>& recorded = RecordedResources();
    // The tag "GUI" and the name "Bag" give "GUI/Bag", which is stored once however often it is
    // asked for.
    if (std::ranges::find(recorded, entry) == recorded.end()) recorded.push_back(std::move(entry));
}

void UIUtil::SaveRecordResource() {
    if (Platform::Kind() != PlatformKind::Editor) return;
    std::string text;
    // The list is not emptied, so a later save contains the earlier entries again. With nothing
    // noted the text is empty.
    for (const std::string& entry : RecordedResources()) text += '\n' + entry;
    FileTool::WriteAllText(RecordFile(), text);
}

std::string UIUtil::RecordFile() {
    // There are no drives here, so the name lies below the data folder, as a phone's absolute paths do.
    return Platform::PersistentFolder() + R"(/c:\splitResource.txt)";
}

}  // namespace orvane
