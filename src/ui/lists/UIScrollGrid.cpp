/*
 * Shows a long list through a short run of live items that starts at entry first_, and keeps the
 * items not in use as hidden spares. A change of the count goes through AdjustItems, which moves
 * items between live_ and spare_ and makes more when the spares run out. When the panel has moved
 * by the end of a frame, FirstShown turns its position into an entry, MoveWindow rotates the live
 * items to it, and FillAll fills those that changed. Init must come before any of this, as it
 * fixes slots_ and origin_. Callbacks can change the list halfway, so several steps read its state
 * again after one.
 */
#include "ui/lists/UIScrollGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/widgets/scrolling/PanelSpring.h"

namespace orvane {

using namespace engine;

namespace {

constexpr int kSpareLines = 2;
/// Added to the panel's position before the first shown line is worked out. It makes a vertical list keep a line longer
/// and a horizontal one drop it sooner; the scripts see both in `GetFirstShowIndex`.
constexpr float kRevise = -20;

int Plus(int number, int more) {
    return SaturateToInt(static_cast<double>(number) + more);
}

/// The whole cells of so many lines.
int CellsOf(float lines, const PosVector& slots) {
    return std::max(SaturateToInt(lines * static_cast<float>(slots.perLine)), 0);
}

}  // namespace

void UIScrollGrid::SetData(SceneObject* itemPrefab, int maxNums, int currentNums, ScrollViewDataChangeUpdate del) {
    Log::Plain("UIScrollGrid.SetData() itemPrefab:{0}, maxNums:{1}, currentNums:{2}, del:{3}",
               itemPrefab ? itemPrefab->Name() : "", maxNums, currentNums, del ? "ScrollViewDataChangeUpdate" : "");
    // The capacity and the template are checked before the first change, so that an error leaves
    // the old data showing.
    const int capacity = CapacityFor(currentNums);
    RequireItems(std::min(maxNums, capacity), TemplateFor(itemPrefab));
    UseTemplate(itemPrefab);
    // This moves the view but not panelPos_, which still holds the old place. If the count
    // changes, UpdateItem reads that place and brings the view back to about there; if not, the
    // view stays at the start.
    ScrollTo(1);
    capacity_ = capacity;
    fill_ = std::move(del);
    first_ = 0;
    ClearItems();
    if (!IsAlive()) return;
    SetNum(maxNums);
    UpdateItem();
}

void UIScrollGrid::SetBasic(ScrollViewDataChangeUpdateEx update, SceneObject* itemPrefab, int maxNums, int maxShowNum) {
    SetDelegate(std::move(update));
    SetPrefab(itemPrefab);
    SetNum(maxNums);
    if (IsAlive()) SetMaxShowNum(maxShowNum);
}

void UIScrollGrid::SetNum(int num) {
    Log::Plain("UIScrollGrid.SetNum() begin num:{0}", num);
    Init();
    RequireItems(std::min(num, capacity_), template_.Get());
    StopAction();
    // adaptedCount_ takes the old count, and that difference is what makes the next
    // AdjustNumberChangePosition act.
    adaptedCount_ = std::exchange(count_, std::max(num, 0));
    AdjustItems(count_);
    Log::Plain("UIScrollGrid.SetNum() num:{0}", num);
}

void UIScrollGrid::AdjustNumberChangePosition() {
    if (count_ == adaptedCount_ || !IsAlive()) return;
    // With 20 entries left, 8 whole cells in view and entry 40 shown before, the window and the
    // view go to entry 12. What MoveWindow answers is dropped here, so the caller must fill.
    const int first = Clamped(FirstShown(), completeCount_);
    MoveWindow(first);
    GotoIndex(first);
    adaptedCount_ = count_;
}

void UIScrollGrid::UpdateItem() {
    AdjustNumberChangePosition();
    UpdateIndexRange(1, count_);
}

void UIScrollGrid::UpdateItem(int maxNums) {
    AdjustItems(std::max(maxNums, 0));
    FillRange(1, maxNums, maxNums);
}

void UIScrollGrid::UpdateIndex(int index) {
    // The index counts from 1 and first_ from 0. With first_ at 10 and 8 live items, 11 to 18 are
    // live, and 11 is position 0.
    if (index > first_ && index <= LiveEnd()) FillAll(LiveItems(index - 1 - first_, 1), count_);
}

void UIScrollGrid::InsertIndex(int index) {
    const int entry = std::max(index, 1) - 1;
    Log::Plain(
        "UIScrollGrid.InsertIndex() index:{0}, _iCurrentNums: {1}, _iMaxShowNums:{4}, _iCurrentItemIdx:{2} "
        "_itemList:{3}",
        entry, count_, first_, LiveCount(), capacity_);
    Init();
    CheckedSlots();
    if (count_ == std::numeric_limits<int>::max()) Fail("it cannot have more entries");
    const bool grows = LiveCount() < capacity_;
    if (grows) RequireItems(LiveCount() + 1, template_.Get());

    const int position = std::clamp(entry - first_, 0, LiveCount());
    adaptedCount_ = ++count_;
    if (grows) {
        const Items added = InsertItems(position, 1);  // its callback may change the count
        FillAll(added, count_);
    } else if (position < LiveCount()) {
        // The items from the new entry on keep their contents and slide one slot further, and the
        // last one comes round to show what was inserted. So one item needs filling, even when the
        // entry lies before the window and position is 0.
        FillAll(MoveItem(LiveCount() - 1, position, false), count_);
    }
    FollowView();
}

void UIScrollGrid::RemoveIndex(int index) {
    Log::Plain("UIScrollGrid.RemoveIndex() index:{0}, _iCurrentNums: {1}, _iCurrentItemIdx:{2} _itemList:{3}",
               Plus(index, -1), count_, first_, LiveCount());
    if (index > count_ || count_ == 0) return;
    CheckedSlots();
    // CloseGapAt compares the window with the count before the removal, so count_ drops only
    // afterwards, and before the fill callbacks run.
    const Items changed = CloseGapAt(index > 0 ? index - 1 : count_ - 1);
    adaptedCount_ = count_ = std::max(count_ - 1, 0);
    FillAll(changed, count_);
    FollowView();
}

void UIScrollGrid::ScrollTo(int index, bool action) {
    Log::Plain("UIScrollGrid.ScrollTo() index:{0}", index);
    Init();
    if (index > 1 && count_ == 0) return;
    const PosVector now = CheckedSlots();
    const int page = CellsOf(LinesInView(now), now);
    const int wanted = std::max(std::min(index, count_), 1) - 1;
    // The last line counts as full. Nine entries, 2 to a line, take 10 cells; with 4 cells in view
    // the start is at most entry 6, so index 9 goes there. A list shorter than the view stays at
    // its first slot.
    const Vector3 slot = slots_[page > count_ ? 0 : std::min(wanted, now.FirstOf(now.LinesOf(count_)) - page)];
    // A slot is the middle of a cell, so half an item is taken off to reach its near edge. Slots
    // further down have a lower y, hence the sign.
    const Vector3 target = origin_ + now.Onward() * ((now.IsHorizontal() ? slot.x : -slot.y) - now.ItemAlong() / 2);
    if (action) {
        PanelSpring::Begin(ViewPanel(), target, _fAutoVelocity);
    } else {
        ViewPanel().ScrollTo(target);
    }
}

void UIScrollGrid::GotoIndex(int idx) {
    ScrollTo(Plus(idx, 1));
}

void UIScrollGrid::ResetNumAndPosition(int maxNums, int idx) {
    SetNum(maxNums);
    UpdateItem();
    ResetPostion(idx);
    if (IsAlive()) View().ResetPosition();
}

void UIScrollGrid::StopAction() {
    PanelSpring::Stop(ViewPanel());
}

void UIScrollGrid::UpdateAtNewPosition() {
    // This reads panelPos_ and not the panel itself, so a caller that wants the present place must
    // call NotePanelPosition first.
    const int first = FirstShown();
    Log::Plain("UIScrollGrid.UpdateAtNewPosition() itemIdx:{0}", first);
    ResetPostion(first);
}

int UIScrollGrid::GetFirstShowIndex() {
    Init();
    return Plus(FirstShown(), 1);
}

float UIScrollGrid::GetScrollOffset() const {
    return initialized_ ? glm::dot(Owner().LocalPosition() - origin_, DescribeSlots().Onward()) : 0;
}

void UIScrollGrid::SetScrollOffset(float offset) {
    Init();
    ViewPanel().ScrollTo(origin_ + DescribeSlots().Onward() * offset);
}

void UIScrollGrid::ChangeSize(Vector4 clipSize, Vector2 offset) {
    RecyclingList::ChangeSize(clipSize, offset);
    _UpdateMaxCompleteShowNum();
}

void UIScrollGrid::_UpdateMaxCompleteShowNum() {
    const PosVector now = CheckedSlots();
    if (now.HasAxis()) completeCount_ = CellsOf(std::floor(LinesInView(now)), now);
}

void UIScrollGrid::Init() {
    if (initialized_) return;
    slots_ = CheckedSlots();
    // Set only after CheckedSlots has passed, so that unusable sizes throw and a later use can try
    // again.
    initialized_ = true;
    ItemRoot();
    FindOrigin();
    panelPos_ = origin_;
    _UpdateMaxCompleteShowNum();
}

void UIScrollGrid::OnCreate() {
    Log::Plain("UIScrollGrid.OnCreate()");
    RecyclingList::OnCreate();
}

void UIScrollGrid::OnEnable() {
    Log::Plain("UIScrollGrid.OnEnable()");
    if (DescribeSlots().IsUsable()) Init();
}

void UIScrollGrid::OnFirstFrame() {
    Log::Plain("UIScrollGrid.OnFirstFrame()");
}

void UIScrollGrid::OnLateFrame() {
    if (initialized_ && NotePanelPosition()) UpdateAtNewPosition();
}

void UIScrollGrid::OnDestroy() {
    fillBatch_ = nullptr;
    live_.clear();
    spare_.clear();
    RecyclingList::OnDestroy();
}

void UIScrollGrid::UpdateRootPosition() {
    const PosVector now = DescribeSlots();
    if (!now.HasAxis()) return;
    const Vector2 center = ViewPanel().FinalClipRegion();
    // Onward points from the middle of the view to the edge where the list begins. A view 600 high
    // around y 0 puts the root at y 300.
    ItemRoot().SetLocalPosition(Vector3(center + Vector2(now.Onward()) * ViewPanel().ViewSize() / 2.0F, 0));
}

RecyclingList::Items UIScrollGrid::LiveItems(int position, int count) const {
    return {live_.begin() + position, live_.begin() + position + count};
}

int UIScrollGrid::ViewLength(int axis) const {
    const Panel& panel = ViewPanel();
    // Clearing the lowest bit makes the length even: 601 becomes 600, and with a soft edge of 4 on
    // each side 592 is left.
    const auto even = static_cast<float>(SaturateToInt(std::round(panel.ViewSize()[axis])) & ~1);
    const float softness = panel.clipping == Clipping::Soft ? panel.clipSoftness[axis] : 0;
    return SaturateToInt((even / 2 - softness) * 2);
}

float UIScrollGrid::LinesInView(const PosVector& slots) const {
    if (!slots.HasAxis()) return 0;
    const int length = slots.IsHorizontal() ? _getViewWidth() : _getViewHeight();
    // The last line needs no gap after it, so one gap is added to the view. Items of 90 with gaps
    // of 10 in a view of 390 give 400 / 100, exactly 4 lines.
    return (slots.SpaceAlong() + static_cast<float>(length)) / slots.Pitch();
}

int UIScrollGrid::CapacityFor(int maxShowNum) const {
    const PosVector now = CheckedSlots();
    if (maxShowNum != 0 || !now.HasAxis()) return std::max(maxShowNum, 0);
    // A view of 4.3 lines with 3 cells each gets 5 + 2 lines, which is 21 items.
    return CellsOf(std::ceil(LinesInView(now)) + kSpareLines, now);
}

int UIScrollGrid::FirstShown() const {
    const PosVector now = CheckedSlots();
    if (!now.HasAxis()) return 0;
    const int axis = now.IsHorizontal() ? 0 : 1;
    const float moved = panelPos_[axis] - origin_[axis] + kRevise;
    Log::Plain(now.IsHorizontal()
                   ? "UIScrollGrid:_GetFirstShowIndex() x:{4}, px:{0} pox:{1}, itemSize:{2}, spaceSize:{3}"
                   : "UIScrollGrid:_GetFirstShowIndex() y:{4}, py:{0} poy:{1}, itemSize:{2}, spaceSize:{3}",
               panelPos_[axis], origin_[axis], now.ItemAlong(), now.SpaceAlong(), moved);
    return now.FirstOf(SaturateToInt((moved + now.SpaceAlong()) * now.Onward()[axis] / now.Pitch()));
}

int UIScrollGrid::Clamped(int first, int scope) const {
    Log::Plain("UIScrollGrid._computeIndex() newFirstItemIndex:{0}, scope:{1}, _iCurrentNums:{2} last:{3}", first,
               scope, count_, count_);
    return std::max(std::min(first, count_ - scope), 0);
}

void UIScrollGrid::FollowView() {
    if (!IsAlive()) return;
    NotePanelPosition();
    UpdateAtNewPosition();
}

RecyclingList::Items UIScrollGrid::MoveWindow(int newFirst) {
    const int size = LiveCount();
    const int first = Clamped(newFirst, size);
    Log::Plain(
        "UIScrollGrid._resetItemIndex() newFirstItemIndex:{0} _iCurrentNums:{1} _itemList.Count:{2}, "
        "_iCurrentItemIdx:{3}, newFirstItemIndex:{4}, _iMaxCompleteShowNums:{5}",
        first, count_, size, first_, first, completeCount_);
    if (first == first_) return {};

    const bool forward = first > first_;
    const int moved = std::min(std::abs(first - first_), size);
    // Going from entry 0 to 2 with five items turns A B C D E into C D E A B, and only A and B
    // need filling. A jump of the whole window or more leaves the order alone, and all items are
    // filled.
    std::rotate(live_.begin(), forward ? live_.begin() + moved : live_.end() - moved, live_.end());
    first_ = first;
    Items changed = LiveItems(forward ? size - moved : 0, moved);
    PlaceAndNameAll();
    return changed;
}

RecyclingList::Items UIScrollGrid::MoveItem(int from, int to, bool windowGoesBack) {
    const std::shared_ptr<Item> item = live_[from];
    live_.erase(live_.begin() + from);
    Log::Plain("UIScrollGrid._removeAndInsert() removeIndex:{0}, addIndex:{1}, subCurrentItemIdx:{2} cur:{3} count:{4}",
               from, to, windowGoesBack, first_, LiveCount());
    live_.insert(live_.begin() + to, item);
    // This must come before PlaceFrom, which numbers entries from first_. If entry 12 goes from a
    // window of 10 to 14, its item comes to the front as entry 9, 10 and 11 stay, and 13 and 14
    // become 12 and 13.
    if (windowGoesBack) --first_;
    PlaceFrom(std::min(from, to));
    return {item};
}

RecyclingList::Items UIScrollGrid::CloseGapAt(int entry) {
    // Here every entry is live, so the removed one's item is simply put away and the rest keep
    // their contents.
    if (LiveCount() >= count_) {
        RemoveItems(entry, 1);
        return {};
    }
    if (entry >= LiveEnd()) return {};

    // At the end of the data no further entry can fill the gap, so the window steps back by one;
    // elsewhere the freed item goes to the end and shows the next entry.
    const bool touchesEnd = LiveEnd() == count_;
    if (touchesEnd) GiveUpLastLine();
    if (entry >= first_) return MoveItem(entry - first_, touchesEnd ? 0 : LiveCount() - 1, touchesEnd);
    MoveWindow(first_ - 1);
    return live_;  // every later entry has moved up by one
}

void UIScrollGrid::AdjustItems(int num) {
    Log::Plain("UIScrollGrid:_adjustItem() num:{0}", num);
    Init();
    const int target = std::min(num, capacity_);
    RequireItems(target, template_.Get());
    // The handler is installed once, as soon as the entries nearly fill the window: with a
    // capacity of 10, from 9 entries on.
    if (num > capacity_ - 2 && !std::exchange(_dragFinishedSetting, true)) {
        Log::Plain("UIScrollGrid:setDragFinished()");
        InstallSpringBack("UIScrollGrid:setDragFinished() clipOffset:");
    }
    if (target < LiveCount()) {
        RemoveItems(target, LiveCount() - target);
    } else if (target > LiveCount()) {
        Log::Plain("UIScrollGrid:_adjustItem() num:{0}", num);
        InsertItems(LiveCount(), target - LiveCount());
    }
}

RecyclingList::Items UIScrollGrid::InsertItems(int position, int count) {
    Log::Plain("UIScrollGrid:_insertItemList() index:{0} num:{1}", position, count);
    const Items made = MakeItems(LiveCount() + count);
    // Spares are taken from the back, so new items go in at the front and reversed. With spare S
    // and new N1 and N2 the store is N2 N1 S, and they come out as S, N1, N2.
    spare_.insert(spare_.begin(), made.rbegin(), made.rend());

    // The components of a new item have run by now, and may have changed the list.
    const auto taken = std::min<std::ptrdiff_t>(count, std::ssize(spare_));
    Items added(spare_.rbegin(), spare_.rbegin() + taken);
    spare_.erase(spare_.end() - taken, spare_.end());
    position = std::min(position, LiveCount());
    live_.insert(live_.begin() + position, added.begin(), added.end());
    PlaceFrom(position);

    for (const auto& item : added) {
        if (item->object && template_) item->object->SetLocalScale(template_->LocalScale());
        // Switching on an earlier item may run code that puts this one away again; its entry is
        // then kNoEntry and it stays hidden.
        item->SetActive(item->entry != Item::kNoEntry);
    }
    AnnounceItems();
    return added;
}

void UIScrollGrid::RemoveItems(int position, int count) {
    if (count == 0) return;
    const Items removed = LiveItems(position, count);
    live_.erase(live_.begin() + position, live_.begin() + position + count);
    spare_.insert(spare_.end(), removed.rbegin(), removed.rend());
    PlaceFrom(position);
    // All entries are marked before the first object is hidden. If hiding one leads to another
    // being taken back into use, that one has a real entry again, and the next loop leaves it
    // active.
    for (const auto& item : removed) item->entry = Item::kNoEntry;
    for (const auto& item : removed) item->SetActive(item->entry != Item::kNoEntry);
}

void UIScrollGrid::PlaceFrom(int position) {
    Log::Plain("UIScrollGrid._updatePosition() index:{0}, count:{1} cur:{2} last: {3}", position, LiveCount(), first_,
               LiveCount() - position);
    for (; position < LiveCount(); ++position) live_[position]->Place(Plus(first_, position), slots_);
}

void UIScrollGrid::PlaceAndNameAll() {
    for (int position = 0; position < LiveCount(); ++position) {
        // The copy keeps the item alive, and the loop reads LiveCount anew, in case switching an
        // item on or off changes live_.
        const std::shared_ptr<Item> item = live_[position];
        if (position < count_) {
            item->Place(Plus(first_, position), slots_);
            item->SetName(Format("Item{0}-{1}", position, item->entry));
        } else {
            item->entry = Plus(first_, position);
        }
        item->SetActive(position < count_);
    }
}

void UIScrollGrid::GiveUpLastLine() {
    const PosVector now = CheckedSlots();
    // With 3 cells to a line, going from 10 entries to 9 drops from 4 lines to 3 and scrolls back
    // by one pitch; going from 9 to 8 keeps 3 and does nothing.
    if (now.LinesOf(count_ - 1) == now.LinesOf(count_)) return;
    ViewPanel().ScrollTo(Owner().LocalPosition() - now.Onward() * now.Pitch());
}

void UIScrollGrid::FillRange(int first, int last, int reach) {
    if (last < first) return;
    const int from = std::max(Plus(first, -1), first_);
    Log::Plain("UIScrollGrid.UpdateIndexRange() first:{0}, last:{1} firstId:{2}, lastItemIndex:{3}) count:{4}",
               Plus(first, -1), Plus(last, -1), from, LiveEnd(), LiveCount());
    // The last entry counted from 1 is also the end counted from 0. With 8 live items from entry
    // 10, the range 5 to 12 fills entries 10 and 11.
    const auto end = static_cast<int>(std::min<std::int64_t>(last, LiveEnd()));
    if (from < end) FillAll(LiveItems(from - first_, end - from), reach);
}

void UIScrollGrid::FillAll(Items batch, int reach) {
    std::erase_if(batch, [&](const auto& item) { return !item->object || !item->IsWithin(reach); });
    if (batch.empty()) return;
    const int countBefore = count_;
    if (const auto fillBatch = fillBatch_) {
        std::vector<int> indices;
        for (const auto& item : batch) indices.push_back(item->entry + 1);
        fillBatch(NodesOf(batch), indices);
    }
    // If a callback has changed the count, the items still to come are held to the new one, so
    // none is filled with an entry that has gone.
    for (const auto& item : batch) Fill(*item, count_ == countBefore ? reach : count_);
}

}  // namespace orvane
