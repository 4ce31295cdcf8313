/*
 * Sets up one engine per process on temporary folders, forces the frame step and sorts log
 * messages into errors and other lines. Tests advance the engine frame by frame and take the
 * collected lines; whatever errors remain at the end fail the test.
 */
#include "support/EngineTest.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"

namespace orvane::test {

EngineTest::EngineTest(engine::PlatformKind platform) {
    static bool used = false;
    // The flag is set before the throw, so each later fixture in the process is refused as well.
    if (std::exchange(used, true)) throw std::logic_error("each test needs a process of its own: run them with ctest");

    std::filesystem::create_directories(App() / "resources");
    std::filesystem::create_directories(Scratch());
    engine::Platform::SetUp(platform, App(), DataFolder());
    engine::Clock::ForceStep(kStep);
    engine::Settings::Set("logServerUrl", "");  // no test may reach for the publisher's servers
    listening_ = engine::Log::Listen(
        [this](const engine::LogMessage& message) { (message.IsError() ? errors_ : lines_).push_back(message.text); });
}

// The shutdown comes first, so that errors logged by it count too.
void EngineTest::TearDown() {
    engine::FrameLoop::Shutdown();
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "error lines that the test did not take";
}

void EngineTest::AddResource(std::string_view fileName, std::string_view bytes) const {
    engine::ReplaceFile(App() / "resources" / fileName, bytes);
}

void EngineTest::RunFrames(int count) {
    while (count-- > 0) engine::FrameLoop::RunFrame();
}

// The condition is checked before each frame, so one that already holds runs none. The first 101
// frames run without a pause. The deadline uses real time, because the engine's clock moves by a
// forced step.
bool EngineTest::RunUntil(const std::function<bool()>& condition, std::chrono::seconds patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (int frame = 0; !condition(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        if (frame > 100) std::this_thread::sleep_for(500us);  // it is waiting for a thread or a peer: let them run
        RunFrames();
    }
    return true;
}

std::vector<std::string> EngineTest::TakeErrors() {
    // Lines still pending must reach the listener before the list is taken.
    engine::Log::Deliver();
    return std::exchange(errors_, {});
}

std::vector<std::string> EngineTest::TakeLines() {
    engine::Log::Deliver();
    return std::exchange(lines_, {});
}

}  // namespace orvane::test
