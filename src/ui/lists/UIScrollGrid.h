#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/lists/RecyclingList.h"

namespace orvane {

/// A list or grid that keeps a window of live items, enough for the view and two more lines, and moves those that
/// leave it at one end to the other. Entries can be inserted and removed. Main thread only.
///
/// The scripts count a parameter named `index`, `first` or `last` from 1, and one named `idx` from 0. The slots keep
/// the sizes that the list was first enabled with; all else follows the fields.
class UIScrollGrid : public RecyclingList {
public:
    /// Fills a batch of items, before the callback for each. The entries are counted from 1.
    using ScrollViewDataChangeUpdateEx = std::function<void(const Nodes& childs, const std::vector<int>& dataIndex)>;

    template <class Field>
    static void ListFields(Field& field) {
        RecyclingList::ListFields(field);
        field("_dragFinishedSetting", &UIScrollGrid::_dragFinishedSetting);
    }

    /// `currentNums` is the window's capacity, as for `SetMaxShowNum`. With the count that it had, the list goes back
    /// to its start; with another it stays about where it was.
    void SetData(engine::SceneObject* itemPrefab, int maxNums, int currentNums,
                 ScrollViewDataChangeUpdate del) override;
    using RecyclingList::SetData;
    /// Fills nothing, and the capacity counts from the next change of the count.
    void SetBasic(ScrollViewDataChangeUpdateEx update, engine::SceneObject* itemPrefab, int maxNums, int maxShowNum);
    void SetDelegate(ScrollViewDataChangeUpdateEx update) { fillBatch_ = std::move(update); }
    void SetPrefab(engine::SceneObject* go) { template_ = go; }
    /// Takes `_scrollViewItem`, if there is one.
    void SetPrefab() { UseTemplate(template_.Get()); }

    /// Sets the count and makes or puts away items; `UpdateItem` then fills them.
    void SetNum(int num);
    void SetMaxNum(int num) { SetNum(num); }
    /// The most live items; 0 works it out from the view.
    void SetMaxShowNum(int maxShowNum) { capacity_ = CapacityFor(maxShowNum); }
    /// After a change of the count, moves the window and the view back within the data, and fills nothing.
    void AdjustNumberChangePosition();

    /// `AdjustNumberChangePosition`, and then fills every live item.
    void UpdateItem();
    /// Keeps and fills as many items as `maxNums` entries need, and leaves the count alone.
    void UpdateItem(int maxNums);
    void UpdateIndex(int index);
    /// Fills those of the entries that are live.
    void UpdateIndexRange(int first, int last) { FillRange(first, last, count_); }
    /// The scripts change their data first, and then tell the list.
    void InsertIndex(int index);
    /// 0 or less is the last entry.
    void RemoveIndex(int index);

    /// Brings the entry's line to the start of the view, or as near as the end of the data allows. With `action` it
    /// springs there.
    void ScrollTo(int index, bool action = false);
    void GotoIndex(int idx);
    /// Moves the window, and not the view.
    void ResetPostion(int idx) { FillAll(MoveWindow(idx), count_); }
    /// Sets the count, moves the window, and puts the view at the window's start.
    void ResetNumAndPosition(int maxNums, int idx);
    void StopAction();
    /// Moves the window to where the view was at the end of the last frame.
    void UpdateAtNewPosition();

    /// The first entry in view, counted from 1; less while the view is pulled before its start.
    int GetFirstShowIndex();
    /// The first live entry, counted from 0.
    int GetCurrentIndex() const { return first_; }
    /// How far the view is from the start of the list, in UI units.
    float GetScrollOffset() const;
    void SetScrollOffset(float offset);

    void ChangeSize(engine::Vector4 clipSize, engine::Vector2 offset) override;
    /// The view without its soft edges.
    int _getViewWidth() const { return ViewLength(0); }
    int _getViewHeight() const { return ViewLength(1); }
    void _UpdateMaxCompleteShowNum();

    /// Takes the sizes of the slots and the start of the list, once. Enabling does it, unless the sizes are still to be
    /// set; then the first use does.
    void Init();
    /// Puts the live items away as spares.
    void ClearItems() override { RemoveItems(0, LiveCount()); }

    /// Set once the list has taken the scroll view's `onDragFinished` for its spring back to the start. Content or a
    /// script that sets it beforehand keeps its own handler.
    bool _dragFinishedSetting = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void UpdateRootPosition() override;

    int LiveCount() const { return static_cast<int>(live_.size()); }
    /// One past the last live entry.
    std::int64_t LiveEnd() const { return std::int64_t{first_} + LiveCount(); }
    Items LiveItems(int position, int count) const;

    int ViewLength(int axis) const;
    /// How many lines the view holds, the fraction included.
    float LinesInView(const PosVector& slots) const;
    int CapacityFor(int maxShowNum) const;
    /// The first entry of the line at `panelPos_`, counted from 0.
    int FirstShown() const;
    /// `first`, moved so that `scope` entries from it lie within the data.
    int Clamped(int first, int scope) const;
    /// Does what the end of a frame does when the panel has moved.
    void FollowView();

    // These three answer the items that must be filled.
    Items MoveWindow(int newFirst);
    Items MoveItem(int from, int to, bool windowGoesBack);
    Items CloseGapAt(int entry);

    void AdjustItems(int num);
    Items InsertItems(int position, int count);
    void RemoveItems(int position, int count);
    /// Puts the live items from this window position on in their slots.
    void PlaceFrom(int position);
    void PlaceAndNameAll();
    /// Keeps the end of the data at the end of the view, when it is about to lose its last line.
    void GiveUpLastLine();

    // `reach` is how many entries there are to fill with.
    void FillRange(int first, int last, int reach);
    void FillAll(Items batch, int reach);

    ScrollViewDataChangeUpdateEx fillBatch_;
    Items live_;   ///< item k shows the entry `first_` + k
    Items spare_;  ///< taken from the back
    int capacity_ = 0;
    int completeCount_ = 0;  ///< of the cells that fit wholly into the view
    int adaptedCount_ = 0;   ///< the count that the view was last moved for
    bool initialized_ = false;
};

}  // namespace orvane
