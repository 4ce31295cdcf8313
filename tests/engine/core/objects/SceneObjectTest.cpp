/*
 * Checks the tree of scene objects: how placement passes from parent to child, how angles convert,
 * which trees are refused and how objects are found by path. Expected positions are worked out by
 * hand and compared through a matcher that tolerates rounding.
 */
#include <cmath>

#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << Format("which is ({0}, {1}, {2})", arg.x, arg.y, arg.z);
    // Rotations leave small float errors, so points within a thousandth count as equal.
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3F;
}

using SceneObjectTest = EngineTest;

TEST_F(SceneObjectTest, PlacementFollowsTheParentAndSurvivesAChangeOfParent) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    const Ref<SceneObject> child = SceneObject::Create("child", parent.Get());
    child->SetLocalPosition({0, 0, 1});
    const std::uint32_t version = child->PlacementVersion();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 90, 0});
    parent->SetLocalScale(Vector3(2));
    // The child's (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and moved
    // by 10, which gives 12. Its version changes although only the parent was touched.
    EXPECT_THAT(child->Position(), IsAt(12, 0, 0));
    EXPECT_NE(child->PlacementVersion(), version);
    // Backwards: (14 - 10) / 2 is 2 along the parent's z, less the child's own 1.
    EXPECT_THAT(Vector3(child->WorldToLocal() * Vector4(14, 0, 0, 1)), IsAt(0, 0, 1));

    // A change of parent keeps the place in the world and recomputes the local values.
    child->SetParent(nullptr);
    EXPECT_THAT(child->LocalPosition(), IsAt(12, 0, 0));
    EXPECT_THAT(child->Forward(), IsAt(1, 0, 0));
    child->SetParent(parent.Get());
    EXPECT_THAT(child->LocalPosition(), IsAt(0, 0, 1));
    EXPECT_THAT(child->LocalScale(), IsAt(1, 1, 1));
}

TEST_F(SceneObjectTest, AnglesComeBackAsTheyWereGiven) {
    // Angles come back from 0 up to 360, so -45 returns as 315.
    EXPECT_THAT(ToEuler(FromEuler({34, -45, 10})), IsAt(34, 315, 10));
    // Looking straight down, the turn of 30 and the tilt of 10 act about one axis and merge into
    // 20 degrees, 0.349066 radians. The angles are then ambiguous, so the rotated vector is
    // compared instead.
    EXPECT_THAT(FromEuler(ToEuler(FromEuler({90, 30, 10}))) * kRight,
                IsAt(std::cos(0.349066F), 0, -std::sin(0.349066F)));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsAt(0, -1, 0));
    EXPECT_THAT(LookRotation({0, -3, 0}) * kForward, IsAt(0, -1, 0));
}

TEST_F(SceneObjectTest, ImpossibleHierarchiesAndPlacesAreRefused) {
    const Ref<SceneObject> root = SceneObject::Create("root");
    Ref<SceneObject> leaf = root;
    // The root is level 1 and the loop adds kMaxDepth - 1 more, so leaf sits on the last level
    // allowed.
    for (int depth = 1; depth < SceneObject::kMaxDepth; ++depth) leaf = SceneObject::Create("n", leaf.Get());
    EXPECT_THROW(SceneObject::Create("deeper", leaf.Get()), std::length_error);
    // The copy would hang one level below the root, which pushes its deepest object past the
    // limit.
    EXPECT_THROW(root->Clone(root.Get()), std::length_error);
    EXPECT_THROW(root->SetParent(leaf.Get()), std::invalid_argument);

    // Unlike a bad parent, a bad position does not throw: it is logged and the old one stays.
    root->SetPosition({NAN, 0, 0});
    EXPECT_THAT(TakeErrors(), ElementsAre("The position given to 'root' is not finite"));
    EXPECT_THAT(leaf->Position(), IsAt(0, 0, 0));
}

TEST_F(SceneObjectTest, FindSeesOnlyActiveObjectsAndFindChildAllOfThem) {
    const Ref<SceneObject> ui = SceneObject::Create("UI");
    const Ref<SceneObject> hidden = SceneObject::Create("Bag", ui.Get());
    SceneObject::Create("Title", hidden.Get());
    hidden->SetActive(false);
    const Ref<SceneObject> title = SceneObject::Create("Title", SceneObject::Create("Bag", ui.Get()).Get());

    EXPECT_EQ(SceneObject::Find("Bag/Title"), title);
    EXPECT_EQ(SceneObject::Find("/UI/Bag/Title"), title);
    EXPECT_FALSE(SceneObject::Find("/Bag"));
    EXPECT_FALSE(SceneObject::Find(""));
    // From the visible Title up to its Bag, up to UI, then down to the first Bag, which is the
    // hidden one.
    EXPECT_EQ(title->FindChild("../../Bag"), hidden);
    EXPECT_FALSE(ui->FindChild("../.."));
}

}  // namespace
}  // namespace orvane::test
