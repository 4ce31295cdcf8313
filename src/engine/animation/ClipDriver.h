#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Signal.h"
#include "engine/core/objects/Component.h"

namespace engine {

/// The base of the components that move their object's hierarchy by clips. While one runs it advances by the game
/// time of each frame, between the routines and `OnLateFrame`.
class ClipDriver : public Component {
public:
    /// Advances by `seconds`, places the objects, and then sends the events that were passed: each at most once, and
    /// none when time stands still or runs backwards. A time that is not finite counts as 0.
    void Update(float seconds);

protected:
    /// A clip and how far it has been played.
    struct Playback {
        /// 0 without a clip.
        float Length() const { return clip ? clip->Length() : 0; }
        bool Loops() const { return clip && clip->Loops(); }

        Ref<AnimationClip> clip;
        double progress = 0;  ///< in lengths of the clip; it goes on rising past the end
        ObjectId boundClip;
        std::vector<Ref<SceneObject>> targets;  ///< of that clip's tracks
    };

    /// A clip without length takes a second, so that whatever waits for its end is not kept for ever.
    void Advance(Playback& playback, double seconds);
    /// Moves the objects `share` of the way from where they are to where the clip has them.
    void Show(Playback& playback, float share = 1);
    /// Puts back all that clips have moved, so that a pose does not keep the limbs that the next clip leaves out.
    void RestoreRestPose();

    void OnEnable() override;
    void OnDisable() override;

private:
    struct RestValue {
        Ref<SceneObject> target;
        Vector4 value;
    };

    /// Advances and shows the playbacks. It calls nothing outside the engine.
    virtual void Step(double seconds) = 0;

    Ref<SceneObject> Bind(const Track& track);

    Connection stepping_;
    std::vector<ClipEvent> passedEvents_;
    std::map<std::pair<std::uint64_t, Track::Property>, RestValue> restPose_;
};

}  // namespace engine
