#include "render/PostRenderEffectBase.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

struct NotingEffect : PostRenderEffectBase {
    void DoPostRender() override {
        *drawn += Name();
        if (meddle) std::exchange(meddle, nullptr)();
    }

    std::string* drawn = nullptr;
    std::function<void()> meddle;
};

class CameraPostRenderTest : public ScriptTest {
protected:
    Ref<NotingEffect> Add(std::string name, int priority, Camera* camera = nullptr) {
        Ref<NotingEffect> effect = SceneObject::Create(std::move(name))->Add<NotingEffect>();
        effect->drawn = &drawn_;
        effect->AddPostRenderEffect(camera ? *camera : *camera_, PostRenderPriority{priority});
        return effect;
    }
    std::string Frame() {
        RunFrames();
        return std::exchange(drawn_, "");
    }

    Ref<Camera> camera_ = SceneObject::Create("Camera")->Add<Camera>();
    std::string drawn_;
};

TEST_F(CameraPostRenderTest, EffectsDrawAfterTheirOwnCameraByPriorityThenAge) {
    const Ref<Camera> earlier = SceneObject::Create("Earlier")->Add<Camera>();
    earlier->depth = -1;
    const Ref<NotingEffect> a = Add("A", 3);
    const Ref<NotingEffect> b = Add("B", 2);
    Add("C", 3);
    Add("x", 10, earlier.Get());
    EXPECT_EQ(Frame(), "xBAC");

    a->SetEnabled(false);
    b->Owner().DestroyNow();
    earlier->Owner().DestroyNow();
    EXPECT_EQ(Frame(), "C");
    a->SetEnabled(true);
    EXPECT_EQ(Frame(), "AC");
}

TEST_F(CameraPostRenderTest, EachRegistrationNeedsItsOwnRemovalAlsoFromScripts) {
    Add("B", 5);
    SetGlobal("effect", Ref<PostRenderEffectBase>(Add("A", 7)));
    SetGlobal("camera", camera_);
    Run("effect:AddPostRenderEffect(camera, PostRenderPriority.ScreenFlip)");
    EXPECT_EQ(Frame(), "ABA");
    Run("effect:DelPostRenderEffect()");
    EXPECT_EQ(Frame(), "BA");
    Run("effect:DelPostRenderEffect() effect:DelPostRenderEffect() effect:PostRender()");
    EXPECT_EQ(Frame(), "AB");
}

TEST_F(CameraPostRenderTest, ChangesWhileTheChainRunsSkipAndRepeatNothing) {
    const Ref<NotingEffect> a = Add("A", 1);
    const Ref<NotingEffect> b = Add("B", 2);
    const Ref<NotingEffect> c = Add("C", 3);
    Add("D", 4)->meddle = [] { throw std::runtime_error("smudged"); };
    Add("E", 5);
    b->meddle = [&] {
        for (const auto& effect : {a, b, c}) effect->DelPostRenderEffect();
        b->AddPostRenderEffect(*camera_, PostRenderPriority::CloseUpEffect);
        Add("N", 0);
    };
    EXPECT_EQ(Frame(), "ABDE");
    EXPECT_EQ(Frame(), "NDEB");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("smudged")));
}

TEST_F(CameraPostRenderTest, OnlyTheLastComponentTakesTheChainWithIt) {
    Add("A", 1);
    const Ref<CameraPostRender> other = CameraPostRender::Get(*SceneObject::Create("Other"));
    CameraPostRender::Get(camera_->Owner())->DestroyNow();
    const Ref<CameraPostRender> second = CameraPostRender::Get(camera_->Owner());
    EXPECT_EQ(Frame(), "A");

    other->DestroyNow();
    second->DestroyNow();
    Add("B", 1);
    EXPECT_EQ(Frame(), "B");
}

}  // namespace
}  // namespace orvane::test
