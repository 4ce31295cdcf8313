#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/tweens/Tween.h"
#include "engine/widgets/tweens/TweenTrigger.h"

namespace orvane {

using namespace engine;

void BindTweens(Binder& lua) {
    lua.Enum<Ease>("Ease");
    lua.Enum<LoopKind>("LoopKind");
    lua.Enum<Repeat>("Repeat");

    lua.Class<Tween>("Tween")
        .Property("ease", &Tween::ease)
        .Property("isPlaying", &Tween::IsPlaying)
        .Method("Kill", [](Tween& self, std::optional<bool> complete) { self.Kill(complete.value_or(false)); });

    lua.Class<TweenComponent>("TweenComponent")
        .Fields()
        .Method<&TweenComponent::Play>("Play")
        .Method<&TweenComponent::Reverse>("Reverse")
        .Method<&TweenComponent::Rewind>("Rewind")
        .Method<&TweenComponent::WhenFinished>("WhenFinished");
    lua.Class<ScaleTween, TweenComponent>("ScaleTween").Fields();
    lua.Class<SideTween, TweenComponent>("SideTween").Fields();
    lua.Class<WidthTween, SideTween>("WidthTween");
    lua.Class<HeightTween, SideTween>("HeightTween");

    lua.Class<TweenTrigger>("TweenTrigger").Fields().Method<&TweenTrigger::Play>("Play");
}

}  // namespace orvane
