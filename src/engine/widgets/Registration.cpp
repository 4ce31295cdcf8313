#include "engine/widgets/Registration.h"

#include "engine/content/AssetKind.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/EventListener.h"
#include "engine/widgets/input/InputCamera.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/scrolling/PanelSpring.h"
#include "engine/widgets/scrolling/ScrollForwarder.h"
#include "engine/widgets/text/Label.h"

namespace engine {

void RegisterWidgets() {
    AssetKind::Register({".atlas"}, AssetKind::Form::Json, &Atlas::Read);
    AssetKind::Register({".ttf", ".ttc", ".otf"}, AssetKind::Form::Opaque, &Font::Read);

    ComponentType::Register<WidgetRoot, Panel, Widget, Sprite, TextureWidget, Label>();
    ComponentType::Register<InputCamera, EventListener>();
    ComponentType::Register<Button>();
    ComponentType::Register<Anchor>();
    ComponentType::Register<ScrollView, ScrollForwarder, PanelSpring>();
}

}  // namespace engine
