#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/Component.h"

namespace orvane {

/// Lets the animation events of its object play skill sounds by number. Main thread only.
class AnimSound final : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("soundList", &AnimSound::soundList);
        field("isCacheSound", &AnimSound::isCacheSound);
    }

    /// Counts from 0; an index outside the list writes an error line.
    void PlaySound(int index) const;
    bool Receive(std::string_view method, const std::string& argument) override;

    std::vector<std::string> soundList;
    bool isCacheSound = true;
};

}  // namespace orvane
