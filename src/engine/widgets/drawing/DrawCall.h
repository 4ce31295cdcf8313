#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"

namespace engine {

class Mesh;

/// Widgets of one panel that are neighbours in depth and look alike, drawn as one mesh. Main thread only.
class DrawCall {
public:
    /// As of the last layout.
    int RenderQueue() const { return renderQueue_; }
    int SortingOrder() const { return sortingOrder_; }

    std::size_t WidgetCount() const { return widgets_.size(); }
    /// How often the mesh has been built.
    int BuildCount() const { return buildCount_; }

private:
    friend class Panel;
    friend class Widget;

    struct Clip {
        Matrix4 fromPanel;
        Vector4 sharpness;
    };
    /// What all draw calls of a panel are drawn with in one frame.
    struct Setting {
        Matrix4 localToWorld;
        std::array<Clip, Panel::kMaxClips> clips;
        int clipCount = 0;
        float alpha = 1;
        float density = 1;
        int layer = 0;
        int sortingOrder = 0;
    };

    void Assign(std::span<Widget* const> widgets);
    void Invalidate() { needsBuild_ = true; }
    void Submit(const Setting& setting, int renderQueue);
    void Build(float density);
    void PrepareMaterial(const Setting& setting);

    std::vector<Widget*> widgets_;
    Widget::Look look_;
    Ref<Mesh> mesh_;
    Ref<Material> material_;
    int renderQueue_ = 0;
    int sortingOrder_ = 0;
    int buildCount_ = 0;
    bool needsBuild_ = true;
};

}  // namespace engine
