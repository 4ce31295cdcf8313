#pragma once

#include <array>

#include "engine/core/objects/Data.h"

namespace engine {

/// How a tween's speed changes: `In` starts slowly and `Out` ends slowly.
enum class Ease { Linear, In, Out, InOut };

constexpr auto Members(Ease /*ease*/) {
    return std::to_array<EnumMember<Ease>>(
        {{"Linear", Ease::Linear}, {"In", Ease::In}, {"Out", Ease::Out}, {"InOut", Ease::InOut}});
}

/// The share of the way that is covered after a share of the time; exactly 0 at 0 and 1 at 1.
inline float Eased(Ease ease, float time) {
    switch (ease) {
        case Ease::In: return time * time;
        case Ease::Out: return time * (2 - time);
        case Ease::InOut: return time < 0.5F ? 2 * time * time : 1 - 2 * (1 - time) * (1 - time);
        default: return time;
    }
}

/// Exactly `from` at 0 and `to` at 1; it goes on beyond them.
template <class T>
T Mixed(T from, T to, float progress) {
    return from * (1 - progress) + to * progress;
}

}  // namespace engine
