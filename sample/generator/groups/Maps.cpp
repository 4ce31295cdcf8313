/*
 * Lays out two maps, a village and a camp below a ring of pillars, as calls on a MapBuilder. Each
 * function gives the seed, relief, colours and light first, then the places that are fixed, such
 * as hills, zones, ponds, walls and roads, and after them the props, with the scattered ones and
 * the woods last. Places are x and z, and turns are in degrees. The function given to Group writes
 * both maps.
 */
#include <cmath>
#include <utility>

#include "Group.h"
#include "MapBuilder.h"
#include "MapProps.h"

namespace orvane::sample {
namespace {

using namespace props;

/// The place at a bearing from another; 0 degrees is along z.
Vector2 Around(Vector2 center, float radius, float degrees) {
    // The sine goes to x and the cosine to z, so a bearing of 90 is along x: with radius 5, {2,
    // -6} gives {7, -6}.
    return center + Vector2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))) * radius;
}

/// Houses around a safe square on a bright morning, with the portal beyond the north gate.
MapBuilder Village() {
    constexpr glm::ivec2 kSquare{2, -6};
    MapBuilder map("vale_village", {.seed = 1,
                                    .relief = 2.2F,
                                    .lowGrass = Rgb(0x5A9A48),
                                    .highGrass = Rgb(0xA3CC68),
                                    .road = Rgb(0xCDB080),
                                    .sunlight = Rgb(0xB8AC92),
                                    .sunAngles = {48, -15, 0},
                                    .ambient = Rgb(0x858F9E),
                                    .haze = Rgb(0xCFE4F0),
                                    .sky = Rgb(0x4A8BDD)});
    map.Hill({-17, 19}, 11, 2.5F).Hill({18, -17}, 10, 2);
    map.SafeZone(kSquare, 5).Place(kWell, kSquare).Marker("Start", {5, -9});
    map.Pond({-11, -10}, 4).Wall({2, 11}).Portal({-5, 19}, -45).Marker("Arrival", {0, 16});
    // The first road runs along x = 2 from z = 8 to z = 14 and so meets the wall at {2, 11}; if
    // one moves, the other must too.
    map.Road({{2, -6}, {3, 2}, {2, 8}, {2, 14}, {-1, 16}, {-5, 19}}).Road({{2, -6}, {10, -8}, {17, -5}, {30, -7}});
    map.Road({{2, -6}, {0, -14}, {3, -21}, {2, -30}}).Road({{3, 2}, {-5, -1}, {-13, 0}});

    // The first entry fixes the type of the pairs, which lets the others give their turn as a
    // whole number.
    for (const auto& [place, turn] : {std::pair{Vector2(-4, 4), -10.0F},
                                      {Vector2(-11, 5), 5},
                                      {Vector2(-17, -1), -90},
                                      {Vector2(9, 2), 20},
                                      {Vector2(16, 1), -5},
                                      {Vector2(-5, -19), -100}}) {
        map.Terrace(place, 3).Place(kHouse, place, turn, 1.1F);
    }
    // Just outside the safe zone of radius 5. The roads leave the square at bearings of about 7,
    // 104 and 194 degrees, which these four keep clear.
    for (const float bearing : {40.0F, 150.0F, 230.0F, 320.0F}) map.Place(kLantern, Around(kSquare, 5.3F, bearing));
    // On the far bank, where the camera sees them in the water.
    map.Place(kOak, {-15.5F, -6.5F}, 0, 1.2F).Place(kPine, {-13, -4.5F}, 0, 1.3F).Place(kRock, {-16, -9.5F});
    map.Scatter(kOak, 16).Scatter(kPine, 14).Scatter(kRock, 10).Scatter(kFlowers, 60);
    return map.Woods(kPine, 90).Woods(kOak, 30);
}

/// A safe camp on an autumn evening, and behind a gate a hill with the portal in a ring of pillars.
MapBuilder Ruins() {
    constexpr glm::ivec2 kCamp{9, -11};
    // The hill, terrace, portal, pillars and end of the road follow this place, but the road's
    // point before the end, {-2, 10}, is written out and has to be moved by hand.
    constexpr Vector2 kRing{-6, 14};
    MapBuilder map("vale_ruins", {.seed = 2,
                                  .relief = 3.2F,
                                  .lowGrass = Rgb(0x87903F),
                                  .highGrass = Rgb(0xD1B75E),
                                  .road = Rgb(0xC9A67A),
                                  .sunlight = Rgb(0xE0B07A),
                                  .sunAngles = {36, -75, 0},
                                  .ambient = Rgb(0x857C9C),
                                  .haze = Rgb(0xEBC3A5),
                                  .sky = Rgb(0x6A6FB5)});
    map.Hill(kRing, 17, 3.5F).Hill({19, 15}, 9, 2);
    map.SafeZone(kCamp, 4).Place(kCampfire, kCamp).Marker("Start", {11, -13}).Marker("Arrival", {11, -13});
    map.Pond({-7, -13}, 4).Wall({0, 1}).Terrace(kRing, 6).Portal(kRing, -45);
    map.Road({{9, -11}, {4, -6}, {0, -3}, {0, 5}, {-2, 10}, kRing}).Road({{9, -11}, {16, -17}, {19, -30}});

    for (const float bearing : {15.0F, 75.0F, 235.0F}) {
        const Vector2 place = Around(kCamp, 6.3F, bearing);
        // Turned by its own bearing, a tent has its door, which is on its -z side, towards the
        // campfire.
        map.Terrace(place, 2).Place(kTent, place, bearing);
    }
    for (int index = 0; index < 8; ++index) {
        // Eight places 40 degrees apart, from 175 round to 455, which is 95. The ninth is left
        // out, and that opens a gap of 80 degrees around 135, where the road comes in from {-2,
        // 10}.
        const float bearing = static_cast<float>(index) * 40 + 175;
        map.Place(index % 3 == 0 || index == 7 ? kStump : kPillar, Around(kRing, 5.3F, bearing), bearing);
    }
    map.Place(kLantern, {2.5F, -1.8F}).Place(kLantern, {-2.5F, -1.8F});
    map.Place(kMaple, {-11.5F, -9.5F}, 0, 1.2F).Place(kPillar, {-9, -7.5F});
    map.Scatter(kMaple, 20).Scatter(kPine, 8).Scatter(kRock, 22).Scatter(kStump, 4).Scatter(kFlowers, 20);
    return map.Woods(kPine, 60).Woods(kMaple, 55);
}

const Group kGroup([](const Content& content) {
    Village().Write(content);
    Ruins().Write(content);
});

}  // namespace
}  // namespace orvane::sample
