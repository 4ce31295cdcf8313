#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/objects/Component.h"
#include "engine/core/objects/Data.h"
#include "engine/core/values/Math.h"

namespace engine {

class DrawCall;
class Widget;
class WidgetRoot;

/// How a panel cuts off what lies outside its clip region. A soft one fades out towards the edges.
enum class Clipping { None, Hard, Soft };

constexpr auto Members(Clipping /*clipping*/) {
    return std::to_array<EnumMember<Clipping>>(
        {{"None", Clipping::None}, {"Hard", Clipping::Hard}, {"Soft", Clipping::Soft}});
}

/// Draws the widgets on and below its object, down to the next panel, in as few draw calls as their order allows.
/// They are drawn on the layer of the panel's object. Main thread only.
///
/// A clip region is (centre x, centre y, width, height) in the space of the panel's object. It also cuts the panels
/// below, `kMaxClips` deep. Moving, fading or clipping a panel rebuilds no geometry.
class Panel : public Component {
public:
    static constexpr int kMaxClips = 4;
    /// The render queue of the first draw call of the panel with the least depth.
    static constexpr int kFirstRenderQueue = 3000;

    template <class Field>
    static void ListFields(Field& field) {
        field("depth", &Panel::depth);
        field("sortingOrder", &Panel::sortingOrder);
        field("fixedRenderQueue", &Panel::fixedRenderQueue);
        field("alpha", &Panel::alpha);
        field("clipping", &Panel::clipping);
        field("baseClipRegion", &Panel::BaseClipRegion, &Panel::SetBaseClipRegion);
        field("clipOffset", &Panel::ClipOffset, &Panel::SetClipOffset);
        field("clipSoftness", &Panel::clipSoftness);
    }

    Panel();
    ~Panel() override;

    // The two setters ignore what is not finite.
    Vector4 BaseClipRegion() const { return baseClipRegion_; }
    void SetBaseClipRegion(Vector4 region);
    /// Moves the clip region within the panel.
    Vector2 ClipOffset() const { return clipOffset_; }
    void SetClipOffset(Vector2 offset);

    /// The base region moved by the offset. Without clipping, the root's view around the panel's position.
    Vector4 FinalClipRegion() const;
    /// The size of the final clip region.
    Vector2 ViewSize() const;
    /// The final clip region, less the edges that fade.
    Rect ClearView() const;
    /// Whether neither this panel nor one above it cuts the point off or has faded out.
    bool Shows(Vector3 worldPoint) const;

    /// Moves the panel's object, and the clip offset against it: the content moves and the clip region stays.
    void ScrollTo(Vector3 localPosition);

    /// The render queue of the first draw call, as of the last layout; each further one has the next.
    int StartingRenderQueue() const { return fixedRenderQueue.value_or(startingRenderQueue_); }
    /// In drawing order, as of the last layout.
    const std::vector<std::unique_ptr<DrawCall>>& DrawCalls() const { return drawCalls_; }

    /// The nearest root on or above the object, or null.
    WidgetRoot* FindRoot() const;
    /// The nearest panel above the object, or null.
    Panel* FindParent() const;

    /// A panel with a greater depth is drawn later and is hit first, whatever the depths of the widgets.
    int depth = 0;
    /// That of the draw calls. Cameras sort by it before the render queue.
    int sortingOrder = 0;
    /// Without it, the panel's render queues follow those of the panel before it in depth.
    std::optional<int> fixedRenderQueue;
    /// Also fades the panels below.
    float alpha = 1;
    Clipping clipping = Clipping::None;
    /// The widths over which a soft panel fades out at its sides (x) and at its top and bottom (y).
    Vector2 clipSoftness{4, 4};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Widget;
    friend class WidgetSystem;

    /// Shares out the widgets that `WidgetSystem` has gathered among the draw calls.
    void Regroup();
    /// The object's matrix, moved by less than a pixel so that the panel's origin lies on the corner of one.
    Matrix4 OnPixelGrid() const;
    /// Brings the draw calls up to date, and answers the render queue that the next panel may start with.
    int Submit(int renderQueue);

    Vector4 baseClipRegion_{0, 0, 300, 200};
    Vector2 clipOffset_;

    std::vector<Widget*> gathered_;
    std::vector<std::unique_ptr<DrawCall>> drawCalls_;
    int startingRenderQueue_ = kFirstRenderQueue;
    float density_ = 1;
    bool needsRegroup_ = false;
};

}  // namespace engine
