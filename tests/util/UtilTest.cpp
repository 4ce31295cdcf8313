/*
 * Runs the utility functions mostly from Lua, as scripts call them, and compares the printed
 * results. Run prepares globals that later expressions of the same test read through Expect.
 * Failing calls are checked by the error line they log or the error they raise, and some effects
 * on files and scene objects are read back from C++.
 */
#include <cstdlib>
#include <ctime>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/ScriptTest.h"
#include "util/Util.h"

namespace orvane::test {
namespace {

using engine::SceneObject;

class UtilTest : public ScriptTest {
protected:
    using Cases = std::initializer_list<std::pair<const char*, const char*>>;

    /// Each Lua expression must print as its text.
    static void Expect(Cases cases) {
        for (const auto& [expression, text] : cases) {
            EXPECT_EQ(Eval<std::string>(engine::Format("tostring({0})", expression)), text) << expression;
        }
    }
};

TEST_F(UtilTest, NumbersRoundToEvenAndOnlyUtilReadsHexadecimal) {
    // Ties go to the even neighbour: 2.5 gives 2, -3.5 gives -4, and floats kept to two decimals
    // turn 0.125 into 0.12. Util.Long reads even the number 10 as hexadecimal, giving 16.
    // 9007199254740993 is 2^53 + 1, which a double can't hold, so its text must be read as an
    // integer.
    Expect({{"Util.Int(2.5)", "2"},
            {"Util.Int(-3.5)", "-4"},
            {"Util.Int(' 12 ')", "12"},
            {"Util.Int(nil) + MathUtil.Int(true)", "1"},
            {"MathUtil.Float(0.125) == MathUtil.Float('0.12')", "true"},
            {"Util.Float(0.375) == Util.Float(0.38)", "true"},
            {"Util.Long('ff')", "255"},
            {"Util.Long(10)", "16"},
            {"Util.Long('FFFFFFFFFFFFFFFF')", "-1"},
            {"MathUtil.Long('9007199254740993')", "9007199254740993"},
            {"MathUtil.Long(10.5)", "10"},
            {"Util.Random(4, 5)", "4"},
            {"Util.Random(4.25, 4.25)", "4.25"}});
}

TEST_F(UtilTest, WhatCannotBeReadAnswersNothingWithOneErrorLine) {
    for (const char* call :
         {"Util.Int('1.5')", "Util.Int(2^31)", "Util.Int(0/0)", "Util.Float('x')", "Util.Float(1e39)", "Util.Long('')",
          "Util.Long('-1')", "Util.Long(('f'):rep(17))", "MathUtil.Long(2^63)", "Util.Decode('?')",
          "TimeUtil.GetTimeForStr('2023-02-29', 'yyyy-MM-dd')", "TimeUtil.GetStrForTime('1e99', 'yyyy')",
          "Util.AddComponent(SceneObject(), 'A', 'B')"}) {
        // In Lua 0 counts as true, so "or 0" replaces just a nil or false answer. TakeErrors
        // empties the log, so the one line belongs to this call.
        EXPECT_EQ(Eval<int>(engine::Format("{0} or 0", call)), 0) << call;
        EXPECT_EQ(TakeErrors().size(), 1U) << call;
    }
    EXPECT_THAT(ErrorOf("Util.md5file('/no/such/file')"), HasSubstr("md5file() fail, error:"));
}

TEST_F(UtilTest, TextsAreTestedCodedAndHashed) {
    // IsNumber accepts an empty text and IsNumeric doesn't, though IsNumeric takes digits of other
    // scripts, Roman numerals and fractions. Uid answers what follows the last underscore, or the
    // whole text without one. Md5Sum hashes ệ as a question mark and answers in capitals.
    Expect({{"Util.IsNumber('') and Util.IsNumber('007') and not Util.IsNumber('-1')", "true"},
            {"Util.IsNumeric('٣Ⅷ½9')", "true"},
            {"Util.IsNumeric('') or Util.IsNumeric(nil) or MathUtil.IsNumeric('1.5')", "false"},
            {"Util.Uid('a_b_17') .. Util.Uid('x')", "17x"},
            {"Util.Encode('Việt')", "Vmnhu4d0"},
            {"Util.Decode('Vmnhu4d0')", "Việt"},
            {"Util.md5('abc')", "900150983cd24fb0d6963f7d28e17f72"},
            {"Util.Md5Sum('Việt') == Util.HashToMD5Hex('Vi?t'):upper()", "true"}});
}

TEST_F(UtilTest, ClockTextsTruncateAndOnlyTimeUtilCountsLocalTime) {
    // POSIX zone offsets count westwards, so ICT-7 is seven hours ahead of UTC. tzset makes the C
    // library read the changed variable.
    setenv("TZ", "ICT-7", 1);
    tzset();
    // SecondToHour and SecondToMinuteInt take milliseconds: 7199999 gives 1 hour and 119 minutes,
    // both cut off. -65 seconds is cut towards zero, so both parts carry the sign. The two clocks
    // are read one after the other, hence the rounding to whole hours.
    Expect({{"TimeUtil.SecondToMinute(59)", "0:59"},
            {"TimeUtil.SecondToMinute(3600)", "60:00"},
            {"TimeUtil.SecondToMinute(-65)", "-1:-05"},
            {"TimeUtil.SecondToHourString(3725)", "1:02"},
            {"TimeUtil.SecondToHourMinSecString(3725)", "01:02:05"},
            {"TimeUtil.MsToHourString(3599999)", "0:59"},
            {"TimeUtil.SecondToHour(7199999) .. ' ' .. TimeUtil.SecondToMinuteInt(7199999)", "1 119"},
            {"TimeUtil.GetStrForTime('0', 'yyyy HH')", "1970 00"},
            {"TimeUtil.GetTimeForStr('1970-01-02 00:01', 'yyyy-MM-dd HH:mm')", "86460"},
            {"math.floor((TimeUtil.GetTime() - Util.GetTime() / 1000) / 3600 + 0.5)", "7"},
            {"Util.GetCurrTime():gsub('%d', '0'), nil", "00:00:00.000"},
            {"TimeUtil.beginDateTime:Text('yyyy-MM-dd HH:mm:ss') .. ' ' .. TimeUtil.beginDateTime.seconds",
             "1970-01-01 00:00:00 0"},
            {"TimeUtil.beginDateTime == TimeManager.instance:GetDateTime(-7 * 3600000)", "true"}});
}

TEST_F(UtilTest, PreferencesArePrefixedAndSavedAtOnce) {
    Run("Util.SetString('name', 'old') Util.SetString('name', 'new') Util.SetInt('level', 3) Util.RemoveData('level')");
    // The file is read straight after the calls, with no frame run, so a save that was put off
    // would fail here.
    EXPECT_THAT(engine::ReadFile(DataFolder() / "prefs.json"),
                AllOf(HasSubstr("OVN__name"), HasSubstr("OVN__level"), Not(HasSubstr("old"))));
    Expect({{"Util.GetString('name') .. Util.GetInt('level', 9) .. Util.GetFloat('level')", "new90"}});
}

TEST_F(UtilTest, ScriptFilesAreSearchedInTheOrderOfTheirFolders) {
    engine::ReplaceFile(Scratch() / "b/x.lua", "");
    SetGlobal("root", Scratch() / "");
    // A folder added twice keeps its first place. Otherwise y.lua, which exists nowhere and gets
    // the last folder, would give a/y.lua instead of c/y.lua.
    Run("function Search(name) return Util.SearchLuaPath(name):sub(#root + 1) end  unlisted = "
        "Util.SearchLuaPath('x.lua')"
        " for _, folder in ipairs{'a', 'b/', 'c', 'a'} do Util.AddLuaPath(root .. folder) end");
    Expect({{"unlisted", "x.lua"}, {"Search('x.lua')", "b/x.lua"}, {"Search('y.lua')", "c/y.lua"}});
    Run("Util.RemoveLuaPath(root .. 'b/')");
    Expect({{"Search('x.lua')", "c/x.lua"}});
    EXPECT_EQ(Util::LuaPath("UI.Bag.LUA"), App() / "Resources/UI/Bag.lua");
}

TEST_F(UtilTest, CallMethodPassesTheArgumentsAsOneArray) {
    Run(R"(Panel = {Open = function(args, more) seen = table.concat(args, '+') .. tostring(more) end}
           function Call(...) Util.CallMethod('Panel(Clone)', 'Open', ...) return seen end)");
    // A lone table is handed over as the array, loose arguments are gathered into one, and no
    // arguments give an empty table, on which concat still works.
    Expect({{"Call({1, 'b'})", "1+bnil"}, {"Call(2, 'c')", "2+cnil"}, {"Call()", "nil"}});
}

TEST_F(UtilTest, NodesAreFoundByPathAndDepthFirst) {
    Run(R"(a = SceneObject('A') b = SceneObject('B', a) c = SceneObject('C', b) d = SceneObject('D', a)
           SceneObject('Leaf', c) SceneObject('Leaf', d)
           old, onB, onC = c:AddComponent('Delay'), b:AddComponent('Delay'), Util.Add(c, 'Delay'))");
    // Util.Add destroyed the component c already had, so Get finds the new one. FindChild goes
    // down B before D and meets A/B/C/Leaf first. Distance ignores height: 3 and 4 across give 5.
    Expect({{"Util.Child(a, 'B/C') == c and Util.Peer(onB, 'D') == d", "true"},
            {"Util.Child(nil, 'B') or Util.Peer(a, 'B') or Util.Get(a, 'D', 'Delay')", "nil"},
            {"Util.GetNodePath(c, a) .. ' ' .. Util.GetNodePath(c)", "B/C/ A/B/C/"},
            {"Util.Get(a, 'B/C', 'Delay') == onC and not Object.IsAlive(old)", "true"},
            {"Util.FindForSubName({onB, onC}, '') == onC and Util.FindForSubName({onB, onC}, 'B') == onB", "true"},
            {"GameUtility.FindChild(a, 'Leaf').path", "A/B/C/Leaf"},
            {"GameUtility.FindChild(a, 'C', 'Delay') == onC", "true"},
            {"GameUtility.Distance(Vector3(0, 5, 0), Vector3(3, 0, 4))", "5"}});
    Run("Util.ClearChild(a)");
    RunFrames();
    Expect({{"a.childCount", "0"}});
}

TEST_F(UtilTest, SettersReachAnObjectThroughAnyOfItsComponents) {
    Run(R"(parent = SceneObject('Parent') child = SceneObject('Child') leaf = SceneObject('Leaf', child)
           parent.layer = 5 child.localScale = Vector3(2, 2, 2) child.position = Vector3(9, 9, 9)
           part = child:AddComponent('Delay')
           Util.SetPos(parent, 10, 0, 0) Util.SetRotation(parent, 0, 90, 0)
           GameUtility.AddChildToTarget(parent, child)
           Util.SetLocalPos(part, Vector3(0, 1, 0)) Util.SetTrsTranslate(child, 0, 0, 2) Util.SetComActive(part, false)
           Util.SetPos(nil, 1, 2, 3) Util.RecursiveSetLayer(nil, 1) Util.RecursiveSetLayer(child, nil))");
    const auto child = Eval<engine::Ref<SceneObject>>("child");
    // The parent's 90 degree turn maps local z to world x, so the child's local (0, 1, 2) lands at
    // 10 + 2 = 12 across and 1 up. The tolerance absorbs the rounding of the rotation.
    EXPECT_LT(glm::distance(child->Position(), engine::Vector3(12, 1, 0)), 1e-4F);
    // Joining the parent gave the leaf layer 5 and set the child's scale back to 1; the nil layer
    // changed nothing.
    Expect({{"leaf.layer .. child.localScale.x .. tostring(child.activeSelf)", "51false"}});
}

TEST_F(UtilTest, AnAreaIsSetOnOwnMaterialsOnly) {
    const auto shared = engine::MakeAsset<engine::Material>(engine::Shader::BuiltIn("Unlit"));
    const auto root = SceneObject::Create("Root");
    const auto renderer = SceneObject::Create("Mesh", root.Get())->Add<engine::MeshRenderer>();
    renderer->SetSharedMaterial(shared.Get());
    Run("Util.SetAreaMeshRenderer(SceneObject.Find('Root'), 1, 2, 3, 4)");
    // The renderer now has a material of its own, since writing to the shared one would change its
    // other users too.
    EXPECT_EQ(renderer->SharedMaterial()->GetVector("_Area"), engine::Vector4(1, 2, 3, 4));
    EXPECT_EQ(shared->GetVector("_Area"), engine::Vector4());
}

TEST_F(UtilTest, OnlyATemplateLoadsAsAPrefab) {
    AddResource("GUI/Bag.template", R"({"name": "Bag"})");
    AddResource("GUI/Note.txt", "text");
    Expect({{"Util.LoadPrefab('GUI/Bag').name", "Bag"},
            {"Util.LoadPrefab('GUI/Note') or Util.LoadAsset(nil, 'x')", "nil"}});
}

TEST_F(UtilTest, DataFilesAreReplacedAndMayBeEnciphered) {
    // The second text is shorter than the first, so leftover bytes would show if the file were
    // written over in place.
    Run(R"(assert(OSUtil.WriteDataFile('save/a', 'a long first text', false) and OSUtil.WriteDataFile('save/a', 'Việt', true))
           assert(OSUtil.WriteCachFile('a', 'plain!', false)))");
    EXPECT_EQ(engine::ReadFile(DataFolder() / "tmp/a"), "plain!");
    Expect({{"OSUtil.ReadDataFile('save/a', true)", "Việt"},
            {"OSUtil.ReadDataFile('save/a', false) == EncryptUtil.Encrypt('Việt', OSUtil.EncryptKey)", "true"},
            {"(pcall(OSUtil.ReadCachFile, 'a', true))", "false"},
            {"OSUtil.DelCachFile('a') or OSUtil.ReadCachFile('a', true)", "nil"}});
}

TEST_F(UtilTest, ReachabilityFollowsTheDevice) {
    engine::Settings::Set("phoneNetwork", "mobile");
    Expect({{"Util.NetAvailable and OSUtil.NetAvailable and not Util.IsWifi and not OSUtil.IsWifi", "true"}});
}

}  // namespace
}  // namespace orvane::test
