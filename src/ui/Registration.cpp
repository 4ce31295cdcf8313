/*
 * Registers the interface's component classes with the engine's type registry.
 */
#include "ui/Registration.h"

#include "engine/core/objects/ComponentType.h"
#include "render/ImageEffects.h"
#include "ui/components/EffectUIDepth.h"
#include "ui/components/InputReporters.h"
#include "ui/components/SymbolLabel.h"
#include "ui/components/UIBlurMBCreate.h"
#include "ui/components/UISpriteTexcoordRate.h"
#include "ui/components/UITexturePixelOp.h"
#include "ui/components/sortChild.h"

namespace orvane {

void RegisterUi() {
    using engine::ComponentType;
    ComponentType::Register<SymbolLabel, RichTextParams, UITexturePixelOp>();
    // UIUtil looks up MyUICenterOnChild by name when its class table is first used, so
    // registration has to come before that for the table to include it.
    ComponentType::Register<UIDragDropListener, MyUICenterOnChild, UIOnclickSound>();
    ComponentType::Register<EffectUIDepth, EffectUIDepthAnchor, UISpriteTexcoordRate, UIBlurMBCreate, sortChild>();
}

}  // namespace orvane
