#pragma once

#include <string>
#include <string_view>

#include "support/WidgetTest.h"

namespace orvane::test {

/// An interface for one recycling list, with a view of 200 by 200 and cells of 40 by 40 that lie 10 apart. The scripts
/// have
///
///     List, Cell      the list, and a template for its items
///     Data            a plain array of distinct values; `Resize(count)` changes its length, `NewValue()` makes one
///     more Fill            a fill callback that shows `Data`, and fails for an entry beyond it Items()         the
///     item objects CheckView()     fails unless each slot in view has one active item, which shows its entry
class ListTest : public WidgetTest {
protected:
    ListTest();

    /// Adds the component of this type, with `perLine` cells to a line and four lines in view.
    void AddList(std::string_view type, engine::Movement movement = engine::Movement::Vertical, int perLine = 1);

    /// The calls of `Fill` since the last time, as "entry@item" with spaces between.
    static std::string TakeFills();
    /// The names of the active items, in the order made and with spaces between.
    static std::string ActiveNames();

    /// Puts the view this far along the list, and runs a frame.
    void JumpTo(float distance) const;
    float Scrolled() const;
    /// A finger's movement that takes the view this far along the list.
    void DragBy(float distance) const;
    void FlickBy(float distance) const;
    /// Runs frames until the view has come to rest.
    void Settle() const;

    /// Mixes drags and flicks with the Lua functions of the array `Steps`, always in the same random order. After each
    /// it expects `CheckView` to pass, and no more items than `capacity`.
    void RunAtRandom(int capacity) const;

    engine::Ref<engine::ScrollView> view_;

private:
    engine::Vector2 Onward() const;
};

}  // namespace orvane::test
