/*
 * Answers a matching event by playing, turning round or restarting the tweens of one group, which
 * are looked up anew each time.
 */
#include "engine/widgets/tweens/TweenTrigger.h"

namespace engine {

void TweenTrigger::Play(bool forward) const {
    for (TweenComponent* tween : Tweens()) tween->Play(forward);
}

void TweenTrigger::OnInput(const WidgetEvent& input) {
    if (input.kind != event) return;
    if (const bool* flag = std::get_if<bool>(&input.argument)) return Play(*flag);
    for (TweenComponent* tween : Tweens()) {
        if (alternates) {
            tween->Reverse();
        } else {
            // The direction comes first, because `Rewind` jumps to the end where it starts: a
            // tween still set to run back would be put at 1.
            tween->Play(true);
            tween->Rewind();
        }
    }
}

std::vector<TweenComponent*> TweenTrigger::Tweens() const {
    std::vector<TweenComponent*> tweens = (target ? *target : Owner()).GetAll<TweenComponent>();
    std::erase_if(tweens, [this](const TweenComponent* tween) { return tween->group != group; });
    return tweens;
}

}  // namespace engine
