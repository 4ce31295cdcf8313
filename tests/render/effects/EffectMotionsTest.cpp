/*
 * Runs motion components on one object and checks where it faces or stands after a fixed number of
 * frames. The components act only while RunFrames runs, so a field changed between two runs shows
 * whether a component reads it again. Facings are compared within a small tolerance, heights
 * exactly.
 */
#include <set>

#include "engine/graphics/cameras/Camera.h"
#include "render/effects/EffectMotions.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class EffectMotionsTest : public EngineTest {
protected:
    void ExpectFacing(Vector3 direction) const {
        EXPECT_LT(glm::distance(object_->Forward(), Normalized(direction)), 1e-3F);
    }

    Ref<SceneObject> object_ = SceneObject::Create("Piece");
};

TEST_F(EffectMotionsTest, RotateSelfTurnsAboutItsOwnAxesAtTheSpeedsOfItsFirstFrame) {
    // The roll stands the object's own X axis upright, so a turn about it swings the facing
    // sideways, where a turn about the world's X axis would tip it up or down.
    object_->SetEulerAngles({0, 0, 90});
    const Ref<EffectRotateSelf> spin = object_->Add<EffectRotateSelf>();
    RunFrames();
    // Clearing the speed now must change nothing: the other 31 frames still turn at the speed
    // taken in the first.
    spin->rotationSpeedX = 0;
    RunFrames(31);
    ExpectFacing(kRight);
}

TEST_F(EffectMotionsTest, TheRotationControllerFollowsItsSpeeds) {
    const Ref<RotationController> spin = object_->Add<RotationController>();
    spin->speedX = spin->speedZ = 0;
    RunFrames(32);
    spin->speedY = 60;
    RunFrames(32);
    ExpectFacing(kRight);
}

TEST_F(EffectMotionsTest, ABobbingObjectTurnsRoundAtEachBound) {
    object_->SetLocalPosition({1, 2, 3});
    object_->Add<AniTranPosY>()->RandValue = 0;
    std::set<float> heights;
    for (int frame = 0; frame < 64; ++frame) {
        RunFrames();
        heights.insert(object_->LocalPosition().y);
    }
    EXPECT_EQ(*heights.begin(), 1.5F);
    EXPECT_EQ(*heights.rbegin(), 2.5F);
    EXPECT_EQ(object_->LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(EffectMotionsTest, LookingAtTheMainCameraCanKeepTheObjectUpright) {
    const Ref<LookAtMainCamera> look = object_->Add<LookAtMainCamera>();
    // A frame passes before the eye exists, so the component has to find a main camera that
    // appears later.
    RunFrames();
    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    eye->SetTag(std::string(Camera::kMainTag));
    eye->SetPosition({3, 5, -4});
    eye->Add<Camera>();

    look->LookMode = true;
    RunFrames(2);
    // From the origin the direction to the eye is the eye's own position, here with its height of
    // 5 dropped.
    ExpectFacing({3, 0, -4});
    look->LookMode = false;
    RunFrames();
    ExpectFacing({3, 5, -4});
}

}  // namespace
}  // namespace orvane::test
