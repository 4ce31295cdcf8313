/*
 * Registers the toolkit's file formats and component types in one place. Panel, Atlas, Font and
 * some others have no include of their own here and come in through the headers listed, so
 * removing one of those can break a registration that seems unrelated.
 */
#include "engine/widgets/Registration.h"

#include "engine/content/AssetKind.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/PlainControls.h"
#include "engine/widgets/controls/ScrollBar.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/TextList.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/drawing/Sprite.h"
#include "engine/widgets/input/DragItem.h"
#include "engine/widgets/input/EventListener.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/ChildLayouts.h"
#include "engine/widgets/scrolling/CenterOnChild.h"
#include "engine/widgets/scrolling/PanelSpring.h"
#include "engine/widgets/scrolling/ScrollForwarder.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/tweens/TweenComponents.h"
#include "engine/widgets/tweens/TweenTrigger.h"

namespace engine {

void RegisterWidgets() {
    // Each asset kind ties its file extensions to the form of the content and to the function that
    // reads it.
    AssetKind::Register({".atlas"}, AssetKind::Form::Json, &Atlas::Read);
    AssetKind::Register({".ttf", ".ttc", ".otf"}, AssetKind::Form::Opaque, &Font::Read);

    // ImageWidget is not in the list, but TextureWidget's ListFields passes on the fields of that
    // base.
    ComponentType::Register<WidgetRoot, Panel, Widget, Sprite, TextureWidget, Label>();
    ComponentType::Register<InputCamera, EventListener, DragItem>();
    // The calls roughly follow the include folders; a new component belongs in the list of its
    // group.
    ComponentType::Register<Button, Toggle, Slider, ScrollBar, TextInput, TextList, PlainText, PlainImage,
                            PlainButton>();
    ComponentType::Register<Anchor, GridLayout, TableLayout>();
    ComponentType::Register<ScrollView, ScrollForwarder, PanelSpring, CenterOnChild>();
    ComponentType::Register<ScaleTween, WidthTween, HeightTween, TweenTrigger>();
}

}  // namespace engine
