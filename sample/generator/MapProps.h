#pragma once

#include "MapBuilder.h"

// What the maps are furnished with. Fronts face -z.

namespace orvane::sample::props {

/// The folder that the maps share; their names begin with "vale_", so it is loaded before each as a bundle of its own.
inline constexpr std::string_view kFolder = "Scenes/vale_com/";
inline constexpr std::string_view kModel = "Scenes/vale_com/Props";

inline constexpr Prop kPine{"Scenery/Props", "Pine", 0.6F};
inline constexpr Prop kRock{"Scenery/Props", "Rock", 0.7F};
inline constexpr Prop kHouse{"Scenery/Props", "House", 2.7F};
inline constexpr Prop kOak{kModel, "Oak", 0.6F};
inline constexpr Prop kMaple{kModel, "Maple", 0.6F};
inline constexpr Prop kFlowers{kModel, "Flowers"};
inline constexpr Prop kWell{kModel, "Well", 1.1F};
inline constexpr Prop kLantern{kModel, "Lantern"};
inline constexpr Prop kTent{kModel, "Tent", 1.8F};
inline constexpr Prop kCampfire{kModel, "Campfire", 0.8F};
inline constexpr Prop kPillar{kModel, "Pillar", 0.7F};
inline constexpr Prop kStump{kModel, "Stump", 0.7F};
inline constexpr Prop kTower{kModel, "Tower", 1.3F};
/// 2 m long.
inline constexpr Prop kWall{kModel, "Wall"};
/// Closes an opening of 5 m.
inline constexpr Prop kGate{kModel, "Gate"};
/// Its posts stand 1.7 m to each side.
inline constexpr Prop kArch{kModel, "Arch"};
inline constexpr Prop kVeil{kModel, "Veil"};
/// Level, with radius 1.
inline constexpr Prop kDisc{kModel, "Disc"};

}  // namespace orvane::sample::props
