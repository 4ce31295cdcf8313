/*
 * Keeps the application's state in one record without a lock. A quit or a new frame rate is only
 * noted here, and takes effect when the frame loop asks for it. Changes of pause and focus are
 * announced to the world at once.
 */
#include "engine/core/frame/Application.h"

#include <utility>

#include "engine/core/Preferences.h"
#include "engine/core/objects/World.h"

namespace engine {
namespace {

struct {
    std::optional<int> quitStatus;
    int targetFrameRate = -1;
    LoadingPriority loadingPriority = LoadingPriority::Normal;
    bool paused = false;
    bool focused = true;
} state;

}  // namespace

void Application::Quit(int status) {
    // After `Quit(3)`, a later `Quit(0)` leaves the status at 3.
    if (!state.quitStatus) state.quitStatus = status;
}

std::optional<int> Application::QuitStatus() {
    return state.quitStatus;
}

int Application::TargetFrameRate() {
    return state.targetFrameRate;
}

void Application::SetTargetFrameRate(int rate) {
    state.targetFrameRate = rate;
}

LoadingPriority Application::BackgroundLoadingPriority() {
    return state.loadingPriority;
}

void Application::SetBackgroundLoadingPriority(LoadingPriority priority) {
    state.loadingPriority = priority;
}

void Application::SetPaused(bool paused) {
    // Repeated reports end here. The new state is stored before the announcement, so `IsPaused`
    // already answers it there; saving comes last, to include preferences written in response.
    if (std::exchange(state.paused, paused) == paused) return;
    World::AnnouncePause(paused);
    if (paused) Preferences::Save();  // a phone may end a paused application without another word
}

bool Application::IsPaused() {
    return state.paused;
}

void Application::SetFocused(bool focused) {
    if (std::exchange(state.focused, focused) != focused) World::AnnounceFocus(focused);
}

}  // namespace engine
