/*
 * Turns the widgets gathered for a panel into draw calls and submits these with a matrix, an alpha
 * and clips. Regroup empties `gathered_` into `drawCalls_`; Submit then works out the setting
 * afresh from this panel and those above it, so moving or fading needs no regrouping.
 * FinalClipRegion is the common source for drawing, for Shows and for ClearView, while ScrollTo
 * shifts the offset that it adds.
 */
#include "engine/widgets/Panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame/Screen.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/graphics/cameras/Camera.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetSystem.h"
#include "engine/widgets/drawing/DrawCall.h"

namespace engine {

namespace {

/// So narrow that no pixel lies within it.
constexpr float kHardEdge = 1e-3F;
constexpr int kMaxRenderQueue = 1 << 24;

Vector2 FadeWidth(const Panel& panel) {
    if (panel.clipping != Clipping::Soft) return {};
    return {std::max(0.0F, panel.clipSoftness.x), std::max(0.0F, panel.clipSoftness.y)};
}

/// Takes the panel's space to -1..1 across its clip region.
Matrix4 ToClipRegion(const Panel& panel) {
    // For a region centred at x = 100 and 200 wide, the scale is 0.01 and the shift -1, so x = 200
    // lands on 1. The lower bound on the size avoids a division by zero for an empty region.
    const Vector4 region = panel.FinalClipRegion();
    const Vector2 scale = 2.0F / glm::max(Vector2(region.z, region.w), kHardEdge);
    return Compose(Vector3(-Vector2(region) * scale, 0), Quaternion(), Vector3(scale, 1));
}

}  // namespace

Panel::Panel() = default;
// Defined here because destroying the `unique_ptr`s needs the complete DrawCall, which the header
// only declares.
Panel::~Panel() = default;

void Panel::SetBaseClipRegion(Vector4 region) {
    if (!IsFinite(Vector3(region)) || !std::isfinite(region.w)) return;
    baseClipRegion_ = {region.x, region.y, std::max(region.z, 0.0F), std::max(region.w, 0.0F)};
}

void Panel::SetClipOffset(Vector2 offset) {
    if (IsFinite(Vector3(offset, 0))) clipOffset_ = offset;
}

Vector4 Panel::FinalClipRegion() const {
    if (clipping != Clipping::None) return baseClipRegion_ + Vector4(clipOffset_, 0, 0);
    const WidgetRoot* root = FindRoot();
    // The base region plays no part without clipping; the offset alone is the centre.
    return {clipOffset_, root ? root->ViewSize() : Screen::Size()};
}

Vector2 Panel::ViewSize() const {
    const Vector4 region = FinalClipRegion();
    return {region.z, region.w};
}

Rect Panel::ClearView() const {
    // The fade takes its width from both sides: 300 by 200 with a softness of 4 leaves 292 by 192.
    const Vector2 size = glm::max(ViewSize() - 2.0F * FadeWidth(*this), 0.0F);
    const Vector2 corner = Vector2(FinalClipRegion()) - size * 0.5F;
    return {corner.x, corner.y, size.x, size.y};
}

bool Panel::Shows(Vector3 worldPoint) const {
    for (const Panel* panel = this; panel; panel = panel->FindParent()) {
        if (!panel->IsRunning() || !(panel->alpha > 0)) return false;
        if (panel->clipping == Clipping::None) continue;
        // Each panel tests the point in its own space, so rotated or scaled parents work too. A
        // point in a fading edge still counts as shown.
        const Vector2 place = ToClipRegion(*panel) * Vector4(panel->Owner().PointToLocal(worldPoint), 1);
        if (std::abs(place.x) > 1 || std::abs(place.y) > 1) return false;
    }
    return true;
}

void Panel::ScrollTo(Vector3 localPosition) {
    SceneObject& object = Owner();
    // In doubles, or a jump from far down a long list would leave its rounding error in the clip region for good.
    const glm::dvec3 before = object.LocalPosition();
    object.SetLocalPosition(localPosition);
    // Brings the move into the panel's own space by undoing rotation and scale: at scale 2, moving
    // up by 50 lowers the offset by 25. A scale of zero gives an offset that is not finite, which
    // SetClipOffset ignores.
    const glm::dvec2 moved =
        glm::dquat(glm::inverse(object.LocalRotation())) * (glm::dvec3(object.LocalPosition()) - before);
    SetClipOffset(glm::dvec2(clipOffset_) - moved / glm::dvec2(object.LocalScale()));
}

WidgetRoot* Panel::FindRoot() const {
    return Owner().GetInParents<WidgetRoot>();
}

Panel* Panel::FindParent() const {
    const SceneObject* parent = Owner().Parent();
    // The search starts one object up, since it includes the object it starts from; otherwise a
    // panel would find itself and the loops over parents would never end.
    return parent ? parent->GetInParents<Panel>() : nullptr;
}

void Panel::OnEnable() {
    WidgetSystem::Instance().Add(*this);
}

void Panel::OnDisable() {
    WidgetSystem::Instance().Remove(*this);
    drawCalls_.clear();
}

// Sorts by depth, with the serial number settling ties, and gives each run of equal looks one draw
// call. Looks A, A, B, A make three: joining the last A to the first two would draw it beneath B.
void Panel::Regroup() {
    std::ranges::sort(gathered_, {}, [](const Widget* widget) { return std::pair(widget->depth_, widget->Serial()); });
    std::size_t used = 0;
    for (auto first = gathered_.begin(); first != gathered_.end();) {
        const auto end = std::find_if(first, gathered_.end(),
                                      [&](const Widget* widget) { return widget->look_ != (*first)->look_; });
        // Draw calls of the last grouping are reused in order; new ones are made only when these
        // run out, and the resize below drops the surplus.
        if (used == drawCalls_.size()) drawCalls_.push_back(std::make_unique<DrawCall>());
        drawCalls_[used++]->Assign({first, end});
        first = end;
    }
    drawCalls_.resize(used);
    gathered_.clear();
}

Matrix4 Panel::OnPixelGrid() const {
    Matrix4 matrix = Owner().LocalToWorld();
    const WidgetRoot* root = FindRoot();
    if (!root) return matrix;
    const Camera* camera = root->FindCamera();
    const Vector2 picture = root->PictureSize();
    // The size of a pixel in world units, with the picture's height taken as 2 units: 0.002 for a
    // height of 1000.
    const float pixel = 2 / picture.y;
    const Vector2 corner = Vector2((camera ? camera->Owner() : root->Owner()).Position()) - picture * 0.5F * pixel;
    // The bias keeps a panel that lies exactly between two pixels from flickering between them.
    const Vector2 pixels = glm::floor((Vector2(matrix[3]) - corner) / pixel + 0.49F);
    matrix[3] = Vector4(corner + pixels * pixel, matrix[3].z, 1);
    return matrix;
}

int Panel::Submit(int renderQueue) {
    // Stored before the early return, so that StartingRenderQueue is current even for a panel that
    // draws nothing and uses up no number.
    startingRenderQueue_ = renderQueue;
    if (drawCalls_.empty()) return renderQueue;

    DrawCall::Setting setting{
        .localToWorld = OnPixelGrid(), .density = density_, .layer = Owner().Layer(), .sortingOrder = sortingOrder};
    for (const Panel* panel = this; panel; panel = panel->FindParent()) {
        setting.alpha *= panel->IsRunning() ? Clamp01(panel->alpha) : 0;
        // Goes on past the last free clip, because the panels further up still count towards the
        // alpha. As the walk starts at this panel, the outermost clips are the ones left out.
        if (panel->clipping == Clipping::None || setting.clipCount == kMaxClips) continue;
        const Matrix4 toPanel = panel->Owner().WorldToLocal() * setting.localToWorld;
        // Half the size over the fade width: 300 wide with a fade of 4 gives 37.5, which times the
        // distance from the edge in clip space reaches 1 where the fade ends.
        const Vector2 sharpness = panel->ViewSize() * 0.5F / glm::max(FadeWidth(*panel), kHardEdge);
        setting.clips.at(setting.clipCount++) = {ToClipRegion(*panel) * toPanel, Vector4(sharpness, 0, 0)};
    }

    int next = std::clamp(StartingRenderQueue(), 0, kMaxRenderQueue);
    for (const auto& drawCall : drawCalls_) drawCall->Submit(setting, next++);
    // Three draw calls from 3000 on answer 3003. A panel with a fixed queue hands back the number
    // it was given, so it leaves no gap for the next.
    return fixedRenderQueue ? renderQueue : next;
}

}  // namespace engine
