/*
 * Runs the layout of all widgets once in each `Stage::Layout`. Roots, anchors and panel densities
 * are settled first, because placing and filling the widgets depends on them. Then widgets are
 * located and filled, panels whose grouping no longer holds are regrouped, and the panels submit
 * their draw calls in order of depth. Widgets and panels are held by plain pointer, so each must
 * be removed before it goes away.
 */
#include "engine/widgets/WidgetSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame/FrameLoop.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/layout/Anchor.h"

namespace engine {

namespace {

/// Filling one label can start a glyph sheet again, which outdates those filled before it. A sheet does so only a few
/// times in a frame.
constexpr int kMaxFillPasses = 6;

}  // namespace

WidgetSystem& WidgetSystem::Instance() {
    static WidgetSystem system;
    return system;
}

WidgetSystem::WidgetSystem() : layingOut_(FrameLoop::At(Stage::Layout, [this] { LayOut(); })) {}

void WidgetSystem::Add(Widget& widget) {
    widget.slot_ = widgets_.size();
    widgets_.push_back(&widget);
}

void WidgetSystem::Remove(Widget& widget) {
    // The last widget takes the freed slot, which avoids a search but changes the order: removing
    // slot 1 of 4 moves slot 3 into it. Removing the last one just assigns it to itself.
    widgets_[widget.slot_] = widgets_.back();
    widgets_[widget.slot_]->slot_ = widget.slot_;
    widgets_.pop_back();
}

void WidgetSystem::Add(Panel& panel) {
    panels_.push_back(&panel);
    panelsChanged_ = true;
}

void WidgetSystem::Remove(Panel& panel) {
    std::erase(panels_, &panel);
    panelsChanged_ = true;
    for (Widget* widget : widgets_) {
        // Clears the pointers to the panel at once, since the next layout may come after its end.
        if (widget->panel_ == &panel) widget->JoinPanel(nullptr);
    }
}

void WidgetSystem::LayOut() {
    for (const WidgetRoot* root : roots) root->Scale();
    for (Anchor* anchor : anchors) anchor->Follow();
    for (Panel* panel : panels_) {
        const WidgetRoot* root = panel->FindRoot();
        panel->density_ = root ? root->PixelDensity() : 1;
    }
    RefreshWidgets();
    RegroupPanels();

    std::ranges::sort(panels_, {}, [](const Panel* panel) { return std::pair(panel->depth, panel->Serial()); });
    int renderQueue = Panel::kFirstRenderQueue;
    // Each panel starts at the queue number that the one before it returned, so deeper panels
    // follow shallower ones.
    for (Panel* panel : panels_) renderQueue = panel->Submit(renderQueue);
}

void WidgetSystem::RefreshWidgets() {
    const bool panelsChanged = std::exchange(panelsChanged_, false);
    // A panel that starts or stops need not move any object, so the versions would not reveal it
    // and every widget is forced to look again.
    for (Widget* widget : widgets_) widget->Locate(panelsChanged);

    bool filled = true;
    for (int pass = 0; filled && pass < kMaxFillPasses; ++pass) {
        // The loop ends after a pass in which no widget was filled, or at the limit.
        filled = false;
        // By index: a font that fails to load writes an error line, whose listeners may do anything.
        for (std::size_t slot = 0; slot < widgets_.size(); ++slot) filled |= widgets_[slot]->Refill();
    }
}

void WidgetSystem::RegroupPanels() {
    for (Widget* widget : widgets_) {
        Panel* panel = widget->panel_;
        // Catches widgets that began or ceased to show, such as one whose opacity fell to 0,
        // without a setter having marked the panel.
        if (panel && widget->Shows() != (widget->drawCall_ != nullptr)) panel->needsRegroup_ = true;
    }
    if (std::ranges::none_of(panels_, &Panel::needsRegroup_)) return;

    for (Widget* widget : widgets_) {
        if (!widget->panel_ || !widget->panel_->needsRegroup_) continue;
        // Dropped for hidden widgets too, so that none keeps a draw call from before the
        // regrouping.
        widget->drawCall_ = nullptr;
        if (widget->Shows()) widget->panel_->gathered_.push_back(widget);
    }
    for (Panel* panel : panels_) {
        if (std::exchange(panel->needsRegroup_, false)) panel->Regroup();
    }
}

}  // namespace engine
