#pragma once

#include <functional>
#include <optional>

#include "engine/core/Signal.h"

namespace engine {

/// The places in a frame where the engine's systems join in.
enum class Stage {
    Input,      ///< first of all: the window's events, and messages from the device and the network
    Events,     ///< after `Input` has taken this frame's touches and keys: what reacts to them
    Animation,  ///< after the routines, before `OnLateFrame`
    Layout,     ///< after `OnLateFrame`: what must see where everything has come to lie
    Cameras,
    BeforeGui,
    AfterGui,
    Present,   ///< after the end-of-frame routines
    Shutdown,  ///< once, when all objects and assets are gone: the time to close devices and join threads
};

/// Runs frames, and ends the application. Main thread only.
///
/// A frame runs: input and device messages, fixed steps, `OnFirstFrame`, `OnFrame`, routines and delayed calls,
/// animation, `OnLateFrame`, cameras, `OnGui`, end-of-frame routines, present, deferred destruction.
class FrameLoop {
public:
    /// Joins a stage, after those that joined it earlier.
    static Connection At(Stage stage, std::function<void()> call);

    /// Runs one frame, at once. While the application is paused, only its `Input` stage runs.
    static void RunFrame();

    /// Runs frames until the application quits or `frameLimit` of them have run, then shuts down and answers the exit
    /// status. It keeps to the target frame rate, unless the clock has a forced step.
    static int Run(std::optional<long> frameLimit);

    /// Announces the quit, destroys every object, unloads every asset and saves the preferences.
    static void Shutdown();
};

}  // namespace engine
