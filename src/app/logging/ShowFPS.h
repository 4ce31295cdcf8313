#pragma once

#include <string>

#include "engine/core/objects/Component.h"

namespace orvane {

/// Shows the frame rate and the memory in use in the top left corner of the screen. Main thread only.
class ShowFPS : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("updateInterval", &ShowFPS::updateInterval);
    }

    /// The average of all measurements so far, with two decimals.
    std::string getAvgFps() const;
    /// The line that is shown.
    std::string Readout() const;

    /// The seconds of real time over which each measurement is taken.
    float updateInterval = 0.5F;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnGui() override;

    double lastInterval_ = 0;
    int frames_ = 0;
    float currFPS_ = 0;
    int totalFrames_ = 0;  ///< the number of measurements
    float totalFPS_ = 0;
    float avgFPS_ = 0;
};

}  // namespace orvane
