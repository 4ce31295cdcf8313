#pragma once

#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Anchor;
class Panel;
class Widget;
class WidgetRoot;

/// The toolkit's part of a frame, `Stage::Layout`: scales the roots, places the anchors, brings the widgets up to date
/// and hands the draw calls to the cameras. Its components come and go as they start and stop running.
class WidgetSystem {
public:
    static WidgetSystem& Instance();

    void Add(Widget& widget);
    void Remove(Widget& widget);
    void Add(Panel& panel);
    void Remove(Panel& panel);

    // In the order they started to run, which puts parents first.
    std::vector<WidgetRoot*> roots;
    std::vector<Anchor*> anchors;

private:
    WidgetSystem();

    void LayOut();
    void RefreshWidgets();
    void RegroupPanels();

    std::vector<Widget*> widgets_;
    std::vector<Panel*> panels_;
    bool panelsChanged_ = false;
    Connection layingOut_;
};

}  // namespace engine
