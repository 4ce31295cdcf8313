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
    return function;
}

void BindScrollGrid(Binder& lua) {
    lua.Class<UIScrollGrid, RecyclingList>("UIScrollGrid")
        .Fields()
        .Static("ScrollViewDataChangeUpdateEx", &AsCallback)
        .Method("SetBasic", &UIScrollGrid::SetBasic)
        .Method("SetDelegate", &UIScrollGrid::SetDelegate)
        .Method("SetPrefab", Pick<>(&UIScrollGrid::SetPrefab))
        .Method("SetPrefab", Pick<SceneObject*>(&UIScrollGrid::SetPrefab))
        .Method("SetNum", &UIScrollGrid::SetNum)
        .Method("SetMaxNum", &UIScrollGrid::SetMaxNum)
        .Method("SetMaxShowNum", &UIScrollGrid::SetMaxShowNum)
        .Method("UpdateItem", Pick<>(&UIScrollGrid::UpdateItem))
        .Method("UpdateItem", Pick<int>(&UIScrollGrid::UpdateItem))
        .Method("UpdateIndex", &UIScrollGrid::UpdateIndex)
        .Method("UpdateIndexRange", &UIScrollGrid::UpdateIndexRange)
        .Method("InsertIndex", &UIScrollGrid::InsertIndex)
        .Method("RemoveIndex", &UIScrollGrid::RemoveIndex)
        .Method("ScrollTo", [](UIScrollGrid& self, int index,
                               std::optional<bool> action) { self.ScrollTo(index, action.value_or(false)); })
        .Method("GotoIndex", &UIScrollGrid::GotoIndex)
        .Method("ResetPostion",
                [](UIScrollGrid& self, int idx, std::optional<bool> /*isInit*/) { self.ResetPostion(idx); })
        .Method("ResetNumAndPosition", &UIScrollGrid::ResetNumAndPosition)
        .Method("GetFirstShowIndex", &UIScrollGrid::GetFirstShowIndex)
        .Method("GetCurrentIndex", &UIScrollGrid::GetCurrentIndex)
        .Method("GetScrollOffset", &UIScrollGrid::GetScrollOffset)
        .Method("SetScrollOffset", &UIScrollGrid::SetScrollOffset)
        .Method("StopAction", &UIScrollGrid::StopAction)
        .Method("UpdateAtNewPosition", &UIScrollGrid::UpdateAtNewPosition)
        .Method("AdjustNumberChangePosition", &UIScrollGrid::AdjustNumberChangePosition)
        .Method("_getViewWidth", &UIScrollGrid::_getViewWidth)
        .Method("_getViewHeight", &UIScrollGrid::_getViewHeight)
        .Method("_UpdateMaxCompleteShowNum", &UIScrollGrid::_UpdateMaxCompleteShowNum);
}

void BindRingLists(Binder& lua) {
    lua.Class<UIScrollViewEx, RecyclingList>("UIScrollViewEx")
        .Method("ResetPostion", &UIScrollViewEx::ResetPostion)
        .Method("ResetNumAndPosition", &UIScrollViewEx::ResetNumAndPosition)
        .Method("UpdateItem", Pick<>(&UIScrollViewEx::UpdateItem))
        .Method("UpdateItem", Pick<int>(&UIScrollViewEx::UpdateItem))
        .Method("GotoIndex", &UIScrollViewEx::GotoIndex);

    lua.Class<UIScrollViewExEx, RecyclingList>("UIScrollViewExEx")
        .Method("UpdateDataAmount", &UIScrollViewExEx::UpdateDataAmount)
        .Method("ResetNumAndPosition", &UIScrollViewExEx::ResetNumAndPosition)
        .Method("ResetPostion", &UIScrollViewExEx::ResetPostion)
        .Method("UpdateItem", &UIScrollViewExEx::UpdateItem);
}

}  // namespace

void BindLists(Binder& lua) {
    lua.Class<RecyclingList>("RecyclingList")
        .Fields()
        .Static("ScrollViewDataChangeUpdate", &AsCallback)
        .Static("ScrollViewItemCreateDelForLua", &AsCallback)
        .Method("SetData", Pick<SceneObject*, int, int, FillCallback>(&RecyclingList::SetData))
        .Method("SetData", Pick<SceneObject*, int, int, FillCallback, CreationCallback>(&RecyclingList::SetData))
        .Method("ChangeSize", &RecyclingList::ChangeSize);
    BindScrollGrid(lua);
    BindRingLists(lua);

    lua.Class<LuaAsynPhalanx>("LuaAsynPhalanx").Fields().Property("items", &LuaAsynPhalanx::items);
    lua.Class<LuaPhalanxItem>("LuaPhalanxItem")
        .Property("_data", &LuaPhalanxItem::_data)
        .Property("data", &LuaPhalanxItem::data, &LuaPhalanxItem::SetData);
}

}  // namespace orvane
