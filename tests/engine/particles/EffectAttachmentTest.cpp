/*
 * Checks, mostly through script, that an attachment puts an instance of a template under its
 * holder once a delay is over. The holder's list of children shows whether the instance is there.
 */
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/particles/EffectAttachment.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

class EffectAttachmentTest : public ScriptTest {
protected:
    EffectAttachmentTest() { SetGlobal("attachment", holder_->Add<EffectAttachment>()); }

    Ref<SceneObject> holder_ = SceneObject::Create("Holder");
};

TEST_F(EffectAttachmentTest, ThereIsOneInstanceAfterTheDelayHoweverOftenItIsReplayed) {
    AddResource("Effect/Glow.template", R"({"name": "Glow", "children": [{"name": "Core"}]})");
    SetGlobal("glow", Template::RootOf(Resources::Load("Effect/Glow")));
    holder_->SetLayer(5);
    Run("attachment.source, attachment.delay = glow, 0.125");
    for (int round = 0; round < 2; ++round) {
        // The delay is 4 frames of 1/32 second, so there is nothing after 3 and one instance after
        // 11. In the second round the empty list also shows that the replay removed the old
        // instance.
        RunFrames(3);
        EXPECT_THAT(holder_->Children(), IsEmpty());
        RunFrames(8);
        EXPECT_EQ(holder_->Children().size(), 1);
        // The holder's layer must reach the children of the instance too.
        EXPECT_EQ(Eval<int>("attachment.instance:FindChild('Core').layer"), 5);
        Run("attachment:Replay()");
    }
}

TEST_F(EffectAttachmentTest, ItRefusesToAttachItsOwnObject) {
    // The holder is a plain scene object, so it is refused, with one error for all three frames.
    Run("attachment.source = attachment.owner");
    RunFrames(3);
    EXPECT_THAT(holder_->Children(), IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("only a template")));
}

}  // namespace
}  // namespace orvane::test
