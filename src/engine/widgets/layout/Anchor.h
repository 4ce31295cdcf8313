#pragma once

#include <array>
#include <optional>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Data.h"
#include "engine/widgets/Pivot.h"
#include "engine/widgets/Widget.h"

namespace engine {

/// Which sides of an anchored widget follow the size of the frame.
enum class Stretch {
    None,
    Width,
    Height,
    Both,
    Cover,  ///< both, keeping the widget's shape, so that it may reach beyond the frame: for backgrounds
};

constexpr auto Members(Stretch /*stretch*/) {
    return std::to_array<EnumMember<Stretch>>({{"None", Stretch::None},
                                               {"Width", Stretch::Width},
                                               {"Height", Stretch::Height},
                                               {"Both", Stretch::Both},
                                               {"Cover", Stretch::Cover}});
}

/// Keeps its object at a point of the picture's frame, and may stretch its widget or clip region with it, so that a
/// screen fits any size. It follows the frame and its own fields, and otherwise leaves the object free to be moved.
/// Main thread only.
class Anchor : public Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("point", &Anchor::point);
        field("offset", &Anchor::offset);
        field("stretch", &Anchor::stretch);
        field("margin", &Anchor::margin);
        field("target", &Anchor::target);
    }

    /// Puts the object in place now.
    void Apply();

    Pivot point = Pivot::Center;
    /// From that point to the object, in the units of its parent.
    Vector2 offset;
    Stretch stretch = Stretch::None;
    /// What stretching leaves free at each of the two sides (x) and at the top and the bottom (y).
    Vector2 margin;
    /// A widget whose rectangle is the frame, in place of the picture.
    Ref<Widget> target;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class WidgetSystem;

    /// All that the placement was worked out from.
    struct Basis {
        Rect frame;
        Vector2 place;
        Vector2 margin;
        Stretch stretch;
        ObjectId parent;

        friend bool operator==(const Basis&, const Basis&) = default;
    };

    std::optional<Basis> FindBasis() const;
    void Follow();
    void Resize(Vector2 room);

    std::optional<Basis> applied_;
    float aspect_ = 0;  ///< of the widget before it was first stretched
};

}  // namespace engine
