/*
 * Counts frames against real time, turns each elapsed interval into one rate, and keeps the plain
 * mean of those rates for the label.
 */
#include "app/logging/ShowFPS.h"

#include "engine/core/Memory.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/values/Format.h"
#include "engine/graphics/Gui.h"

namespace orvane {

std::string ShowFPS::getAvgFps() const {
    return engine::Format("{0:.2f}", avgFPS_);
}

std::string ShowFPS::Readout() const {
    return engine::Format("FPS:{0:.2f},avgFPS:{1},Mem:{2}kb", currFPS_, getAvgFps(), engine::UsedHeapBytes() >> 10U);
}

void ShowFPS::OnFirstFrame() {
    lastInterval_ = engine::Clock::RealTime();
}

void ShowFPS::OnFrame() {
    ++frames_;
    const double now = engine::Clock::RealTime();
    // Negated, so that a NaN interval returns too. The second test matters for a negative
    // interval, where no time need have passed and the division would be by zero.
    if (!(lastInterval_ + updateInterval < now) || now <= lastInterval_) return;
    currFPS_ = static_cast<float>(frames_ / (now - lastInterval_));
    totalFPS_ += currFPS_;
    avgFPS_ = totalFPS_ / static_cast<float>(++totalFrames_);
    frames_ = 0;
    lastInterval_ = now;
}

void ShowFPS::OnGui() {
    engine::Gui::Label({4, 4, 480, 32}, Readout());
}

}  // namespace orvane
