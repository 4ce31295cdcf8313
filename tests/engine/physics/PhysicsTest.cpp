/*
 * Places boxes in a scene and casts rays at them, checking which boxes are hit, in what order and
 * where. Most cases build the scene with AddBox and compare the names that NamesOn reads from
 * Physics::CastAll. A default Ray starts at the origin and runs along +z, so a unit box at z = 9
 * shows its face at 8.5.
 */
#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class PhysicsTest : public EngineTest {
protected:
    static Ref<BoxCollider> AddBox(std::string name, Vector3 position, Vector3 size = Vector3(1)) {
        Ref<BoxCollider> box = SceneObject::Create(std::move(name))->Add<BoxCollider>();
        box->Owner().SetPosition(position);
        box->size = size;
        return box;
    }

    static std::vector<std::string> NamesOn(const Ray& ray, float reach = Physics::kEndless,
                                            LayerMask layers = kAllLayers) {
        std::vector<std::string> names;
        for (const RayHit& hit : Physics::CastAll(ray, reach, layers)) names.push_back(hit.collider->Name());
        return names;
    }
};

// The centre offset of 1 is scaled to 3 and the turn points it along -z, so the box's middle lies
// at z = 7. Its half length is also 3, which puts the near face at z = 4. The direction has length
// 7, yet the distance is in world units. Across the ray the half width is 0.5, so 0.25 hits and
// 0.55 misses.
TEST_F(PhysicsTest, ARayMeetsATurnedAndScaledBoxAtItsFace) {
    const Ref<BoxCollider> box = AddBox("Box", {0, 0, 10}, {2, 1, 1});
    box->center = {1, 0, 0};
    box->Owner().SetLocalScale({3, 1, 1});
    box->Owner().SetLocalEulerAngles({0, 90, 0});

    const std::optional<RayHit> hit = Physics::Cast({{0.25F, 0, 0}, {0, 0, 7}});

    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4, 1e-4);
    EXPECT_LT(glm::distance(hit->point, {0.25F, 0, 4}), 1e-4);
    EXPECT_LT(glm::distance(hit->normal, {0, 0, -1}), 1e-4);
    EXPECT_FALSE(Physics::Cast({{0.55F, 0, 0}, kForward}));
}

// Far and Twin tie at 8.5 and keep the order of their creation; a reach of 8.4 falls short of them
// and 8.6 does not. Around encloses the ray's origin and is not reported.
TEST_F(PhysicsTest, AllHitsComeNearestFirstWithinReachAndMask) {
    AddBox("Far", {0, 0, 9});
    AddBox("Near", {0, 0, 3})->Owner().SetLayer(8);
    AddBox("Twin", {0, 0, 9});
    AddBox("Behind", {0, 0, -3});
    AddBox("Around", {0, 0, 0});

    EXPECT_THAT(NamesOn({}), ElementsAre("Near", "Far", "Twin"));
    EXPECT_THAT(NamesOn({}, 8.4F), ElementsAre("Near"));
    EXPECT_THAT(NamesOn({}, 8.6F, ~MaskOf(8)), ElementsAre("Far", "Twin"));
    EXPECT_EQ(Physics::Cast({})->collider->Name(), "Near");
}

// Flat is 200 / 360 wide, about 0.278 to either side, so x = 0.27 hits and 0.28 misses. Shrunk has
// lost both its width and its height, which leaves no face towards the ray.
TEST_F(PhysicsTest, ABoxWithoutDepthIsHitButOneShrunkToAPointIsNot) {
    AddBox("Flat", {0, 0, 1}, {200, 80, 0})->Owner().SetLocalScale(Vector3(1.0F / 360));
    AddBox("Flattened", {0, 0, 2})->Owner().SetLocalScale({1, 1, 0});
    AddBox("Shrunk", {0, 0, 3})->Owner().SetLocalScale({0, 0, 1});

    EXPECT_THAT(NamesOn({}), ElementsAre("Flat", "Flattened"));
    EXPECT_THAT(NamesOn({{0.27F, 0.11F, -10}, kForward}), ElementsAre("Flat", "Flattened"));
    EXPECT_THAT(NamesOn({{0.28F, 0.11F, -10}, kForward}), ElementsAre("Flattened"));
}

TEST_F(PhysicsTest, ARaySeesCollidersAsTheyAreNow) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<BoxCollider> disabled = AddBox("Disabled", {0, 0, 2});
    const Ref<BoxCollider> destroyed = AddBox("Destroyed", {0, 0, 4});
    AddBox("Carried", {0, 0, 6})->Owner().SetParent(parent.Get());
    ASSERT_THAT(NamesOn({}), testing::SizeIs(3));

    disabled->SetEnabled(false);
    destroyed->Owner().DestroyNow();
    // Carried follows its parent and now spans x from 0.25 to 1.25, so the ray at x = 0 misses it
    // and the one at x = 1 hits.
    parent->SetPosition({0.75F, 0, 0});

    EXPECT_THAT(NamesOn({}), IsEmpty());
    EXPECT_THAT(NamesOn({kRight, kForward}), ElementsAre("Carried"));
}

// NaN fails every ordered comparison, so a bad size, origin or reach has to end as a miss rather
// than slip through a range check. A zero direction and an infinite size count as misses too.
TEST_F(PhysicsTest, ASenselessRayOrBoxGivesNoHit) {
    AddBox("Box", {0, 0, 2});
    AddBox("Broken", {0, 0, 4}, {NAN, 1, 1});
    AddBox("Endless", {0, 0, 6}, {INFINITY, 1, 1});

    EXPECT_THAT(NamesOn({}), ElementsAre("Box"));
    EXPECT_THAT(NamesOn({{NAN, 0, 0}, kForward}), IsEmpty());
    EXPECT_THAT(NamesOn({{}, {}}), IsEmpty());
    EXPECT_THAT(NamesOn({}, NAN), IsEmpty());
}

}  // namespace
}  // namespace orvane::test
