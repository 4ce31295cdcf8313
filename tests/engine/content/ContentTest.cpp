/*
 * Loads templates, texts and levels from zip bundles and resource folders and checks the objects
 * that come out, their lifetime and the errors for bad input. Quest is a component whose fields
 * cover the kinds of reference a file can hold, and it notes what it sees when it is created and
 * when a level loads. Zip packs files in memory for Bundle::OpenBytes, and AddResource serves the
 * same kinds of file through Resources and Levels. The later tests feed in damaged bytes and
 * faulty JSON and then load a level over several frames.
 */
#include <zip.h>

#include "engine/content/Bundle.h"
#include "engine/content/Levels.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/TextAsset.h"
#include "engine/core/Files.h"
#include "engine/core/objects/World.h"
#include "support/EngineTest.h"

namespace orvane::test {
namespace {

using namespace engine;

struct Reward {
    template <class Field>
    static void ListFields(Field& field) {
        // The name given here is the key in the JSON; a key that is not listed is refused as an
        // unknown field.
        field("count", &Reward::count);
        field("giver", &Reward::giver);
    }
    int count = 0;
    Ref<SceneObject> giver;
};

class Quest : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("story", &Quest::story);
        field("next", &Quest::next);
        field("marker", &Quest::marker);
        field("rewards", &Quest::rewards);
    }

    Ref<TextAsset> story;
    Ref<Quest> next;
    Ref<SceneObject> marker;
    std::vector<Reward> rewards;
    // This and levelsSeen are not listed as fields, so no file can set them; only the hooks below
    // do.
    std::size_t rewardsOfNextAtCreation = 0;
    std::vector<int> levelsSeen;

private:
    // Counts the rewards of another component. The count is right only if the fields of the whole
    // tree were filled before the first OnCreate ran.
    void OnCreate() override { rewardsOfNextAtCreation = next ? next->rewards.size() : 0; }
    void OnLevelLoaded(int buildIndex) override { levelsSeen.push_back(buildIndex); }
};

// "Second" is looked up from the object that names it and "/Chain" from the top of the tree. The
// asset is named without its ending.
constexpr const char* kChain = R"({"name": "Chain", "layer": "UI",
    "components": [{"type": "Quest", "next": "Second", "story": {"asset": "Texts/Story"}}],
    "children": [{"name": "Second", "components": [{"type": "Quest", "rewards": [{"count": 2, "giver": "/Chain"}]}]}]})";

class ContentTest : public EngineTest {
protected:
    // Files name components by type, and "Quest" is unknown to the loader until it is registered.
    ContentTest() { ComponentType::Register<Quest>(); }

    std::string Zip(const std::vector<std::pair<std::string, std::string>>& files) const {
        // Truncating drops what an earlier call wrote to the same path.
        zip_t* zip = zip_open((Scratch() / "made.zip").c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [name, bytes] : files) {
            // The last 0 leaves the buffer with the caller: libzip reads it only in zip_close, so
            // the strings in files must live until then.
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(zip);
        return ReadFile(Scratch() / "made.zip");
    }

    Ref<Bundle> ChainBundle() const {
        return Bundle::OpenBytes(Zip({{"Quests/Chain.template", kChain}, {"Texts/Story.txt", "Once"}}), "chain");
    }
};

TEST_F(ContentTest, AnInstanceHasItsFieldsBeforeCreationAndRefersToItsOwnObjects) {
    const Ref<SceneObject> original = Template::RootOf(ChainBundle()->MainAsset());
    // A template's objects are not part of the scene: they cannot be found, are not created and
    // may not be destroyed.
    EXPECT_FALSE(SceneObject::Find("Chain"));
    EXPECT_FALSE(original->Get<Quest>()->IsCreated());
    EXPECT_THROW(original->Destroy(), std::invalid_argument);

    const Ref<SceneObject> instance = original->Clone();
    const Quest& quest = *instance->Get<Quest>();
    EXPECT_EQ(instance->Name(), "Chain(Clone)");
    EXPECT_EQ(quest.story->Text(), "Once");
    EXPECT_EQ(quest.rewardsOfNextAtCreation, 1U);
    EXPECT_EQ(quest.next->Owner().Parent(), instance.Get());
    // Only the root names the layer "UI"; the child takes it over.
    EXPECT_EQ(quest.next->Owner().Layer(), 5);
    // "/Chain" must lead to the copy, not to the template it was made from.
    EXPECT_EQ(quest.next->rewards.at(0).giver, instance);
}

TEST_F(ContentTest, ABundleClosesWithOrWithoutItsAssets) {
    Ref<Bundle> bundle = ChainBundle();
    // Either the bare name or the whole path finds an asset, in any case of letters.
    const Ref<Asset> kept = bundle->Load("STORY");
    EXPECT_EQ(bundle->Load("texts/story"), kept);
    bundle->Unload();
    EXPECT_FALSE(bundle);
    EXPECT_TRUE(kept);

    bundle = ChainBundle();
    const Ref<SceneObject> original = Template::RootOf(bundle->Load("Chain"));
    const Ref<SceneObject> instance = original->Clone();
    // Takes the template and the story along, while the instance made from it lives on without its
    // story.
    bundle->UnloadWithAssets();
    EXPECT_FALSE(original);
    EXPECT_FALSE(instance->Get<Quest>()->story);
}

TEST_F(ContentTest, OnlyAssetsThatNobodyHoldsAreUnloaded) {
    AddResource("Quests/Chain.template", kChain);
    AddResource("Texts/Story.txt", "Once");
    Ref<SceneObject> original = Template::RootOf(Resources::Load("quests/chain"));
    // Keeps the id and not a Ref, because a Ref would hold the story in memory.
    const ObjectId story = original->Get<Quest>()->story.Id();
    Resources::UnloadUnused();
    EXPECT_TRUE(original);

    original = nullptr;
    Resources::UnloadUnused();
    RunFrames();
    EXPECT_EQ(World::ObjectCount(), 0U);
    // A second pass is needed: the template still held the story during the first.
    Resources::UnloadUnused();
    EXPECT_EQ(Object::Find(story), nullptr);
}

TEST_F(ContentTest, ARequestCompletesOnALaterFrameAndSurvivesItsBundle) {
    const Ref<Bundle> open = ChainBundle();
    const Ref<Bundle> closed = ChainBundle();
    const auto served = open->LoadLater("Story");
    const auto orphaned = closed->LoadLater("Story");
    // Closing the bundle must not leave its request waiting for ever; it completes with no result.
    closed->Unload();
    EXPECT_FALSE(served->IsDone());
    RunFrames();
    EXPECT_EQ(served->Result().As<TextAsset>()->Text(), "Once");
    EXPECT_TRUE(orphaned->IsDone());
    EXPECT_FALSE(orphaned->Result());
}

TEST_F(ContentTest, ACutOrDamagedBundleGivesOneErrorThatNamesItAndNeverWrongBytes) {
    const std::string sound = Zip({{"Story.txt", "Once upon a time, upon a time, upon a time"}});
    for (std::size_t at = 0; at < sound.size(); ++at) {
        EXPECT_FALSE(Bundle::OpenBytes(sound.substr(0, at), "cut.bundle"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut.bundle")));

        std::string flipped = sound;
        // Each byte is changed in turn. The bundle may then open with the full text, open with no
        // files at all, or fail with exactly one error; a wrong text is never accepted.
        flipped[at] ^= 0x55;
        const Ref<Bundle> bundle = Bundle::OpenBytes(flipped, "flipped.bundle");
        if (const Ref<TextAsset> story = bundle ? bundle->MainAsset().As<TextAsset>() : nullptr) {
            EXPECT_EQ(story->Text(), "Once upon a time, upon a time, upon a time");
        } else if (!bundle || !bundle->FileNames().empty()) {
            EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("flipped.bundle"))) << at;
        }
    }
}

TEST_F(ContentTest, AFaultyLevelGivesOneErrorThatNamesThePlaceAndChangesNothing) {
    // Puts one component into an otherwise sound object, so the message must point at that
    // component.
    const auto with = [](std::string entry) { return R"({"name": "A", "components": [)" + entry + "]}"; };
    const std::pair<std::string, std::string> faults[] = {
        {R"({"name": "A", "childr)", "Bad.level: parse error at line 1"},
        {std::string(2000, '['), "Bad.level: nested too deeply"},
        {R"([{"name": "A"}, {"name": "B", "position": [1, 2]}])", "Bad.level: [1].position: expected 3 numbers"},
        {with(R"({"type": "Qest"})"), "Bad.level: components[0]: unknown component type \"Qest\""},
        {with(R"({"type": "Quest", "storey": 1})"), "components[0].storey: unknown field"},
        {with(R"({"type": "Quest", "rewards": [{"count": 3e9}]})"), "rewards[0].count: expected a whole number"},
        {with(R"({"type": "Quest", "next": "Nowhere"})"), "there is no object at \"Nowhere\""},
        {with(R"({"type": "Quest", "story": {"asset": "Lost"}})"), "there is no asset \"Lost\""},
        {with(R"({"type": "Quest", "story": "."})"), "'A' is no TextAsset"},
        {with(R"({"type": "Quest", "marker": {"asset": "Loop"}})"), "Loop.template: refers to itself"},
    };
    const Ref<SceneObject> old = SceneObject::Create("old");
    for (const auto& [level, message] : faults) {
        const std::string loop = with(R"({"type": "Quest", "marker": {"asset": "Loop"}})");
        // Opening the bundle is what lets Levels find "Bad" by name. Loop.template is there for
        // the last fault, where its marker leads back to itself.
        const Ref<Bundle> bundle = Bundle::OpenBytes(Zip({{"Scenes/Bad.level", level}, {"Loop.template", loop}}), "b");
        EXPECT_FALSE(Levels::Load("Bad"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
        // Only "old" is left: no half-built object stays behind, and the level in place was not
        // cleared.
        EXPECT_EQ(World::ObjectCount(), 1U);
    }
    EXPECT_TRUE(old);
}

TEST_F(ContentTest, ALevelLoadsOverFramesWithRisingProgressAndSparesWhatIsKept) {
    std::string components;
    for (int index = 0; index < 40; ++index) {
        AddResource(Format("Texts/{0}.txt", index), "text");
        components += Format(R"({0}{{"type": "Quest", "story": {{"asset": "Texts/{1}"}}}})", index ? "," : "", index);
    }
    AddResource("Scenes/Town.level", R"({"name": "Town", "components": [)" + components + "]}");
    AddResource("Scenes/Loading.level", R"({"name": "Spinner"})");
    const Ref<Quest> kept = SceneObject::Create("kept")->Add<Quest>();
    // Must come before the first load, which would otherwise remove the object.
    kept->Owner().KeepAcrossLevels();
    ASSERT_TRUE(Levels::Load("Loading"));

    // An abandoned load must do nothing; had it gone through, levelsSeen would hold one more
    // entry.
    Levels::LoadLater("Loading", LevelMode::Add)->Abandon();
    const auto load = Levels::LoadLater("Town");
    std::vector<float> progress;
    ASSERT_TRUE(RunUntil([&] {
        progress.push_back(load->Progress());
        return load->IsDone();
    }));
    using testing::FloatEq;
    // Assets make up 0.9 of the progress and come 16 a frame here: 16 / 40 * 0.9 = 0.36, then
    // 0.72, then 0.9 for all 40. The level itself brings the 1.
    EXPECT_THAT(progress, ElementsAre(0, FloatEq(0.36F), FloatEq(0.72F), 0.9F, 1));
    EXPECT_TRUE(SceneObject::Find("Town"));
    EXPECT_FALSE(SceneObject::Find("Spinner"));
    EXPECT_THAT(kept->levelsSeen, ElementsAre(1, 2));
}

}  // namespace
}  // namespace orvane::test
