/*
 * Measures whether scrolling a list costs more when it has a million entries instead of a
 * thousand. Each grid is built once and then switched on only for its own turns, in which it
 * scrolls the same distance and runs a frame after each step.
 */
#include "Benchmark.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/widgets/TextureWidget.h"
#include "ui/lists/UIScrollGrid.h"

namespace orvane::bench {
namespace {

using namespace engine;

constexpr int kColumns = 5;
constexpr float kPitch = 64;
constexpr int kFramesEachWay = 100;
// In 100 frames this makes 4000 units, or 62.5 rows of 64. The smaller list has 200 rows and
// starts at its middle, so it has room for that either way.
constexpr float kStride = 40;

/// A grid that scrolls to and fro from the middle of its entries, and is in the scene only during its turns.
class ScrollingGrid {
public:
    explicit ScrollingGrid(int count) {
        const Ref<SceneObject> object = SceneObject::Create("List");
        Panel& panel = object->Add<ScrollView>()->View();
        panel.clipping = Clipping::Hard;
        panel.SetBaseClipRegion({0, 0, kColumns * kPitch, 8 * kPitch});
        list_ = object->Add<UIScrollGrid>();
        list_->_gridSize = {1, kColumns};
        list_->_itemSize = Vector2(kPitch);
        list_->ChangeSize(panel.BaseClipRegion(), {});

        const Ref<SceneObject> cell = SceneObject::Create("Cell");
        cell->Add<TextureWidget>()->SetSize(60, 60);
        list_->_scrollViewItem = cell;
        // The callback holds `this`, so the grid must not be copied or moved while the list is in
        // use.
        list_->SetData(nullptr, count, 0, [this](const Ref<SceneObject>& item, int entry, int /*number*/) {
            item->Get<Widget>()->SetAlpha(entry % 2 == 0 ? 1 : 0.5F);
            ++fills_;
        });
        list_->ScrollTo(count / 2);
        FrameLoop::RunFrame();
        object->SetActive(false);
    }

    void Scroll() {
        list_->Owner().SetActive(true);
        // Reset after the list is switched on, so that only the fills of scrolling count.
        fills_ = 0;
        for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
            // As many steps back as forth end at the starting offset, so each turn passes the same
            // entries.
            list_->SetScrollOffset(list_->GetScrollOffset() + (frame < kFramesEachWay ? kStride : -kStride));
            FrameLoop::RunFrame();
        }
        list_->Owner().SetActive(false);
        Require(fills_ >= 2 * kFramesEachWay, "the items were recycled");
    }

private:
    Ref<UIScrollGrid> list_;
    int fills_ = 0;
};

double MeasureListScroll() {
    ScrollingGrid huge(1'000'000);
    ScrollingGrid small(1'000);
    return RatioInTurns([&] { huge.Scroll(); }, [&] { small.Scroll(); });
}

const Benchmark kListScroll("list-scroll", 1.2, &MeasureListScroll);

}  // namespace
}  // namespace orvane::bench
