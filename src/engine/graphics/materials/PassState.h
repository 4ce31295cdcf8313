#pragma once

#include <array>

#include "engine/core/objects/Data.h"

namespace engine {

/// How a pass's colour meets what is already there.
enum class Blend {
    Off,
    Alpha,     ///< covers by its opacity
    Additive,  ///< adds its colour, weighted by its opacity
    Multiply,
};
constexpr auto Members(Blend) {
    using enum Blend;
    return std::to_array<EnumMember<Blend>>(
        {{"Off", Off}, {"Alpha", Alpha}, {"Additive", Additive}, {"Multiply", Multiply}});
}

enum class DepthTest { LessOrEqual, Greater, Always };
constexpr auto Members(DepthTest) {
    using enum DepthTest;
    return std::to_array<EnumMember<DepthTest>>(
        {{"LessOrEqual", LessOrEqual}, {"Greater", Greater}, {"Always", Always}});
}

/// The side of a triangle that is not drawn. Seen from the front, its corners run clockwise.
enum class Cull { Back, Front, None };
constexpr auto Members(Cull) {
    return std::to_array<EnumMember<Cull>>({{"Back", Cull::Back}, {"Front", Cull::Front}, {"None", Cull::None}});
}

/// The fixed steps of one pass of a shader.
struct PassState {
    Blend blend = Blend::Off;
    DepthTest depthTest = DepthTest::LessOrEqual;
    Cull cull = Cull::Back;
    bool depthWrite = true;
    bool colorWrite = true;
    float depthOffset = 0;  ///< below 0 pulls the surface forward, to lie on one that is drawn already

    friend bool operator==(const PassState&, const PassState&) = default;
};

}  // namespace engine
