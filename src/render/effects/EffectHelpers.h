#pragma once

#include <functional>

#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/Renderer.h"

// The smallest of the components that content puts on effects and characters.

namespace orvane {

/// Tells when some camera has come to see its object's renderer, and when none does any more.
class BecameVisible final : public engine::Component, public engine::VisibilityHandler {
public:
    std::function<void(bool visible)> OnVisible;

private:
    void OnVisibility(bool visible) override {
        // A copy, since the callback may replace itself.
        if (const auto callback = OnVisible) callback(visible);
    }
    void OnDestroy() override { OnVisible = nullptr; }
};

/// Holds the level of detail of all shaders at its value.
class LOD_controll final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("lodlevel", &LOD_controll::lodlevel);
    }

    int lodlevel = 400;

private:
    void OnFrame() override { engine::Shader::SetMaximumDetail(lodlevel); }
};

/// Lets its object outlive level loads, from its first frame on.
class HeroLight final : public engine::Component {
private:
    void OnFirstFrame() override { Owner().KeepAcrossLevels(); }
};

// Markers, which content carries and which do nothing.
class DramEvent final : public engine::Component {};
class DramTimeLine final : public engine::Component {};
class NcDisableDelayActive final : public engine::Component {};

}  // namespace orvane
