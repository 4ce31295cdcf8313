#pragma once

#include "ui/lists/RecyclingList.h"

namespace orvane {

/// A list whose items form a ring: entry d is shown by item d mod n, and an item that leaves the view at one end comes
/// round to the other. Entries are counted from 0. Main thread only.
///
/// It measures the panel's position from zero, so the list's object must start there.
class UIScrollViewEx : public RecyclingList {
public:
    static constexpr int kMaxRingItems = 1000;

    /// Makes up to `currentNums` items at once, fills them in the next frame, and resets the view in the one after.
    /// The ring should hold one line more than the view can touch.
    void SetData(engine::SceneObject* itemPrefab, int maxNums, int currentNums,
                 ScrollViewDataChangeUpdate del) override;
    using RecyclingList::SetData;

    /// Lays the items out from an entry, and turns the ring there. The view stays where it is.
    void ResetPostion(int idx);
    /// Sets the count, lays the items out from an entry and fills them, and resets the view.
    void ResetNumAndPosition(int maxNums, int idx);
    /// Fills every item again.
    void UpdateItem();
    /// The same with a new count. A smaller one goes back to the start; a larger one makes no more items.
    void UpdateItem(int maxNums);
    /// Springs to a line, not an entry.
    void GotoIndex(int idx);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void UpdateRootPosition() override;

    engine::Routine FinishSetUp();
    void SetCount(int count);
    /// A scroll view finds its start by its content, so an empty list must go back by itself.
    void ReturnIfEmpty();
    void FollowView();

    void LayOut(int first);
    void ShowItemsInUse();
    bool IsInUse(const Item& item) const { return item.number < count_ && item.IsWithin(count_); }
    void TurnRing(int first);
    /// Puts an entry on its item.
    std::shared_ptr<Item> Bind(int entry);
    static void Rename(const Item& item);

    /// Grows whenever the ring is laid out or turned, so that a turn notices when a callback has taken over.
    unsigned arrangement_ = 0;
};

}  // namespace orvane
