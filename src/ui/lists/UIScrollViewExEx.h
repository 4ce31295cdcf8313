#pragma once

#include "ui/lists/RecyclingList.h"

namespace orvane {

/// A ring list, like `UIScrollViewEx`, that starts at the top left corner of its view, works only while the view is
/// dragged or glides, and jumps to an entry. Entries are counted from 0. Main thread only.
///
/// `_gridSize` is the columns (x) and rows (y) that the view shows; the ring has two lines more, fixed at creation. The
/// list owns its object's position and the scroll view's `onDragStarted` and `onStoppedMoving`. A scroll view that
/// moves both ways is an error.
class UIScrollViewExEx : public RecyclingList {
public:
    /// Makes the items at once, and shows `initShowDataIdx` two frames later.
    void SetData(engine::SceneObject* itemPrefab, int maxNums, int initShowDataIdx,
                 ScrollViewDataChangeUpdate del) override;
    using RecyclingList::SetData;

    /// Sets the count and fills the ring, which goes back to the start if its first entry is gone. It makes no items.
    void UpdateDataAmount(int dataAmount);
    void ResetNumAndPosition(int maxNums, int idx);
    /// Jumps to an entry's line, keeping the last page full; to the start for an entry beyond the data.
    void ResetPostion(int dataIdx);
    /// Puts the view on the ring's first line, and fills every item again.
    void UpdateItem();

private:
    enum class Motion { None, Moving, Stopped, StoppedAFrameAgo };
    /// Which items a pass over the ring touches, and how.
    enum class Pass {
        Jump,     ///< all
        Refresh,  ///< all, and leaves their names
        Drag,     ///< those whose entry changes, and leaves those without one where they are
    };

    void OnCreate() override;
    void OnLateFrame() override;
    PosVector DescribeSlots() const override;
    void UpdateRootPosition() override;

    int VisibleLines() const;
    /// What the ring's size would be if it were fixed now; 0 when the fields make no grid.
    int RingSizeNow() const;
    engine::Routine FinishSetUp(int initShowDataIdx);
    void SetCount(int count);
    /// How far the clip region is from the start of the list.
    float Scrolled(const PosVector& slots) const;

    void AdjustPanelShowRange(int dataIdx);
    void CheckItemPosOnDrag();
    void BindRing(int first, Pass pass);
    void HideAll();

    int ringSize_ = 0;
    Motion motion_ = Motion::None;
};

}  // namespace orvane
