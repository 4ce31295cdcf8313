/*
 * Shows a long list through a small ring of reused items. SetData makes the items and starts
 * FinishSetUp, which lays them out and fills them a frame later. From then on OnLateFrame watches
 * the panel, FollowView turns its position into the first entry to show, and TurnRing moves and
 * fills items one entry at a time. These steps share `first_`, `count_` and `slots_`, so SetCount
 * must run before anything is laid out for a new count.
 */
#include "ui/lists/UIScrollViewEx.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/widgets/scrolling/PanelSpring.h"

namespace orvane {

using namespace engine;

namespace {

/// Where a new item waits until it is laid out.
constexpr Vector3 kParkingPlace{10000, 10000, 10000};
/// A turn fills every entry that it passes. A longer one passes over the first, which nobody would see.
constexpr int kLongestTurn = 10 * UIScrollViewEx::kMaxRingItems;

}  // namespace

void UIScrollViewEx::SetData(SceneObject* itemPrefab, int maxNums, int currentNums, ScrollViewDataChangeUpdate del) {
    const int wanted = std::min(currentNums, maxNums);
    RequireItems(wanted, TemplateFor(itemPrefab), kMaxRingItems);
    SetCount(maxNums);
    fill_ = std::move(del);
    first_ = 0;
    if (count_ > 0 && currentNums > count_ && currentNums - count_ > 1) {
        InstallSpringBack("UIScrollViewEx:CreateItems() 调用回弹了 clipOffset:");
    }
    UseTemplate(itemPrefab);
    for (const auto& item : MakeItems(wanted)) {
        if (item->object) item->object->SetLocalPosition(kParkingPlace);
        item->SetActive(true);
    }
    if (IsAlive()) Start(FinishSetUp());
}

void UIScrollViewEx::ResetPostion(int idx) {
    LayOut(std::max(idx, 0));
    TurnRing(std::max(idx, 0));
}

// `first_` is set directly and not by TurnRing, because UpdateItem fills the whole ring anyway. A
// fill callback may destroy the list, hence the check before the view is touched.
void UIScrollViewEx::ResetNumAndPosition(int maxNums, int idx) {
    SetCount(maxNums);
    first_ = std::clamp(idx, 0, count_);
    LayOut(first_);
    UpdateItem();
    if (!IsAlive()) return;
    ReturnIfEmpty();
    View().ResetPosition();
}

void UIScrollViewEx::UpdateItem() {
    Log::Plain("UIScrollViewEx:UpdateItem() _iCurrentItemIdx:{0},_itemList.Count:{1},_iMaxNums:{2}", first_,
               ItemCount(), count_);
    ShowItemsInUse();
    // The loop runs over a copy, since a fill callback may change `items_`.
    for (const Items items = items_; const auto& item : items) {
        if (IsInUse(*item)) Fill(*item, count_);
        Rename(*item);
    }
}

void UIScrollViewEx::UpdateItem(int maxNums) {
    if (maxNums < count_) return ResetNumAndPosition(maxNums, 0);
    const int before = count_;
    SetCount(maxNums);
    // Only the entries that the larger count brings into the ring need a place. With 5 items,
    // `first_` at 0 and a count going from 3 to 10, these are 3 and 4.
    for (int entry = std::max(first_, before); entry < count_ && entry - first_ < ItemCount(); ++entry) Bind(entry);
    UpdateItem();
    if (maxNums == before || !IsAlive()) return;
    NotePanelPosition();
    FollowView();
}

void UIScrollViewEx::GotoIndex(int idx) {
    if (idx < 0) return;
    const PosVector now = CheckedSlots();
    Vector3 target;
    if (now.HasAxis()) {
        if (now.FirstOf(idx) >= count_) return;
        const Vector3 slot = slots_[now.FirstOf(idx)];
        target = now.IsHorizontal() ? Vector3(_itemSize.x / 2 - slot.x, panelPos_.y, panelPos_.z)
                                    : Vector3(panelPos_.x, -_itemSize.y / 2 - slot.y, panelPos_.z);
    }
    PanelSpring::Begin(ViewPanel(), target, _fAutoVelocity);
}

void UIScrollViewEx::OnCreate() {
    RecyclingList::OnCreate();
    origin_ = Owner().LocalPosition();
}

void UIScrollViewEx::OnLateFrame() {
    if (NotePanelPosition() && !items_.empty()) FollowView();
}

void UIScrollViewEx::UpdateRootPosition() {
    const PosVector now = DescribeSlots();
    if (now.HasAxis()) ItemRoot().SetLocalPosition(now.Onward() * Vector3(ViewPanel().ViewSize() / 2.0F, 0));
}

Routine UIScrollViewEx::FinishSetUp() {
    co_await NextFrame();
    AnnounceItems();
    ResetPostion(0);
    UpdateItem();
    co_await NextFrame();
    ReturnIfEmpty();
    FindOrigin();
}

// Raising `arrangement_` here also ends a turn that is under way when a fill callback changes the
// count.
void UIScrollViewEx::SetCount(int count) {
    slots_ = CheckedSlots();
    count_ = std::max(count, 0);
    ++arrangement_;
}

void UIScrollViewEx::ReturnIfEmpty() {
    if (count_ == 0) ViewPanel().ScrollTo(origin_);
}

void UIScrollViewEx::FollowView() {
    const PosVector now = CheckedSlots();
    const int line = now.HasAxis() ? SaturateToInt(glm::dot(panelPos_, now.Onward()) / now.Pitch()) : 0;
    const int first = std::max(now.FirstOf(std::min(line, now.LinesOf(count_ - ItemCount()))), 0);
    if (first == first_) return;
    ShowItemsInUse();
    TurnRing(first);
}

void UIScrollViewEx::LayOut(int first) {
    ++arrangement_;
    for (const auto& item : items_) {
        if (item->number >= count_) break;
        item->Place(SaturateToInt(static_cast<double>(first) + item->number), slots_);
        Rename(*item);
    }
    ShowItemsInUse();
}

void UIScrollViewEx::ShowItemsInUse() {
    for (const Items items = items_; const auto& item : items) item->SetActive(IsInUse(*item));
}

void UIScrollViewEx::TurnRing(int first) {
    const int size = ItemCount();
    const int lastFullRing = count_ - size;
    if (size == 0 || first == first_ || std::min(first, first_) > lastFullRing) return;

    // `first_` follows entry by entry, so that each callback finds the ring in order.
    const bool forward = first > first_;
    const int goal = std::min(first, lastFullRing);
    first_ = forward ? std::max(first_, goal - kLongestTurn) : goal + std::min(first_ - goal, kLongestTurn);
    const unsigned arrangement = ++arrangement_;
    while (first_ != goal) {
        // With 5 items, going from 0 to 3 binds entries 5, 6 and 7, which land on items 0, 1 and
        // 2. Going back from 3 to 1 binds 2 and then 1.
        const std::shared_ptr<Item> item = Bind(forward ? size + first_++ : --first_);
        item->SetActive(true);
        Fill(*item, count_);
        // A callback that laid out or turned the ring has set its own `first_`, so this turn must
        // neither go on nor overwrite it.
        if (arrangement_ != arrangement || ItemCount() != size) return;
    }
    first_ = std::min(first, count_);
}

std::shared_ptr<RecyclingList::Item> UIScrollViewEx::Bind(int entry) {
    const std::shared_ptr<Item>& item = items_[entry % ItemCount()];
    item->Place(entry, slots_);
    Rename(*item);
    return item;
}

void UIScrollViewEx::Rename(const Item& item) {
    item.SetName(Format("Item{0}-{1}", item.number, item.entry));
}

}  // namespace orvane
