/*
 * Checks a particle system by the pixels it draws, its bounds and its particle count. The fixture
 * sets up a quiet system through script, and each test then turns on what it needs, such as a
 * burst of one particle that can be followed frame by frame. At 32 frames a second a lifetime of
 * 0.5 is 16 frames. A new particle is drawn at its starting point in the frame that emits it and
 * moves from the next one on.
 */
#include "engine/core/values/Format.h"
#include "engine/particles/ParticleSystem.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

/// A system in the middle of the screen that sends nothing yet. Its particles are 4 pixels wide and rise 1 a frame.
class ParticleSystemTest : public PixelTest {
protected:
    ParticleSystemTest() {
        SetGlobal("system", system_);
        system_->SetSharedMaterials({Paint(kWhite, "Transparent")});
        Run(R"(system.owner.position = Vector3(32, 32, 0)
               system.loop, system.duration, system.emissionRate, system.spread = false, 1, 0, 0
               system.startLifetime, system.startSpeed, system.startSize = 0.5, 32, 4
               system.startColor = Color(1, 0, 0, 1))");
    }

    Ref<Camera> camera_ = AddFlatCamera();
    Ref<ParticleSystem> system_ = SceneObject::Create("Sparks")->Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, AParticleFliesGrowsAndFadesUntilItsLifeIsOver) {
    Run("system.burst, system.endSizeFactor, system.endTint = 1, 3, Color(0, 0, 0, 1)");
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 16);
    // Half its life is over: the size is 4 * (1 + 3) / 2 = 8 and the colour is half dark. The
    // centre has risen to y = 40, so (35, 43) is the last pixel inside its upper right corner.
    RunFrames(8);
    EXPECT_EQ(CountPixels(IsColor({0.5F, 0, 0, 1})), 64);
    EXPECT_THAT(PixelAt(35, 43), IsColor({0.5F, 0, 0, 1}));
    RunFrames(8);
    EXPECT_EQ(CountPixels(IsColor(kBlack)), 64 * 64);
}

TEST_F(ParticleSystemTest, ParticlesFaceTheCameraAndKeepTheirSizeUnderAScaledObject) {
    Run("system.burst = 1 system.owner.localScale = Vector3(5, 5, 5)");
    // Seen from the side, a particle that did not turn to the camera would show only its edge.
    camera_->Owner().SetPosition({22, 32, 0});
    camera_->Owner().LookAt({32, 32, 0});
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 16);
}

TEST_F(ParticleSystemTest, OnlyParticlesInWorldSpaceStayBehindAndGravityPullsBothKindsDown) {
    // Turned on its side, so gravity applied along the object's own axes would pull sideways.
    system_->Owner().SetEulerAngles({0, 0, 90});
    for (const bool worldSpace : {false, true}) {
        system_->worldSpace = worldSpace;
        // Rewinding drops the particle of the round before, and playing sends a new burst.
        Run("system.burst, system.startSpeed, system.gravityFactor = 1, 0, 32 system:Rewind() system:Play()");
        system_->Owner().SetPosition({32, 32, 0});
        RunFrames();
        system_->Owner().SetPosition({10, 32, 0});
        RunFrames(8);
        const Vector3 center = system_->WorldBounds().center;
        EXPECT_NEAR(center.x, worldSpace ? 32 : 10, 1e-3F);
        // The pull is 9.81 * 32 for 8 frames, a quarter of a second: 0.5 * 9.81 * 32 * 0.0625 =
        // 9.81.
        EXPECT_NEAR(center.y, 32 - 9.81F, 1e-3F);
    }
}

TEST_F(ParticleSystemTest, ARoundBeginsAfterTheDelayAndEmitsItsBurstAndItsRate) {
    Run("system.startDelay, system.burst, system.emissionRate, system.startLifetime = 0.25, 3, 8, 4");
    RunFrames(8);
    EXPECT_EQ(Eval<int>("system.particleCount"), 0);
    // Two seconds cover the whole round of one second: a burst of 3 and 8 at the rate make 11. The
    // system still counts as playing because its particles live for 4 seconds.
    RunFrames(64);
    EXPECT_EQ(system_->ParticleCount(), 11);
    EXPECT_TRUE(Eval<bool>("system.playing"));
    RunFrames(128);
    EXPECT_FALSE(system_->IsPlaying());

    Run("system.loop = true system:Play()");
    // The delay comes once, then two rounds of 32 frames give 2 * 11 = 22. A delay before each
    // round would leave fewer.
    RunFrames(8 + 64);
    EXPECT_EQ(system_->ParticleCount(), 22);
    Run("system.emitting = false");
    RunFrames(8);
    EXPECT_EQ(system_->ParticleCount(), 22);
}

TEST_F(ParticleSystemTest, PausingHoldsThePictureAndRewindingOrDisablingEmptiesIt) {
    Run("system.burst = 1");
    RunFrames();
    Run("system:Pause()");
    // Longer than the particle's life of 16 frames, so its age must stand still as well.
    RunFrames(20);
    EXPECT_THAT(PixelAt(32, 30), IsColor(kRed));
    Run("system:Play()");
    RunFrames(4);
    EXPECT_EQ(system_->WorldBounds().center, Vector3(32, 36, 0));

    // Enabling starts the system afresh, so a new particle is back at the starting point.
    // Rewinding alone empties it without playing.
    Run("system.enabled = false system.enabled = true");
    RunFrames();
    EXPECT_EQ(system_->WorldBounds().center, Vector3(32, 32, 0));
    Run("system:Rewind()");
    RunFrames(2);
    EXPECT_EQ(CountPixels(IsColor(kRed)), 0);
}

TEST_F(ParticleSystemTest, NoValueOfAnyFieldLiftsTheLimitOnParticles) {
    Run("system.loop, system.maxParticles = true, 20");
    for (const std::string field : {"startDelay", "duration", "emissionRate", "radius", "spread", "gravityFactor",
                                    "startLifetime", "startSpeed", "startSize", "startRotation", "endSizeFactor"}) {
        // In Lua the first three are not a number and the two infinities. The old value is put
        // back after each try, so one field is odd at a time, while the burst stays at the largest
        // 32-bit integer, to which nothing can be added without overflow.
        for (const std::string value : {"0/0", "1/0", "-1/0", "1e38", "-1", "0"}) {
            Run("system.burst, system.emissionRate = 2^31 - 1, 100 system:Rewind() system:Play()");
            Run(Format("before = system.{0} system.{0} = {1}", field, value));
            RunFrames(2);
            EXPECT_LE(system_->ParticleCount(), 20) << field << " = " << value;
            Run("system." + field + " = before");
        }
    }
    // With no camera to draw them, the particles are only counted. The system's own limit must
    // hold even when the field asks for more.
    camera_->SetEnabled(false);
    Run("system.maxParticles = 2^31 - 1 system:Rewind() system:Play()");
    RunFrames();
    EXPECT_EQ(system_->ParticleCount(), ParticleSystem::kMostParticles);
}

}  // namespace
}  // namespace orvane::test
