/*
 * Ties each tick to a handle that expires with it, and lists it.
 */
#include "app/ticks/Tick.h"

#include "app/ticks/TickManager.h"

namespace orvane {

Tick::Tick() : life_(this, [](Tick* /*tick*/) {}) {
    Register();
}

void Tick::Register() {
    TickManager::ins().Register(this);
}

}  // namespace orvane
