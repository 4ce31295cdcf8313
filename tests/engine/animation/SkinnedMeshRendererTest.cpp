/*
 * Reads a small glTF model with two bones and checks where its vertices go as the bones move.
 * ReadModel fills the binary data into the JSON text and imports it; the fixture then hangs the
 * mesh, the bones and the clip on scene objects. Baking gives the vertices as numbers, while one
 * test draws them through a camera. The last test breaks one piece of the JSON at a time and
 * expects the import to refuse it.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/SkinnedMeshRenderer.h"
#include "engine/content/AssetKind.h"
#include "engine/core/values/Text.h"
#include "support/PixelTest.h"

namespace orvane::test {
namespace {

using namespace engine;

// Made without the sample's writer, so that the two cannot share a mistake. In the file's own space: the vertices
// (1, 0), (3, 0) and (3, 1) hang on "Root", on "Tip", and by 1 : 3 on both. "Tip" stands at (2, 0); in a second it
// moves to (4, 0) and turns from +x to +y.
constexpr std::string_view kArmData =
    "AACAPwAAAAAAAAAAAABAQAAAAAAAAAAAAABAQAAAgD8AAAAAAAAAAAEAAAAAAQAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAA"
    "AIA+AABAPwAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAAAAAAAAAAAAAAAAgD8AAAAAAAAAAAAAAAAAAAAAAACAPwAA"
    "gD8AAAAAAAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAAAAAAIA/AAAAAAAAAMAAAAAAAAAAAAAAgD8AAAAAAACAPwAAAAAAAAAAAAAA"
    "AAAAgD8AAAAAAAAAAPMENT/zBDU/AAAAQAAAAAAAAAAAAACAQAAAAAAAAAAA";

// The accessors lie end to end in the buffer: 36 bytes of positions, 12 of joints, 48 of weights,
// 128 of matrices, 8 of times, 32 of rotations and 24 of translations make the 288. A change to
// one count or type shifts every offset after it.
constexpr std::string_view kArm = R"({"asset": {"version": "2.0"},
    "buffers": [{"byteLength": 288, "uri": "data:application/octet-stream;base64,DATA"}],
    "bufferViews": [{"buffer": 0, "byteLength": 288}],
    "accessors": [{"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "byteOffset": 36, "componentType": 5121, "count": 3, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 48, "componentType": 5126, "count": 3, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 96, "componentType": 5126, "count": 2, "type": "MAT4"},
                  {"bufferView": 0, "byteOffset": 224, "componentType": 5126, "count": 2, "type": "SCALAR"},
                  {"bufferView": 0, "byteOffset": 232, "componentType": 5126, "count": 2, "type": "VEC4"},
                  {"bufferView": 0, "byteOffset": 264, "componentType": 5126, "count": 2, "type": "VEC3"}],
    "nodes": [{"name": "Root", "children": [1]}, {"name": "Tip"}, {"mesh": 0, "skin": 0}],
    "skins": [{"joints": [0, 1], "inverseBindMatrices": 3}],
    "meshes": [{"name": "Arm", "primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}}]}],
    "animations": [{"name": "Bend", "extras": {"events": [{"time": 0.5, "method": "Creak"}]},
        "samplers": [{"input": 4, "output": 5}, {"input": 4, "output": 6, "interpolation": "STEP"}],
        "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}},
                     {"sampler": 1, "target": {"node": 1, "path": "translation"}}]}]})";

Ref<Asset> ReadModel(std::string_view json) {
    struct NoAssets final : AssetSource {
        Ref<Asset> Resolve(std::string_view /*path*/) override { return {}; }
    } none;
    // DATA is filled in last, so a test that replaces text in kArm beforehand cannot hit the
    // encoded bytes by chance.
    return AssetKind::Read({"Arm.gltf", ReplaceAll(json, "DATA", kArmData), none});
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.position.x << ", " << arg.position.y;
    // The distance takes in z too, so a vertex that leaves the plane fails although only x and y
    // are printed.
    return glm::distance(arg.position, Vector3(x, y, 0)) < 1e-4F;
}

class SkinnedMeshRendererTest : public PixelTest {
protected:
    SkinnedMeshRendererTest() {
        // The file has "Tip" at x = 2. The import mirrors x, so at rest the bone belongs at -2;
        // anywhere else the mesh would be bent from the start.
        tip->SetLocalPosition({-2, 0, 0});
        renderer->sharedMesh = model->Part("Arm").As<Mesh>();
        // In the order of the skin's joints, since the vertices name their bones by index.
        renderer->bones = {root, tip};
        player->clip = model->Part("Bend").As<AnimationClip>();
    }

    // Bakes anew on each call, so a moved bone shows at once without running a frame.
    std::vector<Vertex> Baked() const { return renderer->Bake()->Shape().vertices; }

    Ref<Asset> model = ReadModel(kArm);
    Ref<SceneObject> arm = SceneObject::Create("Arm");
    Ref<SceneObject> root = SceneObject::Create("Root", arm.Get());
    Ref<SceneObject> tip = SceneObject::Create("Tip", root.Get());
    Ref<SkinnedMeshRenderer> renderer = arm->Add<SkinnedMeshRenderer>();
    Ref<ClipPlayer> player = arm->Add<ClipPlayer>();
};

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesByWeightInTheObjectsOwnSpace) {
    // The results below do not contain this placement, which shows that baking stays in the
    // object's own space.
    arm->SetPosition({5, 6, 7});
    arm->SetEulerAngles({10, 20, 30});
    EXPECT_THAT(Baked(), ElementsAre(IsAt(-1, 0), IsAt(-3, 0), IsAt(-3, 1)));
    player->Play();
    // A third of the quarter turn is 30 degrees, while the stepped translation has not moved yet:
    // 2 + cos 30 = 2.866 and sin 30 = 0.5, with x mirrored.
    player->Update(1.0F / 3);
    EXPECT_THAT(Baked()[1], IsAt(-2.86603F, 0.5F));
    player->Update(1);
    // The third vertex stays put because both bones now take it to (-3, 1).
    EXPECT_THAT(Baked(), ElementsAre(IsAt(-1, 0), IsAt(-4, 1), IsAt(-3, 1)));
    EXPECT_EQ(player->clip->Events().at(0).method, "Creak");

    tip->SetLocalPosition({-8, 0, 0});
    // The root alone would give x = -3 and the tip -7, so the blend is 0.25 * -3 + 0.75 * -7 = -6.
    // With one bone, only the heavier tip counts.
    EXPECT_THAT(Baked()[2], IsAt(-6, 1));
    renderer->quality = SkinQuality::OneBone;
    EXPECT_THAT(Baked()[2], IsAt(-7, 1));
    tip->DestroyNow();
    // A vertex whose only bone is gone falls back to its place at rest.
    EXPECT_THAT(Baked()[1], IsAt(-3, 0));
}

TEST_F(SkinnedMeshRendererTest, ThePoseIsDrawnEvenWhereTheMeshAtRestIsOutOfSight) {
    AddFlatCamera();
    renderer->SetSharedMaterials({Paint(kRed)});
    renderer->updateWhenOffscreen = true;
    arm->SetLocalScale(Vector3(20));
    RunFrames();
    EXPECT_EQ(CountPixels(IsColor(kRed)), 0);
    // The half turn brings the scaled corners from negative x to (20, 0), (60, 0) and (60, 20). So
    // (55, 5) lies inside, and (25, 15) lies above the slanted edge, which is at y = 2.5 there.
    root->SetLocalEulerAngles({0, 180, 0});
    RunFrames();
    EXPECT_THAT(PixelAt(55, 5), IsColor(kRed));
    EXPECT_THAT(PixelAt(25, 15), IsColor(kBlack));
}

TEST_F(SkinnedMeshRendererTest, ADamagedSkinOrClipIsRefused) {
    // Each case holds the sound text, its damaged form and a part of the expected message.
    // WEIGHTS_0 at accessor 5 has two entries for three vertices; CUBICSPLINE needs three values a
    // key; times read from offset 0 are the first position, 1 and then 0, which falls.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {R"("joints": [0, 1])", R"("joints": [0])", "bone that is not there"},
        {R"("joints": [0, 1])", R"("joints": [0, 1, 1])", "no bind pose"},
        {R"("skin": 0)", R"("skin": 1)", "does not hold"},
        {R"(, "WEIGHTS_0": 2)", "", "WEIGHTS_0"},
        {R"("WEIGHTS_0": 2)", R"("WEIGHTS_0": 5)", "do not match"},
        {R"({"name": "Tip"})", R"({"name": "Tip", "children": [0]})", "circle"},
        {R"("children": [1])", R"("children": [9])", "does not hold"},
        {R"("sampler": 1)", R"("sampler": 2)", "does not hold"},
        {"STEP", "CUBICSPLINE", "do not match"},
        {R"("byteOffset": 224)", R"("byteOffset": 0)", "must rise"},
        {R"("time")", R"("when")", "unknown field"},
    };
    for (const auto& [sound, damaged, problem] : cases) {
        const std::string json = ReplaceAll(kArm, sound, damaged);
        EXPECT_THAT([&] { ReadModel(json); }, ThrowsMessage<ContentError>(HasSubstr(problem))) << damaged;
    }
}

}  // namespace
}  // namespace orvane::test
