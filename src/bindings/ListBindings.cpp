/*
 * Exposes the recycling list widgets and the Lua phalanx types to scripts. BindLists is the entry
 * point: it registers the common base RecyclingList, then calls one helper for the grid and one
 * for the two ring lists, which name that base, and ends with the phalanx classes. The helpers
 * share nothing but the binder. Where a script may leave out an argument or pass one that has no
 * effect, a small lambda adapts the call.
 */
#include <optional>

#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "ui/lists/Phalanx.h"
#include "ui/lists/UIScrollGrid.h"
#include "ui/lists/UIScrollViewEx.h"
#include "ui/lists/UIScrollViewExEx.h"

namespace orvane {
namespace {

using namespace engine;

using FillCallback = RecyclingList::ScrollViewDataChangeUpdate;
using CreationCallback = RecyclingList::ScrollViewItemCreateDelForLua;

/// A Lua function serves as any of the callback types, so making one of them changes nothing.
ScriptFunction AsCallback(ScriptFunction function) {
    // A script can wrap its handler, as in RecyclingList.ScrollViewDataChangeUpdate(f), or pass f
    // bare; both hand over the same function.
    return function;
}

// Pick selects one C++ overload by its parameter types, with Pick<> meaning the one that takes
// none. SetPrefab and UpdateItem are therefore each registered twice under one name, and a new
// overload needs its own line. ScrollTo(5) runs as ScrollTo(5, false), because a missing action
// falls back to false. ResetPostion takes an optional second argument for the scripts' sake, but
// only idx reaches the widget.
void BindScrollGrid(Binder& lua) {
    lua.Class<UIScrollGrid, RecyclingList>("UIScrollGrid")
        .Fields()
        .Static<&AsCallback>("ScrollViewDataChangeUpdateEx")
        .Method<&UIScrollGrid::SetBasic>("SetBasic")
        .Method<&UIScrollGrid::SetDelegate>("SetDelegate")
        .Method("SetPrefab", Pick<>(&UIScrollGrid::SetPrefab))
        .Method("SetPrefab", Pick<SceneObject*>(&UIScrollGrid::SetPrefab))
        .Method<&UIScrollGrid::SetNum>("SetNum")
        .Method<&UIScrollGrid::SetMaxNum>("SetMaxNum")
        .Method<&UIScrollGrid::SetMaxShowNum>("SetMaxShowNum")
        .Method("UpdateItem", Pick<>(&UIScrollGrid::UpdateItem))
        .Method("UpdateItem", Pick<int>(&UIScrollGrid::UpdateItem))
        .Method<&UIScrollGrid::UpdateIndex>("UpdateIndex")
        .Method<&UIScrollGrid::UpdateIndexRange>("UpdateIndexRange")
        .Method<&UIScrollGrid::InsertIndex>("InsertIndex")
        .Method<&UIScrollGrid::RemoveIndex>("RemoveIndex")
        .Method("ScrollTo", [](UIScrollGrid& self, int index,
                               std::optional<bool> action) { self.ScrollTo(index, action.value_or(false)); })
        .Method<&UIScrollGrid::GotoIndex>("GotoIndex")
        .Method("ResetPostion",
                [](UIScrollGrid& self, int idx, std::optional<bool> /*isInit*/) { self.ResetPostion(idx); })
        .Method<&UIScrollGrid::ResetNumAndPosition>("ResetNumAndPosition")
        .Method<&UIScrollGrid::GetFirstShowIndex>("GetFirstShowIndex")
        .Method<&UIScrollGrid::GetCurrentIndex>("GetCurrentIndex")
        .Method<&UIScrollGrid::GetScrollOffset>("GetScrollOffset")
        .Method<&UIScrollGrid::SetScrollOffset>("SetScrollOffset")
        .Method<&UIScrollGrid::StopAction>("StopAction")
        .Method<&UIScrollGrid::UpdateAtNewPosition>("UpdateAtNewPosition")
        .Method<&UIScrollGrid::AdjustNumberChangePosition>("AdjustNumberChangePosition")
        .Method<&UIScrollGrid::_getViewWidth>("_getViewWidth")
        .Method<&UIScrollGrid::_getViewHeight>("_getViewHeight")
        .Method<&UIScrollGrid::_UpdateMaxCompleteShowNum>("_UpdateMaxCompleteShowNum");
}

// Both classes build on RecyclingList, yet their own members differ: UIScrollViewEx has UpdateItem
// with and without an index, while UIScrollViewExEx binds a single UpdateItem and adds
// UpdateDataAmount.
void BindRingLists(Binder& lua) {
    lua.Class<UIScrollViewEx, RecyclingList>("UIScrollViewEx")
        .Method<&UIScrollViewEx::ResetPostion>("ResetPostion")
        .Method<&UIScrollViewEx::ResetNumAndPosition>("ResetNumAndPosition")
        .Method("UpdateItem", Pick<>(&UIScrollViewEx::UpdateItem))
        .Method("UpdateItem", Pick<int>(&UIScrollViewEx::UpdateItem))
        .Method<&UIScrollViewEx::GotoIndex>("GotoIndex");

    lua.Class<UIScrollViewExEx, RecyclingList>("UIScrollViewExEx")
        .Method<&UIScrollViewExEx::UpdateDataAmount>("UpdateDataAmount")
        .Method<&UIScrollViewExEx::ResetNumAndPosition>("ResetNumAndPosition")
        .Method<&UIScrollViewExEx::ResetPostion>("ResetPostion")
        .Method<&UIScrollViewExEx::UpdateItem>("UpdateItem");
}

}  // namespace

void BindLists(Binder& lua) {
    // SetData comes in two forms, told apart by whether the creation callback follows the fill
    // callback. Registering this class ahead of the helper calls means the base is already known
    // when the derived lists refer to it; keep that order.
    lua.Class<RecyclingList>("RecyclingList")
        .Fields()
        .Static<&AsCallback>("ScrollViewDataChangeUpdate")
        .Static<&AsCallback>("ScrollViewItemCreateDelForLua")
        .Method("SetData", Pick<SceneObject*, int, int, FillCallback>(&RecyclingList::SetData))
        .Method("SetData", Pick<SceneObject*, int, int, FillCallback, CreationCallback>(&RecyclingList::SetData))
        .Method<&RecyclingList::ChangeSize>("ChangeSize");
    BindScrollGrid(lua);
    BindRingLists(lua);

    lua.Class<LuaAsynPhalanx>("LuaAsynPhalanx").Fields().Property("items", &LuaAsynPhalanx::items);
    // Reading data goes through the getter and assigning it goes through SetData, so an assignment
    // in a script runs C++ code and is more than a plain store. _data is bound separately, with no
    // setter function named.
    lua.Class<LuaPhalanxItem>("LuaPhalanxItem")
        .Property("_data", &LuaPhalanxItem::_data)
        .Property("data", &LuaPhalanxItem::data, &LuaPhalanxItem::SetData);
}

}  // namespace orvane
