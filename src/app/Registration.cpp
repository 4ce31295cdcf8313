#include "app/Registration.h"

#include "app/Engine.h"
#include "app/config/GameConfig.h"
#include "app/logging/LogPanel.h"
#include "app/logging/Logger.h"
#include "app/logging/ShowFPS.h"
#include "app/scripting/LuaPanel.h"
#include "app/scripting/LuaUIEventListener.h"
#include "app/ticks/Delay.h"
#include "engine/core/objects/ComponentType.h"

namespace orvane {

void RegisterApp() {
    engine::ComponentType::Register<Delay, Engine, GameConfig, Logger>();
    engine::ComponentType::Register<LogPanel, ShowFPS, LuaBehaviour, LuaPanel, LuaUIEventListener>();
}

}  // namespace orvane
