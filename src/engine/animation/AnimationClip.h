#pragma once

#include <string>
#include <vector>

#include "engine/core/objects/Asset.h"
#include "engine/core/values/Math.h"

namespace engine {

/// How one part of one object's local placement changes with time.
struct Track {
    enum class Property { Position, Rotation, Scale };
    struct Key {
        float time = 0;
        Vector4 value;  ///< x, y and z; for a rotation also w
    };

    /// Before the first key and after the last, the value is theirs.
    Vector4 ValueAt(float time) const;
    /// The value that lies `share` of the way between two; rotations take the shorter way.
    Vector4 Between(Vector4 from, Vector4 to, float share) const;

    std::string path;  ///< from the animated object; "." is that object itself
    Property property = Property::Position;
    std::vector<Key> keys;  ///< in the order of time
    bool stepped = false;   ///< a key's value holds until the next key
};

/// A message to the components of the animated object (`Component::Receive`), sent when playing passes its time.
struct ClipEvent {
    template <class Field>
    static void ListFields(Field& field) {
        field("time", &ClipEvent::time);
        field("method", &ClipEvent::method);
        field("argument", &ClipEvent::argument);
    }

    float time = 0;
    std::string method;
    std::string argument;
};

/// A movement of a hierarchy, with times in seconds. One without tracks is a placeholder. Main thread only.
class AnimationClip final : public Asset {
public:
    /// Throws when a track has no key, or its times are negative or run backwards.
    explicit AnimationClip(std::vector<Track> tracks = {}, bool loops = false, std::vector<ClipEvent> events = {});

    const std::vector<Track>& Tracks() const { return tracks_; }
    /// In the order of time.
    const std::vector<ClipEvent>& Events() const { return events_; }
    /// The time of the last key or event.
    float Length() const { return length_; }
    bool Loops() const { return loops_; }

private:
    void OnUnload() override { tracks_ = {}; }

    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
    float length_ = 0;
    bool loops_ = false;
};

}  // namespace engine
