/*
 * Tells the script binder which widget classes, enums and functions scripts may use, and under
 * which names. BindWidgets is the one function outside the anonymous namespace; it passes the same
 * Binder through the four group functions, and nothing is kept here between calls. A class that
 * names a base is registered after that base, and for Label this spans two functions, because
 * Widget is registered with the pictures.
 */
#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "engine/widgets/AddChild.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/TextureWidget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/controls/PlainControls.h"
#include "engine/widgets/drawing/DrawCall.h"
#include "engine/widgets/drawing/Sprite.h"
#include "engine/widgets/layout/Anchor.h"
#include "engine/widgets/layout/ChildLayouts.h"
#include "engine/widgets/text/Label.h"

namespace orvane {
namespace {

using namespace engine;

// A widget may have no batch, so the answer is optional: the property then has no value, instead
// of a number that could pass for a real queue.
std::optional<int> RenderQueueOf(const Widget& widget) {
    return widget.Batch() ? std::optional(widget.Batch()->RenderQueue()) : std::nullopt;
}

void BindPanels(Binder& lua) {
    lua.Enum<Clipping>("Clipping");

    lua.Class<WidgetRoot>("WidgetRoot")
        .Fields()
        .StaticProperty("first", &WidgetRoot::First)
        .Property("viewSize", &WidgetRoot::ViewSize)
        .Property("activeHeight", &WidgetRoot::ActiveHeight)
        .Property("pixelDensity", &WidgetRoot::PixelDensity);

    // drawCallCount is taken from the list's size at each read, so scripts get a plain count and
    // not the draw calls themselves.
    lua.Class<Panel>("Panel")
        .Fields()
        .Property("finalClipRegion", &Panel::FinalClipRegion)
        .Property("viewSize", &Panel::ViewSize)
        .Property("startingRenderQueue", &Panel::StartingRenderQueue)
        .Property("drawCallCount", [](const Panel& self) { return self.DrawCalls().size(); })
        .Method<&Panel::ScrollTo>("ScrollTo");

    // AddChild is overloaded, so its bare address would be ambiguous. Pick selects an overload by
    // its parameter types, and both go under one script name: one takes a single scene object, the
    // other takes two.
    lua.Table("Widgets")
        .Static("AddChild", Pick<SceneObject&>(&AddChild))
        .Static("AddChild", Pick<SceneObject&, SceneObject&>(&AddChild));
}

void BindPictures(Binder& lua) {
    lua.Enum<Pivot>("Pivot");
    lua.Enum<FillDirection>("FillDirection");

    // Only alpha is given a setter here. The area has a getter alone, and a size is changed
    // through the SetSize method.
    lua.Class<Widget>("Widget")
        .Fields()
        .Property("alpha", &Widget::Alpha, &Widget::SetAlpha)
        .Property("area", &Widget::Area)
        .Property("panel", &Widget::FindPanel)
        .Property("renderQueue", &RenderQueueOf)
        .Method<&Widget::SetSize>("SetSize");

    // HasSprite turns the pointer that Find answers into a yes or no, so asking for an unknown
    // name gives false.
    lua.Class<Atlas>("Atlas")
        .Property("spriteNames", &Atlas::SpriteNames)
        .Property("material", &Atlas::SharedMaterial)
        .Property("texture", &Atlas::Picture)
        .Method("HasSprite", [](const Atlas& self, std::string_view name) { return self.Find(name) != nullptr; });

    lua.Class<ImageWidget, Widget>("ImageWidget").Fields();
    lua.Class<Sprite, ImageWidget>("Sprite").Fields().Method<&Sprite::UseSourceSize>("UseSourceSize");
    lua.Class<PlainImage, Sprite>("PlainImage");
    lua.Class<TextureWidget, ImageWidget>("TextureWidget").Fields();
}

void BindTexts(Binder& lua) {
    lua.Enum<Alignment>("Alignment");
    lua.Enum<Overflow>("Overflow");

    lua.Class<Font>("Font").StaticProperty("default", &Font::Default);

    // This is bound as a value with read-only members, so a script can read a position but not
    // assign to its parts.
    lua.Value<CharacterPosition>("CharacterPosition")
        .ReadOnly("index", &CharacterPosition::index)
        .ReadOnly("position", &CharacterPosition::position)
        .ReadOnly("width", &CharacterPosition::width);

    lua.Class<Label, Widget>("Label")
        .Fields()
        .Property("printedSize", &Label::PrintedSize)
        .Property("printedFontSize", &Label::PrintedFontSize)
        .Property("lineCount", &Label::LineCount)
        .Property("fits", &Label::Fits)
        .Method<&Label::CharacterPositions>("GetCharacterPositions");
    lua.Class<PlainText, Label>("PlainText");

    lua.Table("Localization")
        .StaticProperty("language", &Localization::Language, &Localization::SetLanguage)
        .Static<&Localization::Get>("Get")
        .Static<&Localization::Has>("Has");
}

void BindLayouts(Binder& lua) {
    lua.Enum<Stretch>("Stretch");

    lua.Class<Anchor>("Anchor").Fields().Method<&Anchor::Apply>("Apply");

    lua.Class<ChildLayout>("ChildLayout")
        .Method<&ChildLayout::Reposition>("Reposition")
        .Method<&ChildLayout::RepositionLater>("RepositionLater");
    lua.Class<GridLayout, ChildLayout>("GridLayout").Fields();
    lua.Class<TableLayout, ChildLayout>("TableLayout").Fields();
}

}  // namespace

// The pictures must stay ahead of the texts to keep bases before the classes that name them: Label
// builds on Widget, which BindPictures registers.
void BindWidgets(Binder& lua) {
    BindPanels(lua);
    BindPictures(lua);
    BindTexts(lua);
    BindLayouts(lua);
}

}  // namespace orvane
