/*
 * Recognizes the main thread by its id, and starts and delays threads that heed a stop token.
 */
#include "engine/core/Threads.h"

#include <condition_variable>
#include <mutex>

#include "engine/core/Guard.h"

namespace engine {
namespace {

// Read during static initialization, which relies on the main thread being the one that runs it.
const std::thread::id kMainThread = std::this_thread::get_id();

}  // namespace

bool IsMainThread() {
    return std::this_thread::get_id() == kMainThread;
}

std::jthread StartThread(std::function<void(std::stop_token)> work) {
    return std::jthread([work = std::move(work)](const std::stop_token& stop) { Guard([&] { work(stop); }); });
}

bool SleepFor(std::chrono::milliseconds time, const std::stop_token& stop) {
    std::mutex mutex;
    std::unique_lock lock(mutex);
    // The predicate is never true, so a spurious wake-up goes back to waiting; only the time or a
    // stop request ends it.
    std::condition_variable_any().wait_for(lock, stop, time, [] { return false; });
    return !stop.stop_requested();
}

}  // namespace engine
