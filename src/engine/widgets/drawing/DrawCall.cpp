/*
 * Turns a run of widgets into one mesh and one material and submits them for a frame. Assign marks
 * the mesh stale when the run differs, as Invalidate does at any time; Submit rebuilds only a
 * stale or missing mesh, but prepares the material each time it draws. Vertices are baked in the
 * panel's space, so moving the whole panel changes only the matrix in the setting.
 */
#include "engine/widgets/drawing/DrawCall.h"

#include <algorithm>
#include <string_view>

#include "engine/graphics/Drawing.h"
#include "engine/widgets/drawing/WidgetShader.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, Panel::kMaxClips> kClipNames{"_Clip0", "_Clip1", "_Clip2", "_Clip3"};
constexpr std::array<std::string_view, Panel::kMaxClips> kSharpnessNames{"_ClipSharpness0", "_ClipSharpness1",
                                                                         "_ClipSharpness2", "_ClipSharpness3"};

}  // namespace

void DrawCall::Assign(std::span<Widget* const> widgets) {
    if (!std::ranges::equal(widgets, widgets_)) {
        widgets_.assign(widgets.begin(), widgets.end());
        needsBuild_ = true;
    }
    // The run must not be empty, as the first widget's look stands for all of them.
    look_ = widgets.front()->look_;
    for (Widget* widget : widgets) widget->drawCall_ = this;
}

void DrawCall::Submit(const Setting& setting, int renderQueue) {
    renderQueue_ = renderQueue;
    sortingOrder_ = setting.sortingOrder;
    // Negated so that a NaN alpha draws nothing either. A stale mesh stays stale until the panel
    // shows again.
    if (!(setting.alpha > 0)) return;
    if (needsBuild_ || !mesh_) Build(setting.density);
    PrepareMaterial(setting);
    Drawing::MeshThisFrame(*mesh_, setting.localToWorld, *material_, setting.layer, sortingOrder_);
}

void DrawCall::Build(float density) {
    if (!mesh_) mesh_ = MakeAsset<Mesh>();
    Geometry shape = mesh_->TakeShape();
    shape.vertices.clear();
    shape.indices.clear();
    for (const Widget* widget : widgets_) {
        Matrix4 toPanel = widget->placement_.toPanel;
        if (look_.onPixelGrid) {
            // Only the translation is snapped to whole pixels: at a density of 2, an offset of
            // 10.3 becomes round(20.6) / 2 = 10.5.
            for (const int axis : {0, 1}) toPanel[3][axis] = std::round(toPanel[3][axis] * density) / density;
        }
        const WidgetGeometry& quads = widget->geometry_;
        const auto vertex = [&](std::size_t index) {
            return Vertex{toPanel * Vector4(quads.positions[index], 1), quads.uvs[index],
                          Pixel::From(quads.colors[index] * widget->placement_.color), -kForward};
        };
        for (std::size_t first = 0; first + 3 < quads.positions.size(); first += 4) {
            shape.AddQuad(vertex(first), vertex(first + 1), vertex(first + 2), vertex(first + 3));
        }
    }
    mesh_->SetShape(std::move(shape));
    needsBuild_ = false;
    ++buildCount_;
}

void DrawCall::PrepareMaterial(const Setting& setting) {
    const Material* source = look_.material.Get();
    // A material with a foreign shader is copied whole. One with the toolkit's unclipped shader,
    // or none at all, gets the variant for the clip count and hands over just its main colour and
    // texture.
    if (source && source->shader != WidgetShader(0)) {
        // Any of its values may have changed since the last frame.
        material_ = source->Copy();
    } else {
        if (!material_) material_ = MakeAsset<Material>(nullptr);
        material_->shader = WidgetShader(setting.clipCount);
        material_->SetMainColor(source ? source->MainColor() : kWhite);
        if (source) material_->SetMainTexture(source->MainTexture().Get());
    }
    if (look_.texture) material_->SetMainTexture(look_.texture.Get());
    // Set on the draw call's own material, so that the shared source keeps its queue.
    material_->SetRenderQueue(renderQueue_);
    material_->SetFloat("_PanelAlpha", setting.alpha);
    for (int clip = 0; clip < setting.clipCount; ++clip) {
        material_->SetMatrix(kClipNames.at(clip), setting.clips.at(clip).fromPanel);
        material_->SetVector(kSharpnessNames.at(clip), setting.clips.at(clip).sharpness);
    }
}

}  // namespace engine
