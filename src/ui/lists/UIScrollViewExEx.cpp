/*
 * Shows a grid of entries through a ring of reused items. OnCreate fixes the ring's size and hooks
 * the scroll view's drag events; while these say that the list moves, OnLateFrame rebinds the
 * items whose entries have changed. Jumps go the other way: AdjustPanelShowRange picks `first_`
 * and moves the object and its clip region, and BindRing then fills the ring from there, so the
 * two must run in that order.
 */
#include "ui/lists/UIScrollViewExEx.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"

namespace orvane {

using namespace engine;

namespace {

constexpr int kSpareLines = 2;

}  // namespace

void UIScrollViewExEx::SetData(SceneObject* itemPrefab, int maxNums, int initShowDataIdx,
                               ScrollViewDataChangeUpdate del) {
    // A script that adds the list can set its sizes only after its creation.
    const int ringSize = ringSize_ > 0 ? ringSize_ : RingSizeNow();
    if (maxNums > 0) RequireItems(ringSize, TemplateFor(itemPrefab));
    SetCount(maxNums);
    ringSize_ = ringSize;
    fill_ = std::move(del);
    first_ = 0;
    UseTemplate(itemPrefab);
    if (maxNums > 0) {
        for (const auto& item : MakeItems(ringSize_)) item->Place(0, slots_);
        HideAll();
    }
    if (IsAlive()) Start(FinishSetUp(initShowDataIdx));
}

void UIScrollViewExEx::UpdateDataAmount(int dataAmount) {
    SetCount(dataAmount);
    if (first_ < count_) {
        UpdateItem();
    } else {
        ResetPostion(0);
    }
}

void UIScrollViewExEx::ResetNumAndPosition(int maxNums, int idx) {
    UpdateDataAmount(maxNums);
    // UpdateDataAmount may have run fill callbacks, and one of them may have destroyed the list.
    if (IsAlive()) ResetPostion(idx);
}

void UIScrollViewExEx::ResetPostion(int dataIdx) {
    AdjustPanelShowRange(dataIdx < count_ ? dataIdx : 0);
    if (count_ == 0) {
        HideAll();
    } else {
        BindRing(first_, Pass::Jump);
    }
}

void UIScrollViewExEx::UpdateItem() {
    AdjustPanelShowRange(first_);
    BindRing(first_, Pass::Refresh);
}

void UIScrollViewExEx::OnCreate() {
    ScrollView& view = View();
    view.contentPivot = Pivot::TopLeft;
    Owner().SetLocalPosition({});
    ViewPanel().SetClipOffset({});
    RecyclingList::OnCreate();
    ringSize_ = RingSizeNow();

    const auto becomes = [self = Ref(this)](Motion motion) {
        return [self, motion] {
            if (self) self->motion_ = motion;
        };
    };
    view.onDragStarted = becomes(Motion::Moving);
    view.onStoppedMoving = becomes(Motion::Stopped);
}

void UIScrollViewExEx::OnLateFrame() {
    if (motion_ == Motion::None || items_.empty()) return;
    const Motion before = motion_;
    // The state moves on before the check, so that a motion that starts during a callback is not
    // overwritten. After a stop, two late frames still check the items, and the second goes on to
    // the correction below.
    if (before != Motion::Moving) motion_ = before == Motion::Stopped ? Motion::StoppedAFrameAgo : Motion::None;
    CheckItemPosOnDrag();
    if (before != Motion::StoppedAFrameAgo || !IsAlive()) return;
    if (count_ < ringSize_ && first_ == 0 && Scrolled(slots_) < 0) AdjustPanelShowRange(0);
}

PosVector UIScrollViewExEx::DescribeSlots() const {
    PosVector slots = RecyclingList::DescribeSlots();
    slots.start = PosVector::Start::TopLeft;
    slots.perLine = SaturateToInt(slots.IsHorizontal() ? _gridSize.y : _gridSize.x);
    // Without a line in view there is no grid either.
    if (VisibleLines() < 1) slots.perLine = 0;
    return slots;
}

void UIScrollViewExEx::UpdateRootPosition() {
    ItemRoot().SetLocalPosition(Vector3(ViewPanel().ViewSize() * Vector2(-0.5F, 0.5F), 0));
}

// Reads the view's movement and not DescribeSlots, which itself calls this method.
int UIScrollViewExEx::VisibleLines() const {
    return SaturateToInt(View().movement == Movement::Horizontal ? _gridSize.x : _gridSize.y);
}

int UIScrollViewExEx::RingSizeNow() const {
    const PosVector now = DescribeSlots();
    if (!now.HasAxis() || now.perLine < 1) return 0;
    // A vertical list with 3 columns and 4 rows gets 3 * (4 + 2) = 18 items. The product is a
    // double, so a huge one is cut to the range of int instead of overflowing.
    return SaturateToInt(now.perLine * (static_cast<double>(VisibleLines()) + kSpareLines));
}

Routine UIScrollViewExEx::FinishSetUp(int initShowDataIdx) {
    if (count_ > 0) co_await NextFrame();
    AnnounceItems();
    co_await NextFrame();
    ResetPostion(initShowDataIdx);
}

void UIScrollViewExEx::SetCount(int count) {
    slots_ = CheckedSlots();
    count_ = std::max(count, 0);
    if (!slots_.HasAxis()) Log::Warning("滑动方式选择错误");
}

float UIScrollViewExEx::Scrolled(const PosVector& slots) const {
    return -glm::dot(ViewPanel().ClipOffset(), Vector2(slots.Onward()));
}

void UIScrollViewExEx::AdjustPanelShowRange(int dataIdx) {
    const PosVector now = CheckedSlots();
    if (!now.HasAxis()) throw std::logic_error("scroll view 非纵向或横向滑动");

    // Only full lines count, so a last line that is partly filled may stay below the view; screens are laid out for it.
    const int fullLines = count_ / now.perLine;
    const int wanted = std::max(dataIdx, 0) / now.perLine;
    int line = wanted > fullLines ? 0 : wanted;
    if (VisibleLines() - 1 > fullLines - line) line = std::max(fullLines - VisibleLines(), 0);

    first_ = now.FirstOf(line);
    const Vector3 position = now.Onward() * (static_cast<float>(line) * now.Pitch());
    Owner().SetLocalPosition(position);
    ViewPanel().SetClipOffset(-position);
}

void UIScrollViewExEx::CheckItemPosOnDrag() {
    const PosVector now = CheckedSlots();
    const int first = now.HasAxis() ? now.FirstOf(SaturateToInt(std::floor(Scrolled(now) / now.Pitch()))) : 0;
    if (first >= 0 && first < count_ && first != first_) BindRing(first, Pass::Drag);
}

void UIScrollViewExEx::BindRing(int first, Pass pass) {
    const int size = ItemCount();
    const std::int64_t before = std::exchange(first_, first);
    std::vector<std::pair<std::shared_ptr<Item>, std::int64_t>> touched;
    for (std::int64_t entry = first; entry - first < size; ++entry) {
        // A drag touches only what is new. With 18 items, going from 0 to 3 skips entries 3 to 17
        // and puts 18, 19 and 20 on items 0, 1 and 2.
        if (pass == Pass::Drag && entry >= before && entry < before + size) continue;
        const std::shared_ptr<Item>& item = items_[entry % size];
        if (entry < count_) {
            item->Place(static_cast<int>(entry), slots_);
        } else if (pass != Pass::Drag) {
            item->entry = Item::kNoEntry;
        }
        touched.emplace_back(item, entry);
    }

    // Callbacks run only after the whole ring is placed, and `touched` keeps the items alive if a
    // callback changes `items_`.
    for (const auto& [item, entry] : touched) {
        const bool hasEntry = entry < count_;
        if (hasEntry || pass != Pass::Drag) item->SetActive(item->IsWithin(count_));
        if (hasEntry) Fill(*item, count_);
        const std::int64_t named = hasEntry && item->IsWithin(count_) ? item->entry : entry;
        if (pass != Pass::Refresh) item->SetName(Format("item_{0}_{1}", item->number, named));
    }
}

void UIScrollViewExEx::HideAll() {
    for (const Items items = items_; const auto& item : items) {
        item->entry = Item::kNoEntry;
        item->SetActive(false);
    }
}

}  // namespace orvane
