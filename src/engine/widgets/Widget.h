#pragma once

#include <cstdint>

#include "engine/core/objects/Component.h"
#include "engine/core/values/Math.h"
#include "engine/widgets/Pivot.h"
#include "engine/widgets/drawing/WidgetGeometry.h"

namespace engine {

class DrawCall;
class Material;
class Panel;
class Texture;

/// A rectangle of the interface, drawn by the nearest panel on or above its object. Main thread only.
///
/// This class itself draws nothing, and serves as a place holder or a group. Sizes are in UI units, which are the
/// pixels of the design size (see `WidgetRoot`). A change shows in the same frame if it is made before
/// `Stage::Layout`.
class Widget : public Component {
public:
    static constexpr int kMaxSize = 1 << 24;

    template <class Field>
    static void ListFields(Field& field) {
        field("width", &Widget::Width, &Widget::SetWidth);
        field("height", &Widget::Height, &Widget::SetHeight);
        field("pivot", &Widget::PivotPoint, &Widget::SetPivot);
        field("depth", &Widget::Depth, &Widget::SetDepth);
        field("color", &Widget::BaseColor, &Widget::SetColor);
        field("fitsCollider", &Widget::fitsCollider);
    }

    virtual glm::ivec2 Size() const { return size_; }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }
    /// Each side is limited to 0..`kMaxSize`.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, size_.y); }
    void SetHeight(int height) { SetSize(size_.x, height); }

    /// The point of the rectangle that lies at the object's position.
    Pivot PivotPoint() const { return pivot_; }
    void SetPivot(Pivot pivot) { Change(pivot_, pivot); }
    /// The rectangle in the object's space.
    Rect Area() const;

    /// Within a panel, a greater depth is drawn later and is hit first.
    int Depth() const { return depth_; }
    void SetDepth(int depth);

    Color BaseColor() const { return color_; }
    void SetColor(Color color);
    /// The opacity of the colour. It also fades the widgets below this one in the same panel.
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { SetColor({color_.r, color_.g, color_.b, alpha}); }
    /// Multiplies the colour without being part of it, so that a copy of a pressed button does not look pressed.
    void SetTint(Color tint);

    /// The nearest panel on or above the object, or null.
    Panel* FindPanel() const;
    /// The draw call that held the widget at the last layout; null while it shows nothing.
    const DrawCall* Batch() const { return drawCall_; }

    /// Whether a box collider on the same object is kept at the widget's rectangle.
    bool fitsCollider = true;

protected:
    /// What the quads are drawn with. Neighbours in depth that agree on it share a draw call.
    struct Look {
        Ref<Material> material;    ///< none for the toolkit's own
        Ref<Texture> texture;      ///< none for the material's own; with neither, nothing is drawn
        bool onPixelGrid = false;  ///< whether the widget's position is rounded to whole pixels

        friend bool operator==(const Look&, const Look&) = default;
    };

    /// Adds the widget's quads. The widget's opacity and tint are applied to their colours afterwards.
    virtual Look Fill(WidgetGeometry& /*geometry*/) { return {}; }
    /// Whether the quads no longer hold, for a reason other than a setter of the widget.
    virtual bool IsOutdated() const { return false; }
    /// Has `Fill` called again before the next drawing.
    virtual void Invalidate() { needsFill_ = true; }

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        Invalidate();
    }

    /// The size as it was set.
    glm::ivec2 GivenSize() const { return size_; }
    /// The colour at full opacity, for `Fill`.
    Color FillColor() const { return {color_.r, color_.g, color_.b, 1}; }
    /// Screen pixels for each UI unit, as of the last layout.
    float PixelDensity() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawCall;
    friend class Panel;
    friend class WidgetSystem;

    /// Where the widget stands in its panel. Scrolling a panel changes none of it.
    struct Placement {
        Matrix4 toPanel;
        Color color;

        friend bool operator==(const Placement&, const Placement&) = default;
    };

    /// Finds the panel and the placement again if anything above the widget may have changed.
    void Locate(bool force);
    /// Changes whenever an object between the widget and its panel moves or gets another parent.
    std::uint64_t PathVersion() const;
    void JoinPanel(Panel* panel);
    void RefadeChildren() const;
    /// Answers whether the widget had to be filled again.
    bool Refill();
    void FitCollider();
    bool Shows() const;

    glm::ivec2 size_{100, 100};
    Pivot pivot_ = Pivot::Center;
    int depth_ = 0;
    Color color_ = kWhite;
    Color tint_ = kWhite;

    WidgetGeometry geometry_;
    Look look_;
    Placement placement_;
    Panel* panel_ = nullptr;
    DrawCall* drawCall_ = nullptr;
    std::size_t slot_ = 0;  ///< in the system's list
    std::size_t componentCount_ = 0;
    std::uint64_t pathVersion_ = 0;
    std::uint32_t placementVersion_ = 0;
    bool needsFill_ = true;
    bool needsLocate_ = true;
};

}  // namespace engine
