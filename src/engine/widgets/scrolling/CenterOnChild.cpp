/*
 * Turns the end of a drag into a spring towards one child. OnFrame connects to the release of the
 * view found in the parents; Recenter then picks a child by where the glide would end, and
 * CenterOn starts a PanelSpring on the view's panel. The view drops its remaining glide once it
 * sees that spring moving.
 */
#include "engine/widgets/scrolling/CenterOnChild.h"

#include <limits>

#include "engine/core/objects/SceneObject.h"
#include "engine/widgets/layout/Extent.h"
#include "engine/widgets/scrolling/PanelSpring.h"
#include "engine/widgets/scrolling/ScrollView.h"

namespace engine {

namespace {

/// How far the content must move to bring the child to the middle.
Vector2 ShiftToCenter(const ScrollView& view, const SceneObject& child) {
    const Vector2 place = MatrixBetween(child, view.Owner())[3];
    return (Vector2(view.View().FinalClipRegion()) - place) * view.Axes();
}

}  // namespace

void CenterOnChild::Recenter() {
    const ScrollView* view = FindView();
    if (!view) return;
    SceneObject* nearest = nullptr;
    float least = std::numeric_limits<float>::infinity();
    for (SceneObject* child : Owner().Children()) {
        // The best shift is the one closest to the glide that is left: with 300 left, shifts of 0,
        // 250 and 500 lie 300, 50 and 200 away, so the second child wins.
        const float distance = glm::distance(ShiftToCenter(*view, *child), view->GlideLeft());
        // Written this way round, the test also rejects a distance that is not a number.
        if (!child->IsActiveSelf() || !(distance < least)) continue;
        nearest = child;
        least = distance;
    }
    if (nearest) CenterOn(*nearest);
}

void CenterOnChild::CenterOn(SceneObject& child) {
    const ScrollView* view = FindView();
    if (!view) return;
    centered_ = child;
    PanelSpring& spring =
        PanelSpring::Begin(view->View(), view->PositionAfter(ShiftToCenter(*view, child)), springStrength);
    // The spring sits on the panel's object and may outlive this component, hence the Ref. The
    // copy lets the callback replace onFinished while it runs.
    spring.onFinished = [self = Ref<CenterOnChild>(this)] {
        if (const std::function<void()> finished = self ? self->onFinished : nullptr) finished();
    };
}

void CenterOnChild::OnFrame() {
    if (followed_ && Owner().IsWithin(followed_->Owner())) return;
    followed_ = FindView();
    released_.Disconnect();
    if (!followed_) return;
    released_ = followed_->released.Connect([this] {
        if (IsRunning()) Recenter();
    });
}

ScrollView* CenterOnChild::FindView() const {
    return Owner().GetInParents<ScrollView>();
}

}  // namespace engine
