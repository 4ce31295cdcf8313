/*
 * Makes a list's item objects by cloning a template below a root child, keeps them in items_ in
 * the order made, and hands them to the creation and fill callbacks. CheckedSlots and RequireItems
 * belong before UseTemplate and MakeItems, because MakeItems reads template_ without testing it. A
 * derived list places the root and chooses which entry each item shows. The scroll view calls back
 * in here for its limits and, once InstallSpringBack has run, at the end of a drag.
 */
#include "ui/lists/RecyclingList.h"

#include <stdexcept>
#include <utility>

#include "assets/Resourcer.h"
#include "engine/core/Log.h"
#include "engine/widgets/scrolling/PanelSpring.h"

namespace orvane {

using namespace engine;

namespace {

constexpr const char* kRootName = "ROOT";

}  // namespace

void RecyclingList::Item::Place(int newEntry, const PosVector& slots) {
    entry = newEntry;
    if (object) object->SetLocalPosition(slots[entry]);
}

void RecyclingList::Item::SetActive(bool active) const {
    if (object) object->SetActive(active);
}

void RecyclingList::Item::SetName(std::string name) const {
    if (object) object->SetName(std::move(name));
}

void RecyclingList::SetData(SceneObject* itemPrefab, int maxNums, int detail, ScrollViewDataChangeUpdate del,
                            ScrollViewItemCreateDelForLua delForLua) {
    announce_ = std::move(delForLua);
    SetData(itemPrefab, maxNums, detail, std::move(del));
}

void RecyclingList::ChangeSize(Vector4 clipSize, Vector2 offset) {
    ViewPanel().SetBaseClipRegion(clipSize);
    ViewPanel().SetClipOffset(offset);
    UpdateRootPosition();
}

void RecyclingList::ClearItems() {
    // The list is emptied before the first object goes, so code that runs during Destroy finds no
    // items and cannot disturb this loop.
    for (const auto& item : std::exchange(items_, {})) {
        if (item->object) std::exchange(item->object, nullptr)->Destroy();
    }
}

void RecyclingList::OnCreate() {
    // The scroll view keeps this function, so it holds a Ref and hands the area back unchanged
    // once the list is gone.
    View().widenLimits = [self = Ref(this)](Rect area) { return self ? self->Widened(area) : area; };
    ItemRoot();
}

void RecyclingList::OnDestroy() {
    fill_ = nullptr;
    announce_ = nullptr;
    for (const auto& item : std::exchange(items_, {})) {
        Resourcer::Recycle(std::exchange(item->object, nullptr).Get(), false);
    }
}

PosVector RecyclingList::DescribeSlots() const {
    const Movement movement = View().movement;
    return {.movement = movement,
            .itemSize = _itemSize,
            .spaceSize = _spaceSize,
            .perLine = SaturateToInt(movement == Movement::Horizontal ? _gridSize.x : _gridSize.y)};
}

PosVector RecyclingList::CheckedSlots() const {
    PosVector slots = DescribeSlots();
    if (slots.perLine < 1) Fail("the grid count must be at least 1");
    if (!slots.IsUsable()) Fail("the item size and the gap must add up to a finite size above 0");
    return slots;
}

void RecyclingList::Fail(std::string_view reason) const {
    throw std::invalid_argument(Format("the list \"{0}\": {1}", Owner().Path(), reason));
}

ScrollView& RecyclingList::View() const {
    if (Owner().IsInTemplate()) Fail("it is part of a template");
    return *Owner().GetOrAdd<ScrollView>();
}

SceneObject& RecyclingList::ItemRoot() {
    if (root_) return *root_;
    root_ = Owner().FindChild(kRootName);
    if (!root_) root_ = SceneObject::Create(kRootName, &Owner());
    // root_ must be set by now: UIScrollGrid's version of this call asks for ItemRoot again, and
    // with root_ empty the two would call each other without end.
    UpdateRootPosition();
    return *root_;
}

SceneObject* RecyclingList::TemplateFor(SceneObject* itemPrefab) const {
    return _scrollViewItem ? _scrollViewItem.Get() : itemPrefab;
}

void RecyclingList::UseTemplate(SceneObject* itemPrefab) {
    template_ = TemplateFor(itemPrefab);
    if (_scrollViewItem) _scrollViewItem->SetActive(false);
}

void RecyclingList::RequireItems(int count, const SceneObject* itemPrefab, int limit) const {
    // With enough items already made, a missing template is no error: 12 items serve a count of 10
    // without one.
    if (count <= ItemCount()) return;
    if (count > limit) Fail(Format("{0} items are more than the {1} that it can have", count, limit));
    if (!itemPrefab) Fail("it has no item template");
    // Each copy would hold all the copies before it.
    if (Owner().IsWithin(*itemPrefab) || itemPrefab == root_.Get()) Fail("it lies within its own item template");
}

RecyclingList::Items RecyclingList::MakeItems(int count) {
    Items made;
    // Both conditions are read again after each clone, since the components of a new object may
    // add items or destroy the list. The item's number is also taken after the clone, so that it
    // matches its index in items_.
    while (ItemCount() < count && IsAlive()) {
        const Vector3 scale = template_->LocalScale();
        const Ref<SceneObject> object = Resourcer::Clone(template_.Get(), &ItemRoot(), {}, {}, scale);
        made.push_back(items_.emplace_back(std::make_shared<Item>(Item{object, ItemCount()})));
    }
    return made;
}

RecyclingList::Nodes RecyclingList::NodesOf(const Items& items) {
    Nodes nodes;
    nodes.reserve(items.size());
    for (const auto& item : items) nodes.push_back(item->object);
    return nodes;
}

// A callback may replace itself, so these two call a copy.

void RecyclingList::AnnounceItems() const {
    if (const auto announce = announce_) announce(NodesOf(items_));
}

void RecyclingList::Fill(const Item& item, int count) const {
    if (!item.object || !item.IsWithin(count)) return;
    if (const auto fill = fill_) fill(item.object, item.entry, item.number);
}

bool RecyclingList::NotePanelPosition() {
    const Vector3 position = Owner().LocalPosition();
    // exchange stores the new position and gives back the old one, so a second call without a move
    // between answers false.
    return std::exchange(panelPos_, position) != position;
}

void RecyclingList::FindOrigin() {
    ScrollView& view = View();
    view.contentPivot = view.movement == Movement::Horizontal ? Pivot::Left : Pivot::Top;
    view.ResetPosition();
    origin_ = Owner().LocalPosition();
}

void RecyclingList::InstallSpringBack(std::string traceLine) {
    View().onDragFinished = [self = Ref(this), traceLine = std::move(traceLine)] {
        if (!self) return;
        Panel& panel = self->ViewPanel();
        Log::Plain("{0}({1:.1f}, {2:.1f})", traceLine, panel.ClipOffset().x, panel.ClipOffset().y);
        // Negative means pulled before the start. A vertical list dragged 30 units down gives (0,
        // -30) against (0, 1), which is -30, and springs back. Without an axis Onward is zero, so
        // no spring starts.
        const float scrolled = glm::dot(panel.Owner().LocalPosition() - self->origin_, self->DescribeSlots().Onward());
        if (scrolled < 0) PanelSpring::Begin(panel, self->origin_, self->_fAutoVelocity);
    };
}

Rect RecyclingList::Widened(Rect area) const {
    if (count_ == 0 || !slots_.HasAxis()) return area;
    bool showsFirst = false;
    bool showsLast = false;
    for (const auto& item : items_) {
        if (!item->object || !item->object->IsActiveSelf()) continue;
        showsFirst |= item->entry == 0;
        showsLast |= item->entry >= count_ - 1;
    }

    // Half a line, so that a view which springs back to this limit stops where the next line must be brought up.
    const float before = showsFirst ? 0 : slots_.Pitch() / 2;
    const float after = showsLast ? 0 : slots_.Pitch() / 2;
    // Later entries lie to the right or further down, so the room for them goes to the right edge
    // or below y. With neither end shown and a pitch of 100, a vertical area at y -400 with height
    // 800 becomes y -450 with height 900.
    if (slots_.IsHorizontal()) return {area.x - before, area.y, area.width + before + after, area.height};
    return {area.x, area.y - after, area.width, area.height + before + after};
}

}  // namespace orvane
