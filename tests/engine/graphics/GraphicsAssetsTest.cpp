/*
 * Checks how pictures, models, shaders, materials and textures are loaded, pooled and drawn. The
 * first tests need no picture: they load broken resources and count what the render texture pool
 * keeps alive. The others draw into a small view through a flat camera and compare single pixels,
 * with y counted from the bottom. Resources are added as text or bytes under a file name and then
 * loaded or referred to without the suffix.
 */
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/core/Files.h"
#include "engine/core/values/Text.h"
#include "engine/graphics/Statistics.h"
#include "engine/graphics/display/Display.h"
#include "engine/graphics/model/Model.h"
#include "support/PixelTest.h"
#include "support/SampleAssets.h"

namespace orvane::test {
namespace {

using namespace engine;

/// One triangle, anticlockwise from +z: (0, 0, 0), (1, 0, 0) and (0, 1, 0).
constexpr std::string_view kTriangle = R"({"asset": {"version": "2.0"},
    "buffers": [{"byteLength": 36,
                 "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                  {"bufferView": 0, "componentType": 5125, "count": 6, "type": "SCALAR"}],
    "meshes": [{"name": "Sail", "primitives": [{"attributes": {"POSITION": 0}}]}]})";

/// Red below, green above.
Image TwoRows() {
    Image image(1, 2, Pixel::From(kRed));
    // Row 0 is the bottom one, so this is the upper pixel.
    image.At(0, 1) = Pixel::From(kGreen);
    return image;
}

using GraphicsAssets = EngineTest;

TEST_F(GraphicsAssets, ADamagedFileGivesOneErrorThatNamesIt) {
    const std::string png = TwoRows().EncodePng();
    std::string huge = png;
    // A PNG keeps its width in bytes 16 to 19, highest first, so a 1 in byte 17 adds 65536 to the
    // width of 1. The header's checksum no longer fits either, yet the error must name the size.
    huge[17] = 1;  // a width of 65537
    const std::string glb = ReadFile(SampleContentFolder() / "Scenery/Props.glb");
    // Each case breaks one thing. In Long.gltf the count times 12 bytes is 2^64 + 8, which wraps
    // to 8 in 64 bits and would seem to fit the buffer of 36. Stray.gltf reads the corner
    // positions as indices, where the float 1 becomes 1065353216, far beyond three corners. The
    // misspelt names in the Typo files must be reported, not ignored.
    const struct {
        std::string name;
        std::string bytes;
        // A part of the message that tells this fault from the others.
        std::string problem;
    } cases[] = {
        {"Cut.png", png.substr(0, png.size() - 20), "damaged picture"},
        {"Huge.png", huge, "65537"},
        {"Empty.jpg", "", "not a PNG or JPEG"},
        {"Half.glb", glb.substr(0, glb.size() / 2), "damaged model"},
        {"Long.gltf", ReplaceAll(kTriangle, R"("count": 3)", R"("count": 1537228672809129302)"), "beyond its buffer"},
        {"Stray.gltf", ReplaceAll(kTriangle, R"("POSITION": 0})", R"("POSITION": 0}, "indices": 1)"), "not there"},
        {"Lost.gltf", ReplaceAll(kTriangle, R"("POSITION": 0)", R"("POSITION": 9)"), "damaged model"},
        {"Nosy.gltf", R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 1, "uri": "/dev/zero"}]})",
         "damaged"},
        {"Headless.shader", "vec4 Shade() {}", "---"},
        {"Typo.shader", "{\"name\": \"T\", \"passes\": [{\"fragment\": \"F\", \"blnd\": 1}]}\n---", "blnd"},
        {"Typo2.material", R"({"shader": "Unlit", "properties": {"_Colour": [1, 1, 1, 1]}})", "_Colour"},
        {"Noise.ogv", "OggS and nothing else", "Theora"},
    };
    for (const auto& file : cases) AddResource(file.name, file.bytes);
    for (const auto& [name, bytes, problem] : cases) {
        EXPECT_FALSE(Resources::Load(AssetPathOf(name))) << name;
        // ElementsAre with one matcher allows exactly one error per file, and taking it clears the
        // list for the next.
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(name), HasSubstr(problem))));
    }
    // Loading and refusing files must work without a window.
    EXPECT_FALSE(Display::IsOpen());
}

TEST_F(GraphicsAssets, ThePoolReusesWhatWasHandedBackAndFreesWhatLiesIdle) {
    Ref<RenderTexture> texture = RenderTexture::Borrow({8, 8});
    const ObjectId first = texture.Id();
    RenderTexture::HandBack(texture);
    // Handing back twice must not put the texture into the pool twice, or the two borrowers below
    // would share it. One that was never borrowed, as on the next line, must not enter the pool at
    // all.
    RenderTexture::HandBack(texture);
    RenderTexture::HandBack(MakeAsset<RenderTexture>(TargetFormat{8, 8}));
    // The format differs, so the waiting texture does not match and stays in the pool.
    EXPECT_NE(RenderTexture::Borrow({8, 8, 16}).Id(), first);

    texture = RenderTexture::Borrow({8, 8});
    EXPECT_EQ(texture.Id(), first);
    EXPECT_NE(RenderTexture::Borrow({8, 8}).Id(), first);

    // The exchange clears the handle, so the test keeps no hold on the texture while it lies idle.
    RenderTexture::HandBack(std::exchange(texture, nullptr));
    EXPECT_EQ(GraphicsCounts::Live().textures, 1);
    RunFrames(100);
    EXPECT_EQ(GraphicsCounts::Live().textures, 0);
}

class GraphicsAssetPixels : public PixelTest {
protected:
    Ref<Camera> camera_ = AddFlatCamera();
};

TEST_F(GraphicsAssetPixels, ATemplateDrawsItsModelWithItsMaterialAndPicture) {
    AddResource("Sail.gltf", kTriangle);
    // Yellow times the material's #00FFFF leaves green alone, so the expected colour needs both
    // the picture and the tint.
    AddResource("Rows.jpg", Image(8, 8, Pixel::From({1, 1, 0, 1})).EncodeJpeg(95));
    AddResource("Cloth.material",
                R"({"shader": "Unlit", "properties": {"_MainTex": {"asset": "Rows"}, "_Color": "#00FFFF"}})");
    // Turned to face the camera, a model has the left and right that it has in its own file.
    AddResource("Boat.template", R"({"name": "Boat", "rotation": [0, 180, 0], "scale": [64, 64, 1], "components": [
        {"type": "MeshHolder", "mesh": {"asset": "Sail"}},
        {"type": "MeshRenderer", "sharedMaterials": [{"asset": "Cloth"}]}]})");
    Template::RootOf(Resources::Load("Boat"))->Clone();
    // The mesh, material and picture are now in use through the clone alone, and must survive
    // this.
    Resources::UnloadUnused();
    RunFrames();

    // Scaled by 64, the triangle covers the points where x + y is below 64: 8 + 48 = 56 lies
    // inside, 48 + 48 = 96 outside.
    EXPECT_THAT(PixelAt(8, 48), IsColor(kGreen));
    EXPECT_THAT(PixelAt(48, 48), IsColor(kBlack));
}

TEST_F(GraphicsAssetPixels, ATextureIsUprightTilesAndUploadsOnlyWhenChanged) {
    const Ref<Texture> texture = MakeAsset<Texture>(Image::Decode(TwoRows().EncodePng()));
    // Without blending, the border between the two rows is sharp and pixels 31 and 32 have pure
    // colours.
    texture->filter = TextureFilter::Nearest;
    const Ref<Material> material = AddQuad({0, 0, 64, 64}, 0, Paint(kWhite))->SharedMaterial();
    material->SetMainTexture(texture.Get());
    RunFrames();
    EXPECT_THAT(PixelAt(0, 31), IsColor(kRed));
    EXPECT_THAT(PixelAt(0, 32), IsColor(kGreen));

    const DeviceWork before = DeviceWork::Total();
    texture->wrap = TextureWrap::Repeat;
    material->SetTextureScale("_MainTex", {1, 2});
    material->SetTextureOffset("_MainTex", {0, 0.5F});
    RunFrames();
    // Pixel 8 reads at 8.5 / 64 * 2 + 0.5 = 0.77, in the upper row. Pixel 24 reads at 1.27, which
    // Repeat wraps to 0.27, in the lower one.
    EXPECT_THAT(PixelAt(0, 8), IsColor(kGreen));
    EXPECT_THAT(PixelAt(0, 24), IsColor(kRed));
    // Wrapping, scale and offset leave the pixels and the mesh as they are, so nothing may be sent
    // again.
    EXPECT_EQ(DeviceWork::Total().textureUploads, before.textureUploads);
    EXPECT_EQ(DeviceWork::Total().meshUploads, before.meshUploads);

    // The block covers x from -2 to 0 and y from 1 to 3, of which just (0, 1) lies in the picture.
    // The single pixel after it lies wholly outside and must change nothing.
    texture->SetPixels(-2, 1, Image(3, 3, Pixel::From(kBlue)));
    texture->SetPixel(0, 2, kWhite);
    RunFrames();
    EXPECT_THAT(PixelAt(0, 8), IsColor(kBlue));
    EXPECT_THAT(PixelAt(0, 24), IsColor(kRed));
}

TEST_F(GraphicsAssetPixels, AShaderThatDoesNotCompileIsReportedOnceAndTheFrameGoesOn) {
    AddResource("Bad.shader",
                "{\"name\": \"Bad\",\n\"passes\": [{\"fragment\": \"Shade\"}]}\n---\n"
                "vec4 Shade() { return nonsense; }");
    const Ref<Shader> shader = Resources::Load("Bad").As<Shader>();
    AddQuad({0, 0, 64, 64}, 0, MakeAsset<Material>(shader));
    AddQuad({0, 0, 64, 64}, 1, Paint(kRed));
    RunFrames(3);

    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Bad.shader"), HasSubstr("nonsense"), HasSubstr(":4("))));
    // The red quad in the same place is still drawn.
    EXPECT_THAT(PixelAt(8, 8), IsColor(kRed));
    EXPECT_FALSE(shader->IsSupported());
}

TEST_F(GraphicsAssetPixels, ScriptsBuildASceneAndChangeOneRenderersMaterialAlone) {
    // Asking for ownMaterial gives the left renderer a copy, which from then on is its
    // sharedMaterial as well. The right one keeps the original and stays red.
    Run(R"(
        local shared = Material(Shader.BuiltIn("Unlit"))
        shared.mainColor = Color(1, 0, 0)
        local function quad(x)
            local object = SceneObject("Quad")
            object.position, object.localScale = Vector3(x, 32, 0), Vector3(32, 64, 1)
            return MeshRenderer.AddTo(object, Mesh.Quad(), shared)
        end
        left, right = quad(16), quad(48)
        left.ownMaterial:SetColor("_Color", Color(0, 1, 0))
        assert(left.ownMaterial == left.sharedMaterial and right.sharedMaterial == shared)
    )");
    RunFrames();
    EXPECT_THAT(PixelAt(8, 8), IsColor(kGreen));
    EXPECT_THAT(PixelAt(56, 8), IsColor(kRed));

    EXPECT_THAT(ErrorOf("Texture(0, 1e6)"), HasSubstr("each side"));
    EXPECT_THAT(ErrorOf("RenderTexture(2, 2):SetPixel(0, 0, Color.white)"), HasSubstr("drawn into"));
    SetGlobal("camera", camera_);
    // No pixel is compared: camera calls just have to get through NaN, both infinities, zero and a
    // negative number. The projection flips before each render, so both kinds meet every value,
    // and earlier fields keep their bad value while the next is set.
    Run(R"(
        for _, value in ipairs{0 / 0, 1 / 0, -1 / 0, 0, -1} do
            camera.viewport = Rect(0, 0, value, 1) camera:Render()
            camera.viewport = Rect(0, 0, 1, 1)
            for _, field in ipairs{"depth", "aspect", "nearClip", "farClip", "orthographicSize", "fieldOfView"} do
                camera[field], camera.orthographic = value, not camera.orthographic
                camera:Render()
                camera:ScreenRay(Vector2(value, 1))
            end
        end
    )");
}

}  // namespace
}  // namespace orvane::test
