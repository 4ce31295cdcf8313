#pragma once

#include <optional>

namespace engine {

/// How much of each frame may go into loading in the background.
enum class LoadingPriority { Low, Normal, High };

/// The state of the running application. Main thread only.
class Application {
public:
    /// Ends the application after this frame. The first status given holds.
    static void Quit(int status = 0);
    /// The exit status, once `Quit` has been called.
    static std::optional<int> QuitStatus();

    /// Frames a second; 0 or less leaves the rate to the engine, which then runs 60.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    static LoadingPriority BackgroundLoadingPriority();
    static void SetBackgroundLoadingPriority(LoadingPriority priority);

    /// The system has sent the application to the background, or brought it back. Pausing saves the preferences.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static void SetFocused(bool focused);
};

}  // namespace engine
