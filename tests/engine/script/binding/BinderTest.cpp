/*
 * Binds a small set of C++ types and functions to Lua and checks conversions, overloads,
 * inheritance, error messages, lifetimes and the descriptions kept for tools. The fixture
 * describes everything to the Binder, binds the machine and publishes one Wolf as the global wolf;
 * the tests then run Lua snippets against it. The Probe table passes values through Echo, so each
 * crosses from Lua to C++ and back. The Fixed table binds some of the same functions as template
 * arguments, which must behave exactly as function pointers do.
 */
#include <array>
#include <map>
#include <stdexcept>
#include <tuple>

#include "engine/content/TextAsset.h"
#include "engine/script/binding/Binder.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

// The values have a gap, so 2 lies between the members but is not one of them and must be refused.
enum class Mood { Calm = 1, Angry = 4 };

// Supplies the names and values of the enum. The tag is unused and lets overload resolution pick
// this function by the enum's type.
constexpr auto Members(Mood /*tag*/) {
    return std::to_array<EnumMember<Mood>>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
}

// A plain interface that does not derive from Component, so a Speaker pointer must be traced back
// to the object that implements it.
struct Speaker {
    virtual ~Speaker() = default;
    virtual std::string Speak() const = 0;
};

struct Beast : Component {
    template <class Field>
    static void ListFields(Field& field) {
        // A field may be given as a member pointer or as a getter and setter pair. Legs takes the
        // pair, so a write from Lua goes through the check in SetLegs.
        field("mood", &Beast::mood);
        field("legs", &Beast::Legs, &Beast::SetLegs);
    }

    int Legs() const { return legs; }
    // A negative count throws before the assignment, so legs keeps its old value. The exception
    // must reach Lua as an error that carries its text.
    void SetLegs(int count) { legs = count >= 0 ? count : throw std::invalid_argument("too few legs"); }

    Mood mood = Mood::Calm;
    int legs = 4;
    // May be empty; the bound Call then returns -1 instead of invoking it.
    std::function<int(std::string)> onCalled;
    static inline int population = 3;
};

// The interface comes first, so that the other base lies at an offset.
struct Wolf : Speaker, Beast {
    std::string Speak() const override { return "howl"; }
};

// This class is left out of the bindings, so Lua has to treat its instances as the nearest bound
// base, Wolf.
struct UnboundCub final : Wolf {};

// Bound with Value rather than Class, and usable inside lists, maps and constants.
struct Loot {
    std::string name;
    int count = 0;
};

// Cannot be copied, so Lua and C++ must share one instance through a shared_ptr. The living count
// goes up in the constructor and down in the destructor, which lets a test see when a purse is
// really gone.
struct Purse {
    explicit Purse(int coins) : coins(coins) { ++living; }
    Purse(const Purse&) = delete;
    ~Purse() { --living; }

    int coins;
    static inline int living = 0;
};

// Has no binding, so returning one to Lua must raise an error that names the class.
struct Stranger {};

// Returns its argument unchanged, so binding one instantiation tests the conversion of T in both
// directions.
template <class T>
T Echo(T value) {
    return value;
}

class BinderTest : public ScriptTest {
protected:
    BinderTest() {
        Binder& lua = Binder::Instance();
        lua.Enum<Mood>("Mood");
        // Wolf is described before its bases, so the bases must be resolved later than this line.
        // It also binds its own SetLegs, which is why errors from a wolf name Wolf.SetLegs while
        // those from a plain beast name Beast.SetLegs.
        lua.Class<Wolf, Beast, Speaker>("Wolf").Method<&Beast::SetLegs>("SetLegs");
        lua.Class<Speaker>("Speaker").Method("Speak", &Speaker::Speak);
        // Call has to stay the last member, because the test of the descriptions takes it with
        // members.back().
        lua.Class<Beast>("Beast")
            .Fields()
            .Property("onCalled", &Beast::onCalled)
            .StaticProperty("population", &Beast::population)
            .Constant("kingdom", "animals")
            .Method("SetLegs", &Beast::SetLegs)
            .Method("Call", [](Beast& self, std::string name) { return self.onCalled ? self.onCalled(name) : -1; });
        lua.Value<Loot>("Loot")
            .Constructor<std::string, int>()
            .Property("name", &Loot::name)
            .Property("count", &Loot::count);
        lua.Class<Purse>("Purse").Constructor<int>().Property("coins", &Purse::coins);
        // Int has to stay first here and in Fixed, since the signature comparison reads
        // members.front() of both tables. The overloads of Which put float before int and Beast
        // before Wolf, so taking the first one that fits would give wrong answers.
        lua.Table("Probe")
            .Static("Int", &Echo<int>)
            .Static("Byte", &Echo<std::uint8_t>)
            .Static("Long", &Echo<std::int64_t>)
            .Static("Float", &Echo<float>)
            .Static("Flag", &Echo<bool>)
            .Static("Text", &Echo<std::string>)
            .Static("Maybe", &Echo<std::optional<std::string>>)
            .Static("Mood", &Echo<Mood>)
            .Static("List", &Echo<std::vector<int>>)
            .Static("Map", &Echo<std::map<std::string, std::vector<Loot>>>)
            .Static("Any", &Echo<ScriptValue>)
            .Static("Beast", &Echo<Ref<Beast>>)
            .Static("Speaker", &Echo<Speaker*>)
            .Static("Purse", &Echo<std::shared_ptr<Purse>>)
            .Static("Stranger", [] { return Stranger(); })
            .Static("Several", [] { return std::tuple(1, std::string("two"), true); })
            .Static("Count", [](int, ScriptArguments rest) { return rest.values.size(); })
            .Static("Which", [](float) { return "float"; })
            .Static("Which", [](int) { return "int"; })
            .Static("Which", [](std::string_view) { return "text"; })
            .Static("Which", [](int, std::optional<int>) { return "two"; })
            .Static("Which", [](Beast&) { return "beast"; })
            .Static("Which", [](Wolf&) { return "wolf"; })
            .Constant("ears", 2)
            .Constant("weight", 1.5F)
            .Constant("cry", "howl")
            .Constant("temper", Mood::Angry)
            .Constant("litter", std::vector<int>{3, 5})
            .Constant("hoard", std::map<std::string, Loot>{{"den", {"bone", 2}}})
            .Constant("find", Loot{"bone", 1});
        lua.Table("Fixed")
            .Static<&Echo<int>>("Int")
            .Static<&Echo<std::string>>("Text")
            .Static<&Echo<std::vector<int>>>("List")
            .Static<&Echo<Ref<Beast>>>("Beast");
        // Binding follows all descriptions, and wolf is set last, once its class is known to the
        // machine.
        Machine().Bind();
        SetGlobal("wolf", wolf_);
    }

    // Initialised before the constructor's body runs, so the body can already hand it to Lua.
    Ref<Wolf> wolf_ = SceneObject::Create("Den")->Add<Wolf>();
};

TEST_F(BinderTest, ValuesCrossBothWays) {
    // Fractions are cut off, so 2.9 becomes 2, and numeric strings are accepted as integers. A
    // 64-bit integer too large for a double to hold exactly returns as a string, while 2^53
    // returns as a number. Trailing nils do not count as extra arguments, but a nil among the rest
    // arguments is counted, giving 3. Numeric map keys turn into strings, so 7 is found again as
    // '7'.
    for (const char* truth : {
             "Probe.Int(-2^31) == -2^31 and Probe.Int(2.9) == 2 and Probe.Int('12') == 12",
             "Probe.Long(2^53) == 2^53 and Probe.Long('-9223372036854775807') == '-9223372036854775807'",
             "Probe.Float(0) == 0 and Probe.Float(0.25) == 0.25 and Probe.Float(1e300) == math.huge",
             "Probe.Flag(false) == false and Probe.Int(1, nil, nil) == 1",
             R"(Probe.Text('a\0b') == 'a\0b' and Probe.Text(5) == '5')",
             "Probe.Maybe() == nil and Probe.Maybe('') == ''",
             "Probe.Mood(Mood.Angry) == 4",
             "table.concat(Probe.List({3, 1, 2}), ' ') == '3 1 2' and #Probe.List({}) == 0",
             "Probe.Map({[7] = {Loot('gem', 2)}, bag = {}})['7'][1].name == 'gem'",
             "Probe.Any(Probe) == Probe and Probe.Any(wolf) == wolf",
             "Probe.Any(false) == false and Probe.Any() == nil",
             "select('#', Probe.Several()) == 3 and select(2, Probe.Several()) == 'two'",
             "Probe.Count(1) == 0 and Probe.Count(1, 'a', nil, {}) == 3",
             "Probe.Beast(nil) == nil",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

// The number 2 takes the integer overload, while 2.5 and 2^40 do not fit an int and go to float.
// The string '2' goes to text although it could be converted to a number. Two arguments leave one
// candidate by count alone. A wolf fits both class overloads, and the more derived one wins.
TEST_F(BinderTest, OverloadsGoByCountThenType) {
    SetGlobal("beast", SceneObject::Create("Field")->Add<Beast>());
    EXPECT_THAT(Eval<std::vector<std::string>>("{Probe.Which(2), Probe.Which(2.5), Probe.Which(2^40), Probe.Which('2'),"
                                               " Probe.Which(2, 3), Probe.Which(beast), Probe.Which(wolf)}"),
                ElementsAre("int", "float", "float", "text", "two", "beast", "wolf"));
}

TEST_F(BinderTest, MisuseIsAnErrorThatNamesTheMember) {
    // Each snippet is paired with a part of its message. The numbers sit just past the limits:
    // 2^31 is one above the largest int, and 2^63 one above the largest 64-bit integer, also when
    // written as a string. An inherited member is named after the class that declares it, as in
    // Beast.legs, while an unknown one is named after the object's own class, as in Wolf.wings.
    // The last case shows that a script cannot run the finaliser by hand.
    const std::pair<const char*, const char*> cases[] = {
        {"Probe.Int()", "test:1: Probe.Int: argument 1: expected integer, got nil"},
        {"Probe.Int({})", "expected integer, got table"},
        {"Probe.Int(0/0)", "nan"},
        {"Probe.Int(2^31)", "expected integer, got the number 2147483648"},
        {"Probe.Int(-math.huge)", "expected integer"},
        {"Probe.Int(1, 2)", "Probe.Int: expected (integer), got (the number 1, the number 2)"},
        {"Probe.Byte(-1)", "expected integer"},
        {"Probe.Long(2^63)", "expected integer"},
        {"Probe.Long('9223372036854775808')", "expected integer"},
        {"Probe.Float('x')", "expected number, got string"},
        {"Probe.Flag(1)", "expected boolean"},
        {"Probe.Text(nil)", "expected string, got nil"},
        {"Probe.Mood(2)", "expected Mood"},
        {"Probe.List({1, 'x'})", "expected integer[], got a table with other items"},
        {"Probe.Beast(Purse(1))", "expected Beast?, got Purse"},
        {"Probe.Beast(io.stdout)", "got userdata"},
        {"Probe.Beast(cjson.null)", "got userdata"},
        {"Probe.Beast(newproxy())", "got userdata"},
        {"Probe.Which(true)", "Probe.Which: expected (number) or (integer) or"},
        {"Probe.Stranger()", "Probe.Stranger: the class Stranger is not bound"},
        {"Loot({}, {})", "Loot: argument 1: expected string"},
        {"wolf.Speak()", "Speaker.Speak: self: expected Speaker, got nil"},
        {"wolf:Call()", "Beast.Call: argument 1: expected string"},
        {"wolf.legs = 'many'", "Beast.legs: value: expected integer"},
        {"wolf.legs = -1", "Beast.legs: too few legs"},
        {"wolf.wings = 2", "Wolf.wings: no such property"},
        {"wolf.owner = nil", "Component.owner: cannot be set"},
        {"Beast.kingdom = 'plants'", "Beast.kingdom: cannot be set"},
        {"Beast.population = {}", "Beast.population: value: expected integer"},
        {"getmetatable(wolf).__gc(wolf)", "attempt to call"},
    };
    for (const auto& [source, error] : cases) EXPECT_THAT(ErrorOf(source), HasSubstr(error)) << source;
}

TEST_F(BinderTest, MembersAreInheritedFromEveryBase) {
    // Population is a static of Beast, so writing it through Wolf changes the same variable: 3 + 1
    // = 4. A function that a script adds to Wolf can be called as a method, and there it reaches
    // Speak from one base and owner from the other.
    Run("wolf.mood = Mood.Angry; wolf.legs = wolf.legs - 1; Wolf.population = Beast.population + 1\n"
        "function Wolf.Describe(self) return self:Speak() .. ' in ' .. self.owner.name end");
    EXPECT_EQ(wolf_->mood, Mood::Angry);
    EXPECT_EQ(wolf_->legs, 3);
    EXPECT_EQ(Beast::population, 4);
    EXPECT_EQ(Eval<std::string>("wolf:Describe() .. ' of ' .. Wolf.kingdom"), "howl in Den of animals");
}

TEST_F(BinderTest, AnObjectIsOneValueOfItsMostDerivedBoundClass) {
    // The object is passed as a Component, so its class has to be found from its dynamic type and
    // not from the type of the reference.
    SetGlobal("cub", Ref<Component>(SceneObject::Create("Cub")->Add<UnboundCub>()));
    EXPECT_EQ(Eval<std::string>("tostring(cub) .. ' ' .. cub:Speak()"), "Wolf: Cub howl");
    // The Beast and Speaker parts of a wolf lie at different addresses, yet both must lead to the
    // same Lua value, or table keys and raw comparisons would treat one object as two.
    EXPECT_TRUE(Eval<bool>("rawequal(Probe.Beast(wolf), wolf) and rawequal(Probe.Speaker(wolf), wolf)"));
}

// The old Lua value must not come to stand for the new wolf that reuses its slots. A dead
// reference handed over from C++ turns into nil, whereas the value Lua already holds stays a
// value: IsAlive may be asked of it, and other uses raise an error.
TEST_F(BinderTest, ADestroyedObjectIsAnErrorToUseAndNilWhenReturned) {
    wolf_->Owner().DestroyNow();
    RunFrames();
    SetGlobal("successor", SceneObject::Create("Lair")->Add<Wolf>());  // takes over the freed slots
    SetGlobal("returned", wolf_);

    EXPECT_TRUE(Eval<bool>("returned == nil and successor ~= wolf and successor:IsAlive() and not wolf:IsAlive()"));
    for (const char* use : {"return wolf.legs", "wolf.legs = 1", "wolf:Speak()", "Probe.Beast(wolf)"}) {
        EXPECT_THAT(ErrorOf(use), HasSubstr("got a destroyed Wolf")) << use;
    }
}

TEST_F(BinderTest, WhatAScriptHoldsLivesUntilItIsCollected) {
    // The C++ reference ends with the lambda, so from then on the Lua global alone keeps the
    // asset. The id can be looked up later without holding the asset.
    const ObjectId text = [] {
        const auto asset = MakeAsset<TextAsset>("words");
        SetGlobal("asset", asset);
        return asset.Id();
    }();
    Run("purse = Purse(5); assert(rawequal(Probe.Purse(purse), purse))");
    // This purse is shared with C++ and must survive the collection of its Lua value, so one of
    // the two purses is still living at the end.
    auto kept = Eval<std::shared_ptr<Purse>>("Purse(6)");
    Machine().Collect();
    EXPECT_EQ(Eval<std::string>("asset.text .. purse.coins"), "words5");

    Run("asset, purse = nil");
    Machine().Collect();
    EXPECT_EQ(Object::Find(text), nullptr);
    EXPECT_EQ(Purse::living, 1);
    EXPECT_EQ(kept->coins, 6);
}

// Lua finalises userdata of one cycle in the reverse order of creation, so proxy, created first,
// has its __gc run last. By then purse and loot are finalised while its closure still refers to
// them. Both reads must raise an error, which pcall turns into false.
TEST_F(BinderTest, AFinaliserCannotReachAFreedInstance) {
    Run("local proxy = newproxy(true)\n"
        "local purse, loot = Purse(1), Loot(('x'):rep(100), 1)\n"
        "getmetatable(proxy).__gc = function()\n"
        "    reached = pcall(function() return purse.coins end) or pcall(function() return loot.name end)\n"
        "end");
    Machine().Collect();
    EXPECT_FALSE(Eval<bool>("reached"));
}

TEST_F(BinderTest, ACallbackPropertyHoldsAScriptFunction) {
    // Reading the property back gives the very same Lua function and not a wrapper around it.
    Run("local function measure(name) return #name end; wolf.onCalled = measure; assert(wolf.onCalled == measure)");
    EXPECT_EQ(Eval<int>("wolf:Call('Grey')"), 4);

    // The callback clears its own property and collects garbage while it is running, so the call
    // must keep the function alive until it returns. Its table is no integer, so C++ gets 0 and an
    // error is logged. The next call finds the property empty and gives -1.
    Run("wolf.onCalled = function() wolf.onCalled = nil; collectgarbage(); return {} end");
    EXPECT_EQ(Eval<int>("wolf:Call('Grey')"), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("expected integer, got table")));
    EXPECT_EQ(Eval<int>("wolf:Call('Grey')"), -1);

    Run("wolf.onCalled = function() return 1 end");
    // The std::function outlives the machine. Calling it then gives the default 0 instead of
    // reaching into Lua.
    StopScripts();
    EXPECT_EQ(wolf_->onCalled("Grey"), 0);
}

TEST_F(BinderTest, AFunctionGivenAsATemplateArgumentActsAsItsPointerDoes) {
    SetGlobal("beast", SceneObject::Create("Field")->Add<Beast>());
    // In these templates {0} is the table, {1} the class named in messages and {2} the object;
    // doubled braces yield single ones for Lua tables. The expected errors go through Format as
    // well, so their braces follow the same rule.
    const char* truths[] = {
        "{0}.Int(2.9) == 2 and {0}.Int('12') == 12 and {0}.Int(1, nil, nil) == 1 and {0}.Text(5) == '5'",
        "table.concat({0}.List({{3, 1, 2}}), ' ') == '3 1 2' and {0}.Beast(nil) == nil and {0}.Beast(wolf) == wolf",
        "{2}:SetLegs(2) == nil and {2}.legs == 2",
    };
    const std::pair<const char*, const char*> errors[] = {
        {"{0}.Int()", "test:1: {0}.Int: argument 1: expected integer, got nil"},
        {"{0}.Int(1, 2)", "test:1: {0}.Int: expected (integer), got (the number 1, the number 2)"},
        {"{0}.List({{1, 'x'}})", "test:1: {0}.List: argument 1: expected integer[], got a table with other items"},
        {"{0}.Beast(Purse(1))", "test:1: {0}.Beast: argument 1: expected Beast?, got Purse"},
        {"{2}:SetLegs(-1)", "test:1: {1}.SetLegs: too few legs"},
        {"{2}:SetLegs('x')", "test:1: {1}.SetLegs: argument 1: expected integer, got string"},
        {"{2}.SetLegs(nil, 2)", "test:1: {1}.SetLegs: self: expected {1}, got nil"},
        {"{2}:SetLegs(2, 3)", "test:1: {1}.SetLegs: expected ({1}, integer), got ("},
    };
    // The pointer's side, and the template argument's; the latter's method is a base's, at an offset in `Wolf`.
    for (const auto& [table, type, object] :
         {std::tuple("Probe", "Beast", "beast"), std::tuple("Fixed", "Wolf", "wolf")}) {
        for (const char* truth : truths) {
            EXPECT_TRUE(Eval<bool>(Format(truth, table, type, object))) << truth << " in " << table;
        }
        for (const auto& [source, error] : errors) {
            EXPECT_THAT(ErrorOf(Format(source, table, type, object)), HasSubstr(Format(error, table, type, object)))
                << source << " in " << table;
        }
    }
    // Looks at the first member of a table, which is Int in both. The signature is held by
    // pointer, so equality means that both bindings share one description.
    const auto signatureOf = [](std::string_view table) {
        return Binder::Instance().Find(table)->members.front().overloads.at(0).signature;
    };
    EXPECT_EQ(signatureOf("Fixed"), signatureOf("Probe"));  // so tools describe both alike

    // The method bound as a template argument must also check that its object is alive, and not
    // just its type.
    wolf_->Owner().DestroyNow();
    RunFrames();
    EXPECT_THAT(ErrorOf("wolf:SetLegs(1)"), HasSubstr("Wolf.SetLegs: self: expected Wolf, got a destroyed Wolf"));
}

TEST_F(BinderTest, MembersAreDescribedForTools) {
    // Call was bound from a lambda, and its object counts as a parameter, which makes two: Beast
    // and string.
    const BoundMember& call = Binder::Instance().Find("Beast")->members.back();
    const Signature& signature = *call.overloads.at(0).signature;
    ASSERT_EQ(signature.parameterCount, 2);
    EXPECT_EQ(Format("{0}({1}, {2}): {3}", call.name, signature.parameters[0].name(), signature.parameters[1].name(),
                     signature.result()),
              "Call(Beast, string): integer");
    // The name Beast is taken by another type, so binding Stranger under it is refused.
    EXPECT_THROW(Binder::Instance().Class<Stranger>("Beast"), std::logic_error);

    std::map<std::string, std::string> constants;
    // The other kinds of member are skipped, and the type names are compared as a whole map, so an
    // extra or missing constant fails too. A float reads as number, and containers spell out their
    // item types.
    for (const BoundMember& member : Binder::Instance().Find("Probe")->members) {
        if (member.kind == BoundMember::Kind::Constant) constants[member.name] = member.valueType();
    }
    EXPECT_EQ(constants, (std::map<std::string, std::string>{{"ears", "integer"},
                                                             {"weight", "number"},
                                                             {"cry", "string"},
                                                             {"temper", "Mood"},
                                                             {"litter", "integer[]"},
                                                             {"hoard", "table<string, Loot>"},
                                                             {"find", "Loot"}}));
}

}  // namespace
}  // namespace orvane::test
