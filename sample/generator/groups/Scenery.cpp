/*
 * Makes the grass texture and a model with a floor, a pine, a rock and a house. The shapes are
 * stacked from lathes and boxes in the same way as the map props, with heights counted from the
 * ground at 0. The function given to Group writes one PNG and one GLB.
 */
#include "GltfWriter.h"
#include "Group.h"
#include "MeshBuilder.h"
#include "Sketch.h"

namespace orvane::sample {
namespace {

Sketch Grass() {
    constexpr int kSide = 128;
    const auto layer = [](Vector2 place, int bumps) {
        // The side holds a whole number of bumps and the noise repeats after just as many, so each
        // layer tiles.
        return Noise(place * static_cast<float>(bumps) / float{kSide}, bumps);
    };
    return Sketch(kSide, kSide).Fill(Ink([&](Vector2 place) {
        // The weights add up to 1, so the shade stays between 0 and 1 for Lerp.
        const float shade = layer(place, 4) * 0.5F + layer(place, 16) * 0.3F + layer(place, 64) * 0.2F;
        return engine::Lerp(Rgb(0x4E8F45), Rgb(0x8FC163), shade);
    }));
}

MeshBuilder Pine() {
    // Each tier starts below the tip of the one under it, so no gap shows. Seven sides are 51
    // degrees each, and the turns of 25 and 50 keep the corners of neighbouring tiers apart.
    return MeshBuilder()
        .Lathe({}, {{0.22F, 0}, {0.16F, 0.9F}}, 6, Rgb(0x7A5538))
        .Lathe({0, 0.7F, 0}, {{0, 0}, {1.15F, 0}, {0, 1.6F}}, 7, Rgb(0x2F7049))
        .Lathe({0, 1.5F, 0}, {{0, 0}, {0.85F, 0}, {0, 1.4F}}, 7, Rgb(0x3A8253), {0, 25, 0})
        .Lathe({0, 2.2F, 0}, {{0, 0}, {0.55F, 0}, {0, 1.1F}}, 7, Rgb(0x48955E), {0, 50, 0});
}

MeshBuilder Rock() {
    return MeshBuilder()
        .Lathe({}, {{0.6F, -0.1F}, {0.7F, 0.25F}, {0.4F, 0.65F}, {0, 0.72F}}, 6, Rgb(0x9A9DA3), {6, 0, 4})
        .Lathe({0.6F, 0, -0.35F}, {{0.3F, -0.1F}, {0.33F, 0.12F}, {0.17F, 0.3F}, {0, 0.33F}}, 5, Rgb(0x868A92));
}

/// Stands on a square of 4 x 4, with its door towards -z.
MeshBuilder House() {
    // The front wall is at z = -1.85; the door and windows reach 0.04 to 0.05 beyond it, as
    // surfaces in one plane would flicker. The roof's 3.1 is measured to its corners, so its sides
    // are 2.19 from the middle and overhang the walls.
    return MeshBuilder()
        .Box({0, 0.15F, 0}, {4, 0.3F, 4}, Rgb(0x8D8A85))
        .Box({0, 1.3F, 0}, {3.7F, 2, 3.7F}, Rgb(0xEFE3C8))
        .Box({0, 1.05F, -1.86F}, {0.9F, 1.5F, 0.08F}, Rgb(0x6B4429))
        .Box({-1.15F, 1.45F, -1.86F}, {0.6F, 0.6F, 0.06F}, Rgb(0x7FB2D9))
        .Box({1.15F, 1.45F, -1.86F}, {0.6F, 0.6F, 0.06F}, Rgb(0x7FB2D9))
        .Box({1, 3.3F, 0.6F}, {0.45F, 1.1F, 0.45F}, Rgb(0x8D8A85))
        .Lathe({0, 2.3F, 0}, {{0, 0}, {3.1F, 0}, {0, 1.7F}}, 4, Rgb(0xB5503C), {0, 45, 0});
}

const Group kGroup([](const Content& content) {
    content.Write("Scenery/Grass.png", Grass().Png());
    content.Write("Scenery/Props.glb", GltfWriter()
                                           .AddMesh("Floor", MeshBuilder().Floor({}, {1, 1}, engine::kWhite).Shape())
                                           .AddMesh("Pine", Pine().Shape())
                                           .AddMesh("Rock", Rock().Shape())
                                           .AddMesh("House", House().Shape())
                                           .Glb());
});

}  // namespace
}  // namespace orvane::sample
