/*
 * Calls every module's registration in one fixed sequence: the engine's modules, then the script
 * bindings, then the program's own modules. It keeps no state, and RunClient calls it after the
 * platform is set up and before the first level is loaded.
 */
#include "client/Registration.h"

#include "app/Registration.h"
#include "assets/Registration.h"
#include "bindings/Bindings.h"
#include "engine/animation/Registration.h"
#include "engine/audio/Registration.h"
#include "engine/graphics/Registration.h"
#include "engine/particles/Registration.h"
#include "engine/physics/Registration.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/Registration.h"
#include "net/Registration.h"
#include "platform/Registration.h"
#include "render/Registration.h"
#include "scene/Registration.h"
#include "ui/Registration.h"
#include "ui/lists/Registration.h"
#include "update/Registration.h"
#include "util/Registration.h"

namespace orvane {

void RegisterEverything() {
    engine::RegisterAnimation();
    engine::RegisterAudio();
    engine::RegisterGraphics();
    engine::RegisterParticles();
    engine::RegisterPhysics();
    engine::RegisterWidgets();
    // All script bindings go into the single Binder that Instance answers.
    BindAll(engine::Binder::Instance());
    RegisterApp();
    RegisterAssets();
    RegisterLists();
    RegisterNet();
    RegisterPlatform();
    RegisterRender();
    RegisterScene();
    RegisterUi();
    RegisterUpdate();
    RegisterUtil();
}

}  // namespace orvane
