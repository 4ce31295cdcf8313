/*
 * Loads keyed holders and dictionaries from JSON and asks them for values by key. The template is
 * cloned before it is asked, and a dictionary moves its entries between two stored lists and a map
 * in its load and store hooks.
 */
#include "support/EngineTest.h"
#include "util/Util.h"
#include "util/holders/HBehaviour.h"
#include "util/holders/HReference.h"
#include "util/holders/SerializableDictionary.h"

namespace orvane::test {
namespace {

using namespace engine;

using HoldersTest = EngineTest;

TEST_F(HoldersTest, AnInstanceAnswersWhatItsTemplateHolds) {
    AddResource("Chest.template", R"({"name": "Chest", "components": [
        {"type": "HReference", "components": [{"key": "lid", "value": "Lid"}], "strings": [{"key": "empty"}]}],
        "children": [{"name": "Lid", "components": [{"type": "HBehaviour",
            "ints": [{"key": "gold", "value": 5}, {"key": "gold", "value": 6}],
            "floatss": [{"key": "odds", "value": [0.5, 2]}]}]}]})");
    const Ref<SceneObject> chest = Util::LoadPrefab("Chest")->Clone();
    const HReference& references = *chest->Get<HReference>();
    HBehaviour* lid = references.GetComponentByKey<HBehaviour>("lid");

    // The name Lid must lead to the clone's own child, not to the template's.
    ASSERT_EQ(lid, chest->GetInChildren<HBehaviour>());
    EXPECT_EQ(references.GetStringByKey("empty"), "");
    EXPECT_EQ(references.GetStringByKey("absent"), std::nullopt);
    EXPECT_EQ(lid->GetInt("gold"), 5);
    EXPECT_THAT(lid->GetFloats("odds"), ElementsAre(0.5F, 2));

    EXPECT_EQ(lid->GetColor("late"), kWhite);
    // The first GetColor has settled the lookup, so an entry added afterwards isn't found and
    // white stays the answer.
    lid->colors.push_back({"late", kBlack});
    EXPECT_EQ(lid->GetColor("late"), kWhite);
}

TEST_F(HoldersTest, ADictionaryLoadsAsFarAsItsShorterList) {
    using Dictionary = SerializableDictionary<std::string, int>;
    auto loaded = Data::Parse(R"({"keys": ["a", "a", "b"], "values": [1, 2]})", "test").As<Dictionary>();
    // The pairs are a=1 and a=2, of which the later wins; b has no value and is dropped.
    EXPECT_THAT(loaded, ElementsAre(testing::Pair("a", 2)));
    loaded.BeforeStore();
    EXPECT_THAT(loaded.keys, ElementsAre("a"));

    Dictionary copied(Dictionary::Map{{"c", 3}});
    // Construction from a map fills just the lists, so the dictionary looks empty until AfterLoad.
    EXPECT_THAT(copied, IsEmpty());
    copied.AfterLoad();
    EXPECT_EQ(copied.at("c"), 3);
}

}  // namespace
}  // namespace orvane::test
