/*
 * Uses objects, vectors, byte buffers and preferences from Lua and compares the results in script
 * or on the native side. A test runs a chunk that sets globals and then evaluates expressions on
 * them, so later chunks rely on earlier ones and their order matters. Misuse is expected to come
 * back as a script error, whose text is checked.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/frame/Application.h"
#include "engine/script/modules/ByteBuffer.h"
#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using namespace engine;

using CoreBindingsTest = ScriptTest;

// Registered by the test itself, so that a component type from outside the engine is found by its
// name.
struct Lantern final : Component {};

TEST_F(CoreBindingsTest, ScriptsBuildFindAndDestroyObjects) {
    ComponentType::Register<Lantern>();
    // A yaw of 90 degrees turns forward into right, so the leaf's local (0, 0, 3) becomes (3, 0,
    // 0), and with the root at (1, 0, 2) it ends at (4, 0, 2).
    Run("root = SceneObject('Root'); root.position = Vector3(1, 0, 2); root.eulerAngles = Vector3(0, 90, 0)\n"
        "leaf = SceneObject('Leaf'); leaf:SetParent(root, false); leaf.localPosition = Vector3.forward * 3\n"
        "lantern = leaf:AddComponent('Lantern')");
    for (const char* truth : {
             "SceneObject.Find('Root/Leaf') == leaf and SceneObject.Find('Branch') == nil",
             "leaf.parent == root and root.children[1] == leaf and leaf.path == 'Root/Leaf'",
             "leaf.position:Distance(Vector3(4, 0, 2)) < 1e-5",
             "root:GetComponentInChildren('Lantern') == lantern and leaf:GetComponent('Component') == lantern",
             "root:GetComponent('Lantern') == nil and lantern.owner == leaf",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
    EXPECT_THAT(ErrorOf("root:AddComponent('Torch')"), HasSubstr("there is no component type 'Torch'"));
    // The leaf is already a child of the root, so this would close a circle.
    EXPECT_THAT(ErrorOf("root.parent = leaf"), HasSubstr("SceneObject.parent: "));

    // Destroy is deferred: the component is still alive later in the same expression and gone
    // after the frame.
    EXPECT_TRUE(Eval<bool>("root:Destroy() or lantern:IsAlive()"));
    RunFrames();
    // IsAlive answers false for nil and for a plain number, where an error might be expected.
    EXPECT_FALSE(Eval<bool>("lantern:IsAlive() or Object.IsAlive(nil) or Object.IsAlive(5)"));

    Run("App.Quit(3)");
    EXPECT_EQ(Application::QuitStatus(), 3);
}

TEST_F(CoreBindingsTest, VectorsAreValues) {
    // Changing `zero` must leave Vector3.zero alone. The missing z of `v` is 0 until it is set,
    // and (1, 2, 2) has length 3.
    Run("local zero = Vector3.zero; zero.x = 1; v = Vector3(1, 2); v.z = 2");
    // The sum -v + 2v - v/2 leaves v/2, which is (0.5, 1, 1). The bounds take a centre and a full
    // size: 2 + 2/2 = 3 for max.y.
    for (const char* truth : {
             "Vector3.zero.x == 0 and v.length == 3",
             "-v + 2 * v - v / 2 == Vector3(0.5, 1, 1) and v ~= Vector3.one and Vector2() ~= Vector3()",
             "(Quaternion.FromEuler(0, 90, 0) * Vector3.forward):Distance(Vector3.right) < 1e-5",
             "Quaternion(1, 2, 3, 4).w == 4 and Color(1, 1, 1) == Color.white",
             "Rect(0, 0, 2, 2):Contains(Vector2(1, 1)) and Bounds(v, Vector3.one * 2).max.y == 3",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

TEST_F(CoreBindingsTest, AByteBufferReadsWhatWasWrittenUntilItIsClosed) {
    Run(R"(buffer = ByteBuffer('\1'); buffer:WriteShort(-2); buffer:WriteInt(0x01020304); buffer:WriteBytes('hi'))");
    // Numbers are stored with the lowest byte first: -2 becomes FE FF and 0x01020304 becomes 04 03
    // 02 01.
    EXPECT_EQ(Eval<std::shared_ptr<ByteBuffer>>("buffer")->ToBytes(), "\x01\xFE\xFF\x04\x03\x02\x01hi");
    EXPECT_TRUE(Eval<bool>("buffer:ReadByte() == 1 and buffer:ReadShort() == -2 and buffer:ReadInt() == 0x01020304"));
    // Seven of the nine bytes have been read. The refused read must not move the position, since
    // the next line still gets both remaining bytes.
    EXPECT_THAT(ErrorOf("buffer:ReadInt()"), HasSubstr("ByteBuffer.ReadInt: 4 bytes wanted, 2 left"));
    EXPECT_EQ(Eval<std::string>("buffer:ReadBytes(buffer.remaining)"), "hi");
    // Closing twice is allowed, so the error comes from ToBytes.
    EXPECT_THAT(ErrorOf("buffer:Close(); buffer:Close(); buffer:ToBytes()"), HasSubstr("the buffer is closed"));
}

TEST_F(CoreBindingsTest, ScriptsShareThePreferenceStoreWithTheFrameworkUnprefixed) {
    Preferences::SetInt("level", 3);
    // GamePrefs puts an underscore before its keys, so its "_level" is a separate entry and
    // survives the deletion of "level".
    Run(R"(
        assert(Preferences.GetInt("level") == 3 and Preferences.GetInt("gold", 7) == 7 and Preferences.GetString("x") == "")
        Preferences.SetFloat("volume", 0.5) Preferences.SetString("name", "Lan") GamePrefs.SetInt("level", 9)
        assert(Preferences.Has("_level") and not Preferences.Has("gold"))
        Preferences.Delete("level")
        assert(Preferences.Save())
    )");
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.5F);
    EXPECT_EQ(Preferences::GetString("name"), "Lan");
    // The pattern includes the opening quote, so the "_level" entry does not match the search for
    // "level".
    EXPECT_THAT(ReadFile(DataFolder() / "prefs.json"),
                AllOf(HasSubstr(R"("name")"), HasSubstr("_level"), Not(HasSubstr(R"("level")"))));

    Run("Preferences.DeleteAll()");
    EXPECT_FALSE(Preferences::Has("_level") || Preferences::Has("volume"));
}

}  // namespace
}  // namespace orvane::test
