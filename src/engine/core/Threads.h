#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <thread>

namespace engine {

bool IsMainThread();

/// Starts a thread that is asked to stop, and joined, when the result is destroyed. What `work` throws is logged.
std::jthread StartThread(std::function<void(std::stop_token)> work);

/// Sleeps, unless a stop is requested first. Answers whether the thread should go on.
bool SleepFor(std::chrono::milliseconds time, const std::stop_token& stop);

}  // namespace engine
