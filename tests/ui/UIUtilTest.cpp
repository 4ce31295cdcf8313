/*
 * Drives the UIUtil helpers mostly through Lua snippets whose asserts do the checking, while the
 * C++ side compares logged errors, material values and camera results. The fixture prepares a root
 * object, a painted material and Lua functions that add components, and the snippets build small
 * hierarchies from these. Globals set in one snippet carry over to later Run and Eval calls,
 * whereas locals end with their snippet. Two platform kinds are used, because changes to materials
 * and the recording of resources are tested separately for a device and for the editor.
 */
#include "app/Engine.h"
#include "assets/Resourcer.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/widgets/drawing/DrawCall.h"
#include "io/FileTool.h"
#include "scene/Scene.h"
#include "support/AssetTest.h"
#include "support/WidgetTest.h"
#include "ui/UIUtil.h"

namespace orvane::test {
namespace {

using namespace engine;

class UIUtilTest : public WidgetTest {
protected:
    // The three properties of the paint have distinct start values, so a test can tell a changed
    // property from an untouched one and the paint itself from a copy. Add and AddPainted are Lua
    // globals, which keeps them callable from the snippets of the tests.
    explicit UIUtilTest(PlatformKind platform = PlatformKind::Android) : WidgetTest(200, 200, platform) {
        SetGlobal("root", &Root());
        SetGlobal("paint", MakeAsset<Material>(Shader::FromSource(R"({"name": "Paint", "passes": [{"fragment": "F"}],
            "properties": {"_Color": [1, 0.5, 0, 1], "_TintColor": [0, 0, 0, 0.25], "_Alpha": 1}}
---
vec4 F() { return _Color; })")));
        Run(R"(
            function Add(type, name, parent) return SceneObject(name, parent):AddComponent(type) end
            function AddPainted(type, parent)
                local renderer = Add(type, "Painted", parent)
                renderer.sharedMaterial = paint
                return renderer
            end
        )");
    }
};

class UIUtilEditorTest : public UIUtilTest {
protected:
    // The same fixture on the editor platform, where SetRoleAlpha must not write to the shared
    // paint.
    UIUtilEditorTest() : UIUtilTest(PlatformKind::Editor) {}
};

// Slot2 is inactive and lies under Slot3, not directly under the bag. The typed search therefore
// misses it from the bag until its last argument asks for deeper levels, yet finds it from Slot3
// without that argument. Being inactive never hides it.
TEST_F(UIUtilTest, FindsComponentsByPathByNameAndByNumber) {
    // A search by number puts each find at its own number and leaves a hole for Slot2. A search by
    // a list of names gives a dense result in the order of the hierarchy, not of the list: Slot3
    // comes first there, so its child Slot2 precedes Slot1, and the unknown Slot9 leaves no gap.
    Run(R"(
        local bag = SceneObject("Bag")
        local third, first = Add("Label", "Slot3", bag), Add("Label", "Slot1", bag)
        local hidden = Add("Label", "Slot2", third.owner)
        hidden.owner:SetActive(false)
        Add("PlainText", "Plain", bag)

        assert(UIUtil.GetChildByName(bag, "Slot3/Slot2") == hidden.owner)
        assert(UIUtil.GetChildByName(third, "Label", "Slot2") == hidden)
        assert(UIUtil.GetChildByName(bag, "Transform", "Slot1") == first.owner)
        assert(UIUtil.GetChildByName(bag, "Label", "Slot2", false) == nil)
        assert(UIUtil.GetChildByName(bag, "Label", "Slot2", true) == hidden)
        assert(UIUtil.GetChildByName(bag, "Label", "Plain") == nil and UIUtil.GetChildByName(nil, "Slot1") == nil)

        local direct = UIUtil.GetChildrenByName(bag, "Label", "Slot", 1, 3)
        assert(direct[1] == first and direct[2] == nil and direct[3] == third)
        local deep = UIUtil.GetChildrenByName(bag, "Label", true, {"Slot1", "Slot2", "Slot9"})
        assert(#deep == 2 and deep[1] == hidden and deep[2] == first)
        assert(UIUtil.GetChildInComponents(UIUtil.GetComponentsInChildren(bag, "Label"), "Slot2") == hidden)
        assert(#UIUtil.GetComponents(bag, "Label") == 0)

        assert(UIUtil.GetChildrenByName(bag, "Label", "Slot", 3, 1) == nil)
        assert(UIUtil.GetChildrenByName(bag, "Label", "Slot", -2^31, 2^31 - 1, true) == nil)
    )");
    // Both refused ranges return nil and log one error each. The second spans 2^32 numbers, more
    // than a 32-bit count can hold, and must be turned down before names are built for it.
    EXPECT_THAT(TakeErrors(), ElementsAre("[UIUtil - GetChildrenByName] minIndex is upper than maxIndex.",
                                          HasSubstr("more than 100000 names")));
}

// GetComponent runs first on a fresh object and must still yield a component, and AddComponent
// must then hand back that same one instead of adding a second.
TEST_F(UIUtilTest, AddsAComponentOfAKnownShortNameOnce) {
    // An unregistered name, or one registered with an unknown class, gives nil. The first
    // registration of a name stays: Grid still means GridLayout after the attempt to bind it to
    // Panel, and the part of the class name before the last dot does not matter.
    Run(R"(
        for name in ([[Label Sprite Button Toggle TextureWidget TextInput ScrollView Slider ScrollBar TweenTrigger
                       TableLayout ScrollForwarder PlainText PlainImage PlainButton Transform AsynPhalanx
                       LuaUIEventListener MyUICenterOnChild BoxCollider Avtar Animator TextList ScaleTween AudioSource
                       MeshRenderer MeshHolder]]):gmatch("%w+") do
            local object = SceneObject(name)
            assert(assert(UIUtil.GetComponent(object, name), name) == UIUtil.AddComponent(object, name), name)
        end

        local object = SceneObject("Object")
        UIUtil.AddComponentTypeName("Nothing", "No.Such.Class")
        assert(UIUtil.GetComponent(object, "GridLayout") == nil and UIUtil.GetComponent(object, "Nothing") == nil)
        UIUtil.AddComponentTypeName("Grid", "Some.Namespace.GridLayout")
        UIUtil.AddComponentTypeName("Grid", "Panel")
        local grid = assert(UIUtil.GetComponent(object, "Grid"))
        assert(grid == UIUtil.GetComponent(object, "GridLayout") and grid == UIUtil.GetComponent(grid, "Grid"))
    )");
}

TEST_F(UIUtilTest, ArrangesHierarchiesAndWidgets) {
    // AddChild sets the position and puts the scale of 3 back to 1. The view in the list for the
    // depth is no widget and must be passed over. Hiding by tag, with 2, spares the object the
    // search starts from and the untagged child, but reaches the nested Inner; with 1 both tagged
    // objects come back, or Inner would not be active as a whole. The grid is a global because the
    // check below reads it from another snippet.
    Run(R"(
        local view = Add("ScrollView", "View", root)
        grid = Add("GridLayout", "Grid", view.owner).owner
        local first, second = Add("Sprite", "First", grid), Add("Sprite", "Second")
        second.owner.localScale = Vector3(3, 3, 3)
        UIUtil.AddChild(grid, second.owner, 1, 2, 3)
        assert(second.owner.localPosition == Vector3(1, 2, 3) and second.owner.localScale == Vector3(1, 1, 1))
        UIUtil.RestGrid(grid)
        assert(second.owner.localPosition.x == 100)

        UIUtil.ModifyUIWidgetsDepth({first, view, second}, 7)
        UIUtil.SetUISpriteName(first.owner, "gem")
        assert(first.depth == 7 and second.depth == 7 and first.spriteName == "gem")

        local inner = SceneObject("Inner", first.owner)
        grid.tag, first.owner.tag, inner.tag = "Hint", "Hint", "Hint"
        UIUtil.SetChildObjectVisible(grid, "Hint", 2)
        assert(grid.activeSelf and second.owner.activeSelf and not first.owner.activeSelf and not inner.activeSelf)
        UIUtil.SetChildObjectVisible(grid, "Hint", 1)
        assert(inner.active)
        UIUtil.RemoveAllChildren(grid)
    )");
    // The children are looked at after a frame, so the check does not depend on their leaving at
    // once.
    RunFrames();
    EXPECT_THAT(Eval<Ref<SceneObject>>("grid")->Children(), IsEmpty());
}

TEST_F(UIUtilTest, MapsAWorldPointOnlyWhileThereAreBothCameras) {
    const Ref<Camera> world = AddFlatCamera();
    world->Owner().SetTag("MainCamera");
    const Vector3 point(150, 50, 7);
    // With the world camera alone the point comes back as it was, its z of 7 included.
    EXPECT_EQ(UIUtil::WorldToUI(point), point);

    // The scene supplies what the mapping still lacked.
    SceneObject::Create("Scene")->Add<Scene>();
    RunFrames();
    // The view is 200 wide and high, so 150 and 50 are the shares 0.75 and 0.25. The UI result
    // measures from the middle in half heights: (0.75 - 0.5) * 2 = 0.5 and (0.25 - 0.5) * 2 =
    // -0.5. Both results drop the depth to 0.
    EXPECT_LT(glm::distance(UIUtil::WorldToUI(point), Vector3(0.5F, -0.5F, 0)), 1e-4F);
    EXPECT_LT(glm::distance(UIUtil::WorldToView(point), Vector3(0.75F, 0.25F, 0)), 1e-4F);
}

// Both renderers use the one paint, so reading it back proves that the shared material itself was
// written.
TEST_F(UIUtilTest, ChangesTheSharedMaterialOfTheDescendantsOnADevice) {
    // The shadows follow the alpha for the descendants, not for the object itself: 0.5 still
    // switches them off, and 0.51 switches them on. The tint takes over the colour but keeps the
    // material's own alpha, so the 1 passed in leaves 0.25 in place.
    Run(R"(
        local own = AddPainted("MeshRenderer")
        local below = AddPainted("MeshRenderer", own.owner)
        UIUtil.SetRoleAlpha(own.owner, 0.5)
        assert(paint.mainColor == Color(1, 0.5, 0, 0.5) and own.castShadows)
        assert(not below.castShadows and not below.receiveShadows)
        UIUtil.SetRoleAlpha(own.owner, 0.51)
        assert(below.castShadows and below.receiveShadows)
        UIUtil.SetGameObjectTintColor(own.owner, Color(0, 1, 0, 1))
        assert(paint:GetColor("_TintColor") == Color(0, 1, 0, 0.25))
    )");
}

TEST_F(UIUtilEditorTest, LeavesTheSharedMaterialAlone) {
    // The paint keeps its alpha of 1 while the renderer reports 0.25, so the renderer must by now
    // hold a material of its own.
    Run(R"(
        local below = AddPainted("MeshRenderer", root)
        UIUtil.SetRoleAlpha(root, 0.25)
        assert(paint.mainColor.a == 1 and below.sharedMaterial.mainColor.a == 0.25)
    )");
}

TEST_F(UIUtilTest, SetsAShaderValueOnSkinsOrElseOnTheObjectsOwnRenderer) {
    // Without a name the value goes to _Alpha, and without a skin to the object's own renderer.
    // Once a skinned renderer lies below, the call reaches that one instead, and the own renderer
    // keeps its 0.5. The paint stays at 1, so even on a device this helper writes to separate
    // materials.
    Run(R"(
        local own = AddPainted("MeshRenderer")
        UIUtil.SetShaderFloat(own.owner, 0.5)
        local skin = AddPainted("SkinnedMeshRenderer", own.owner)
        UIUtil.SetShaderFloat(own.owner, "_Alpha", 0.25)
        assert(own.sharedMaterial:GetFloat("_Alpha") == 0.5 and skin.sharedMaterial:GetFloat("_Alpha") == 0.25)
        assert(paint:GetFloat("_Alpha") == 1)
    )");
}

// A length of -1 stands for no definite end: there is no particle system, the system loops, or an
// animator is present.
TEST_F(UIUtilTest, MeasuresScalesAndHoldsParticles) {
    // The length is the delay 1 plus the duration 4, which makes 5; with nothing emitted it is the
    // delay plus the lifetime 2, which makes 3. A scale of 10 counts as 5, so the size goes from 1
    // by the factors 2 and 5 to 10, and a scale that is not a number changes nothing. The call
    // without a scale multiplies by 5 again, to 50. Stopping halts the particles but leaves the
    // animator running, while pausing sets its speed to 0.
    Run(R"(
        local effect = SceneObject("Effect")
        assert(UIUtil.GetParticleSystemLength(effect) == -1)
        local sparks = Add("ParticleSystem", "Sparks", effect)
        assert(UIUtil.GetParticleSystemLength(effect) == -1)
        sparks.loop, sparks.startDelay, sparks.duration, sparks.startLifetime = false, 1, 4, 2
        assert(UIUtil.GetParticleSystemLength(effect) == 5)
        sparks.emissionRate = 0
        assert(UIUtil.GetParticleSystemLength(effect) == 3)

        UIUtil.SetEffectSize(sparks, 2)
        UIUtil.ScaleParticleSystem(effect, 10)
        UIUtil.ScaleParticleSystem(effect, 0 / 0)
        assert(sparks.startSize == 10 and sparks.startSpeed == 25 and effect.localScale.x == 5)
        UIUtil.ScaleParticleSystem(effect)
        assert(sparks.startSize == 50)

        local animator = effect:AddComponent("Animator")
        assert(UIUtil.GetParticleSystemLength(effect) == -1)
        UIUtil.PauseParticleSystem(effect)
        assert(not sparks.playing and animator.speed == 0)
        UIUtil.ResumeParticleSystem(effect)
        assert(sparks.playing and animator.speed == 1)
        UIUtil.StopParticleSystem(effect)
        assert(not sparks.playing and animator.speed == 1)
    )");
}

TEST_F(UIUtilTest, PutsAnEffectIntoTheOrderOfAWidget) {
    const Ref<Panel> panel = AddClippingPanel("Panel", {100, 100});
    panel->fixedRenderQueue = 3100;
    panel->sortingOrder = 4;
    // An atlas of its own keeps this box out of the draw call of Drawn. The panel thus needs two,
    // and the order of Drawn cannot be confused with the panel's first queue, 3100.
    AddBox("Behind", {}, {10, 10}, kRed, &panel->Owner())
        ->SetAtlas(
            MakeAsset<Atlas>(MakeAsset<Texture>(Image(1, 1)), std::vector<AtlasSprite>{{"white", {0, 0, 1, 1}}}));
    SetGlobal("drawn", AddBox("Drawn", {}, {10, 10}, kRed, &panel->Owner()));
    RunFrames();
    // The renderer is inactive, and the helpers must reach it all the same.
    Run(R"(
        effect = SceneObject("Effect")
        renderer = AddPainted("MeshRenderer", effect)
        renderer.owner:SetActive(false)
    )");

    // The cases share one effect and run in this order, as the last one moves it below the drawn
    // widget for good. A widget without a draw call falls back on its panel, 3100 + 5, and without
    // a widget the number itself is the queue and the sorting order is 0. SetEffectByGo depends on
    // the parents: 100 while there are none, 5 under a widget.
    const std::pair<const char*, std::pair<int, int>> cases[] = {
        {"SetEffectOrder(effect, drawn)", {3102, 4}},
        {"SetEffectOrder(effect, 20)", {20, 0}},
        {"SetEffectOrder(effect, Add('Widget', 'Empty', drawn.owner), 5)", {3105, 4}},
        {"SetEffectOrder(effect, nil, 6)", {6, 0}},
        {"SetRenderQueue(effect, 30, 2)", {30, 2}},
        {"SetEffectByGo(effect)", {100, 0}},
        {"AddChild(drawn.owner, effect) UIUtil.SetEffectByGo(effect)", {5, 0}},
    };
    for (const auto& [call, order] : cases) {
        // The prefix covers just the first call of a case, so a second call in the same text has
        // to name UIUtil itself.
        Run(std::string("UIUtil.") + call);
        EXPECT_EQ(std::pair(Eval<int>("renderer.sharedMaterial.renderQueue"), Eval<int>("renderer.sortingOrder")),
                  order)
            << call;
    }
    // The orders went to copies, or the paint would have lost its queue.
    EXPECT_EQ(Eval<int>("paint.renderQueue"), kOpaqueQueue);
}

TEST_F(UIUtilEditorTest, RecordsEachInterfaceEffectAndSoundOnce) {
    AddResource("MAIN/UI_LogPanel.template", R"({"name": "UI_LogPanel"})");
    AddResource("GUI/Bag.template", R"({"name": "Bag"})");
    // Bag is taken twice to show that a repeat adds no line. The kind Terrains is left out of the
    // record, while a missing kind is accepted.
    Run(R"(UIUtil.GetUIGameObject("Bag", root) UIUtil.GetUIGameObject("Bag", root)
           UIUtil.RecordResource("Terrains", "Town") UIUtil.RecordResource(nil, "Ping"))");
    SceneObject::Create("Shell")->Add<Engine>()->ShowLogPanel();
    // Every entry starts with a line break, so the text begins with one, and the log panel opened
    // by the engine does not appear.
    EXPECT_EQ(FileTool::ReadAllText(UIUtil::RecordFile()), "\nGUI/Bag\nPing");
}

using UIUtilAssetsTest = AssetTest;

TEST_F(UIUtilAssetsTest, ARecycledPanelIsToldAndPooledOnlyIfItAllows) {
    MakePackage(App(), {{"GUI/Bag.template", R"({"name": "Bag"})"}});
    // The pool is allowed only inside the callback, so the panel must be told before it is asked.
    // The second panel has no callback and keeps canPool as it was created.
    Run(R"(
        told = 0
        kept, dropped = UIUtil.GetUI("Bag"), UIUtil.GetUI("Bag")
        kept:RegisterDelegate("OnRecycle", function() told = told + 1; kept.canPool = true end)
        UIUtil.RecycleUI(kept.owner)
        UIUtil.RecycleUI(dropped.owner)
    )");
    RunFrames(2);
    // Telling happens within two frames, but both panels stay active for a while after it; ten
    // frames are enough for them to go.
    EXPECT_TRUE(Eval<bool>("told == 1 and kept.owner.active and dropped.owner.active"));
    RunFrames(8);
    // The pooled panel is merely inactive, and the next request returns the very same one.
    EXPECT_TRUE(Eval<bool>("not Object.IsAlive(dropped) and not kept.owner.active and UIUtil.GetUI('Bag') == kept"));
}

}  // namespace
}  // namespace orvane::test
