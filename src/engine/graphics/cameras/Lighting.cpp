/*
 * Keeps a list of the running components for each type, in the order of enabling, and picks from
 * it the light or the air that holds. The lists own nothing: OnDisable has to take out what
 * OnEnable put in.
 */
#include "engine/graphics/cameras/Lighting.h"

#include <vector>

namespace engine {
namespace {

template <class T>
std::vector<const T*>& Running() {
    static std::vector<const T*> running;
    return running;
}

template <class Test>
const Light* Brightest(Test test) {
    const Light* brightest = nullptr;
    for (const Light* light : Running<Light>()) {
        // Of two equally bright lights, the one enabled first stays chosen.
        if (test(*light) && (!brightest || light->intensity > brightest->intensity)) brightest = light;
    }
    return brightest;
}

}  // namespace

const Light* Light::For(int layer) {
    return Brightest([layer](const Light& light) { return InMask(light.cullingMask, layer); });
}

const Light* Light::ShadowCaster() {
    return Brightest([](const Light& light) { return light.shadowStrength > 0; });
}

void Light::OnEnable() {
    Running<Light>().push_back(this);
}

void Light::OnDisable() {
    std::erase(Running<Light>(), this);
}

Air Atmosphere::Current() {
    // Copies only the Air part. When the last atmosphere is disabled, the one enabled before it
    // holds again.
    return Running<Atmosphere>().empty() ? Air() : Air(*Running<Atmosphere>().back());
}

void Atmosphere::OnEnable() {
    Running<Atmosphere>().push_back(this);
}

void Atmosphere::OnDisable() {
    std::erase(Running<Atmosphere>(), this);
}

}  // namespace engine
