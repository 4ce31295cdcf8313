#pragma once

namespace engine {
class Binder;
}

namespace orvane {

/// Declares everything that the scripts may use. Called once, before the first Lua host is made.
void BindAll(engine::Binder& lua);

// One function for each file of this folder.
void BindAnimation(engine::Binder& lua);
void BindAssets(engine::Binder& lua);
void BindAudio(engine::Binder& lua);
void BindCameraRig(engine::Binder& lua);
void BindContent(engine::Binder& lua);
void BindControls(engine::Binder& lua);
void BindCore(engine::Binder& lua);
void BindDownloads(engine::Binder& lua);
void BindFiles(engine::Binder& lua);
void BindGraphics(engine::Binder& lua);
void BindLevels(engine::Binder& lua);
void BindLists(engine::Binder& lua);
void BindMap(engine::Binder& lua);
void BindMath(engine::Binder& lua);
void BindNet(engine::Binder& lua);
void BindParticles(engine::Binder& lua);
void BindPhysics(engine::Binder& lua);
void BindPlatform(engine::Binder& lua);
void BindRender(engine::Binder& lua);
void BindSceneRoot(engine::Binder& lua);
void BindScriptComponents(engine::Binder& lua);
void BindSdk(engine::Binder& lua);
void BindShell(engine::Binder& lua);
void BindSound(engine::Binder& lua);
void BindTextServices(engine::Binder& lua);
void BindToolbox(engine::Binder& lua);
void BindTweens(engine::Binder& lua);
void BindUi(engine::Binder& lua);
void BindUpdate(engine::Binder& lua);
void BindWidgets(engine::Binder& lua);

}  // namespace orvane
