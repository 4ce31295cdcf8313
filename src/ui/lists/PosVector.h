#pragma once

#include "engine/core/values/Math.h"
#include "engine/widgets/scrolling/ScrollView.h"

namespace orvane {

/// Where a list's entries lie below its item root. A slot is worked out when it is asked for, so a list of any length
/// takes no memory for them.
///
/// A *line* is a row of a vertical list and a column of a horizontal one; "along" is the way that it scrolls.
struct PosVector {
    enum class Start {
        EdgeCenter,  ///< lines are centred on the root, and a column fills upwards, as the scripts' screens expect
        TopLeft,     ///< the root is the corner of the first cell, and a column fills downwards
    };

    /// The middle of the cell of an entry, counted from 0.
    engine::Vector3 operator[](int index) const;

    bool IsHorizontal() const { return movement == engine::Movement::Horizontal; }
    /// Whether the list has one axis to scroll along. The three sizes below mean nothing otherwise.
    bool HasAxis() const { return movement != engine::Movement::Free; }
    float ItemAlong() const { return IsHorizontal() ? itemSize.x : itemSize.y; }
    float SpaceAlong() const { return IsHorizontal() ? spaceSize.x : spaceSize.y; }
    /// From one line to the next.
    float Pitch() const { return ItemAlong() + SpaceAlong(); }

    /// The way that the panel moves to bring later entries into view, with length 1; zero without an axis.
    engine::Vector3 Onward() const;
    /// How many lines so many entries begin.
    int LinesOf(int count) const { return count / perLine + (count % perLine > 0 ? 1 : 0); }
    /// The first entry of a line, limited to what an int holds.
    int FirstOf(int line) const { return engine::SaturateToInt(static_cast<double>(line) * perLine); }
    /// Whether every line has a cell and lies beyond the one before it.
    bool IsUsable() const;

    engine::Movement movement = engine::Movement::Vertical;
    Start start = Start::EdgeCenter;
    engine::Vector2 itemSize;
    engine::Vector2 spaceSize;
    int perLine = 1;
};

}  // namespace orvane
