#include "app/Registration.h"

#include "app/Delay.h"
#include "app/Engine.h"
#include "app/GameConfig.h"
#include "app/LogPanel.h"
#include "app/Logger.h"
#include "app/LuaPanel.h"
#include "app/LuaUIEventListener.h"
#include "app/ShowFPS.h"
#include "engine/core/ComponentType.h"

namespace orvane {

void RegisterApp() {
    engine::ComponentType::Register<Delay, Engine, GameConfig, Logger>();
    engine::ComponentType::Register<LogPanel, ShowFPS, LuaBehaviour, LuaPanel, LuaUIEventListener>();
}

}  // namespace orvane
