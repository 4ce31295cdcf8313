/*
 * Draws a coloured quad over the screen frame by frame from a coroutine, which `Fade` starts on
 * one lazily made component. `RunFade` goes through fade-in, middle callback, hold, fade-out and
 * completion in that order, and calls `Cover` once per frame.
 */
#include "render/ScreenEffect.h"

#include <utility>

#include "engine/core/frame/Clock.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Drawing.h"

namespace orvane {
namespace {

using namespace engine;

constexpr std::string_view kShader = R"({"name": "Plane/No zTest",
 "passes": [{"fragment": "Shade", "blend": "Alpha", "depthWrite": false, "cull": "None"}]}
---
vec4 Shade() { return color; })";

struct FadePlan {
    Color from;
    float fadeInTime;
    float waitTime;
    float fadeOutTime;
    std::function<void()> middleCallback;
    std::function<void()> onCompleted;
};

void Cover(Color color, float strength) {
    static Ref<Material> material;
    if (!material) material = MakeAsset<Material>(Shader::FromSource(kShader));
    // Strength scales the colour's own opacity: an alpha of 0.5 at strength 0.5 is drawn with
    // 0.25.
    color.a *= strength;
    Drawing::ScreenQuad(*material, 0, color);
}

// The plan is taken by value, so the coroutine keeps its own copy after `Fade` has returned.
Routine RunFade(FadePlan plan) {
    for (float t = 0; plan.fadeInTime > 0 && t < 1;) {
        // With a fade-in of 1 second and frames of 0.25, `t` takes 0.25, 0.5, 0.75 and 1, which
        // makes four frames.
        t = Clamp01(t + Clock::Delta() / plan.fadeInTime);
        Cover(plan.from, t);
        co_await EndOfFrame();
    }
    // Guarded, so that a callback that throws cannot leave the screen without its fade-out and
    // completion.
    if (plan.middleCallback) Guard(plan.middleCallback);

    for (float held = 0; held < plan.waitTime;) {
        Cover(plan.from, 1);
        held += Clock::Delta();
        co_await EndOfFrame();
    }
    for (float t = 1; plan.fadeOutTime > 0 && t > 0;) {
        t = Clamp01(t - Clock::Delta() / plan.fadeOutTime);
        Cover(plan.from, t);
        co_await EndOfFrame();
    }
    if (plan.onCompleted) plan.onCompleted();
}

}  // namespace

ScreenEffect& ScreenEffect::instance() {
    static Ref<ScreenEffect> fader;
    if (!fader) {
        const Ref<SceneObject> object = SceneObject::Create("ScreenEffect");
        object->KeepAcrossLevels();
        fader = object->Add<ScreenEffect>();
    }
    return *fader;
}

void ScreenEffect::Fade(std::function<void()> onCompleted, std::function<void()> onMiddled, Color from,
                        float fadeInTime, float fadeOutTime, float waitTime) {
    Start(RunFade({from, fadeInTime, waitTime, fadeOutTime, std::move(onMiddled), std::move(onCompleted)}));
}

}  // namespace orvane
