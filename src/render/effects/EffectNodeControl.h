#pragma once

#include <vector>

#include "engine/particles/EffectAnimation.h"
#include "engine/particles/EffectAttachment.h"

namespace orvane {

/// Makes an effect fit for the pool: it switches its object off when the last animation below it has ended, and starts
/// the animations and attachments again when it is enabled. It knows those that are active in its first frame.
class EffectNodeControl final : public engine::Component {
public:
    /// An animation has ended.
    void OnEndAnimation();

    bool Receive(std::string_view method, const std::string& argument) override;

private:
    void OnFirstFrame() override;
    void OnEnable() override;

    std::vector<engine::Ref<engine::EffectAnimation>> animations_;
    std::vector<engine::Ref<engine::EffectAttachment>> attachments_;
};

}  // namespace orvane
