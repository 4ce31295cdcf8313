#pragma once

namespace engine {

/// Random numbers for games, not for secrets. The setting `randomSeed` makes a run repeat. Any thread.
class Random {
public:
    /// From `from` up to but excluding `to`, in either direction; `from` when they are equal.
    static int Range(int from, int to);
    /// From `from` to `to`, both included.
    static float Range(float from, float to);
};

}  // namespace engine
