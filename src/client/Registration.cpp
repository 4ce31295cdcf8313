#include "client/Registration.h"

#include "app/Registration.h"
#include "bindings/Bindings.h"
#include "engine/script/Binder.h"

namespace orvane {

void RegisterEverything() {
    BindAll(engine::Binder::Instance());
    RegisterApp();
}

}  // namespace orvane
