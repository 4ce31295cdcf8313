/*
 * Samples tracks of keys and checks them when a clip is built. The constructor refuses empty and
 * unsorted tracks, which is what lets ValueAt search and dereference without checks of its own.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Vector4 Track::ValueAt(float time) const {
    // This finds the first key later than the time. With keys at 0, 1 and 3, time 1.5 lies between
    // 1 and 3, a share of 0.25. Since next is strictly later than last, the division is never by
    // zero, even when keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end() || stepped) return last.value;
    return Between(last.value, next->value, (time - last.time) / (next->time - last.time));
}

Vector4 Track::Between(Vector4 from, Vector4 to, float share) const {
    if (property != Property::Rotation) return Lerp(from, to, share);
    // The quaternion's constructor takes w first, while the vector keeps it last.
    const Quaternion turn = glm::slerp(Quaternion(from.w, from), Quaternion(to.w, to), Clamp01(share));
    return {turn.x, turn.y, turn.z, turn.w};
}

AnimationClip::AnimationClip(std::vector<Track> tracks, bool loops, std::vector<ClipEvent> events)
    : tracks_(std::move(tracks)), events_(std::move(events)), loops_(loops) {
    for (const Track& track : tracks_) {
        if (track.keys.empty()) throw std::invalid_argument("a clip's track has no key");
        if (track.keys.front().time < 0 || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
            throw std::invalid_argument("a clip's times must rise from 0");
        }
        length_ = std::max(length_, track.keys.back().time);
    }
    // Events may come unsorted, unlike keys; those with equal times keep their given order.
    std::ranges::stable_sort(events_, {}, &ClipEvent::time);
    if (!events_.empty()) length_ = std::max(length_, events_.back().time);
}

}  // namespace engine
