/*
 * Makes each texture on first demand and then hands out the same one, so a new screen size has no
 * effect until the texture is disposed of and asked for again.
 */
#include "render/guide/RenderTextureMgr.h"

#include <algorithm>

#include "engine/core/frame/Screen.h"

namespace orvane {

using namespace engine;

Ref<RenderTexture> RenderTextureMgr::CreateScreenBlurRT() {
    if (!screenBlurRT_) CreateRT(screenBlurRT_, Screen::Width() / 2, Screen::Height() / 2);
    return screenBlurRT_;
}

Ref<RenderTexture> RenderTextureMgr::CreateScreenRT() {
    // Multiplying first matters with integers: `2 / 3` alone would be 0.
    if (!screenRT_) CreateRT(screenRT_, Screen::Width() * 2 / 3, Screen::Height() * 2 / 3);
    return screenRT_;
}

void RenderTextureMgr::Clear() {
    DisposeScreenBlurRT();
    DisposeScreenRT();
}

void RenderTextureMgr::CreateRT(Ref<RenderTexture>& texture, int width, int height, int depth) {
    Dispose(texture);
    // Halving a screen side of 1 gives 0, which is raised to 1 here.
    texture = MakeAsset<RenderTexture>(TargetFormat{std::max(width, 1), std::max(height, 1), depth});
}

void RenderTextureMgr::Dispose(Ref<RenderTexture>& texture) {
    if (texture) texture->Unload();
    texture = nullptr;
}

void RenderTextureMgr::OnCreate() {
    instance_ = this;
    CreateScreenBlurRT();
}

}  // namespace orvane
