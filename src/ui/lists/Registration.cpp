/*
 * Hands seven component classes to the engine's ComponentType registry in two calls, first the
 * scroll lists, then the phalanx classes with their items.
 */
#include "ui/lists/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "ui/lists/Phalanx.h"
#include "ui/lists/UIScrollGrid.h"
#include "ui/lists/UIScrollViewEx.h"
#include "ui/lists/UIScrollViewExEx.h"

namespace orvane {

void RegisterLists() {
    using engine::ComponentType;
    ComponentType::Register<UIScrollGrid, UIScrollViewEx, UIScrollViewExEx>();
    ComponentType::Register<AsynPhalanx, AsynPhalanxItem, LuaAsynPhalanx, LuaPhalanxItem>();
}

}  // namespace orvane
