/*
 * Passes one binder through the binding functions in alphabetical order of their names; a new
 * function has to be added here to be run, and BindCore opens SceneObject before BindGraphics adds
 * to it.
 */
#include "bindings/Bindings.h"

namespace orvane {

void BindAll(engine::Binder& lua) {
    BindAnimation(lua);
    BindAssets(lua);
    BindAudio(lua);
    BindCameraRig(lua);
    BindContent(lua);
    BindControls(lua);
    BindCore(lua);
    BindDownloads(lua);
    BindFiles(lua);
    BindGraphics(lua);
    BindLevels(lua);
    BindLists(lua);
    BindMap(lua);
    BindMath(lua);
    BindNet(lua);
    BindParticles(lua);
    BindPhysics(lua);
    BindPlatform(lua);
    BindRender(lua);
    BindSceneRoot(lua);
    BindScriptComponents(lua);
    BindSdk(lua);
    BindShell(lua);
    BindSound(lua);
    BindTextServices(lua);
    BindToolbox(lua);
    BindTweens(lua);
    BindUi(lua);
    BindUpdate(lua);
    BindWidgets(lua);
}

}  // namespace orvane
