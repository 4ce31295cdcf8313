#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "ui/lists/PosVector.h"

namespace orvane {

/// What the three lists share: they lie on the object of a scroll view, and show any number of entries, which only the
/// scripts know, with a few item objects below the child "ROOT". Main thread only.
///
/// A callback may change or destroy its list. Each item is in its place before it is filled, and is filled with the
/// entry that it shows when its turn comes, never with one beyond the data. Sizes that make no grid, a missing template
/// and too many items throw an error that names the object, and leave the list as it was.
class RecyclingList : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::SceneObject>>;
    /// Fills an item with an entry, counted from 0. `itemIndex` numbers the items from 0 in the order made.
    using ScrollViewDataChangeUpdate =
        std::function<void(engine::Ref<engine::SceneObject> item, int dataIndex, int itemIndex)>;
    /// Gets every item made so far, in the order made.
    using ScrollViewItemCreateDelForLua = std::function<void(const Nodes& childs)>;

    /// The most items that any list makes: far more than a screen can show.
    static constexpr int kMaxItems = 10'000;

    template <class Field>
    static void ListFields(Field& field) {
        field("_gridSize", &RecyclingList::_gridSize);
        field("_itemSize", &RecyclingList::_itemSize);
        field("_spaceSize", &RecyclingList::_spaceSize);
        field("_fAutoVelocity", &RecyclingList::_fAutoVelocity);
        field("_bMoveBeyondBound", &RecyclingList::_bMoveBeyondBound);
        field("_scrollViewItem", &RecyclingList::_scrollViewItem);
    }

    /// Starts afresh with `maxNums` entries. Each list says what `detail` means to it.
    virtual void SetData(engine::SceneObject* itemPrefab, int maxNums, int detail, ScrollViewDataChangeUpdate del) = 0;
    /// The same with a creation callback, which later calls without one keep.
    void SetData(engine::SceneObject* itemPrefab, int maxNums, int detail, ScrollViewDataChangeUpdate del,
                 ScrollViewItemCreateDelForLua delForLua);

    /// Sets the panel's base clip region and clip offset, and places the item root anew.
    virtual void ChangeSize(engine::Vector4 clipSize, engine::Vector2 offset);
    /// Destroys the items.
    virtual void ClearItems();

    /// Unless a list says otherwise: the rows of a horizontal list (x) and the columns of a vertical one (y).
    engine::Vector2 _gridSize;
    engine::Vector2 _itemSize;
    engine::Vector2 _spaceSize;
    /// The strength of the springs that the list starts.
    float _fAutoVelocity = 8;
    /// Only kept for the scripts.
    bool _bMoveBeyondBound = false;
    /// A template in the scene, which takes the place of the one given to `SetData`.
    engine::Ref<engine::SceneObject> _scrollViewItem;

protected:
    /// An item object, which a script may have destroyed: the functions then do nothing.
    struct Item {
        static constexpr int kNoEntry = -1;

        void Place(int newEntry, const PosVector& slots);
        void SetActive(bool active) const;
        void SetName(std::string name) const;
        /// Whether its entry is one of the first `count`.
        bool IsWithin(int count) const { return entry >= 0 && entry < count; }

        engine::Ref<engine::SceneObject> object;
        int number = 0;
        int entry = 0;
    };
    /// Shared, so that a loop over a copy survives whatever its callbacks do to the list.
    using Items = std::vector<std::shared_ptr<Item>>;

    void OnCreate() override;
    void OnDestroy() override;

    /// The slots as the fields and the scroll view describe them now.
    virtual PosVector DescribeSlots() const;
    virtual void UpdateRootPosition() = 0;

    /// `DescribeSlots`, or an error when they are not usable.
    PosVector CheckedSlots() const;
    [[noreturn]] void Fail(std::string_view reason) const;

    engine::ScrollView& View() const;
    engine::Panel& ViewPanel() const { return View().View(); }
    /// Found or made, and placed, when it is first needed: a script may use a list whose object has not been active
    /// yet.
    engine::SceneObject& ItemRoot();

    /// The one that `UseTemplate` would take.
    engine::SceneObject* TemplateFor(engine::SceneObject* itemPrefab) const;
    void UseTemplate(engine::SceneObject* itemPrefab);
    /// Throws unless the list has `count` items, or can make the rest from `itemPrefab`.
    void RequireItems(int count, const engine::SceneObject* itemPrefab, int limit = kMaxItems) const;
    /// Makes items until there are `count`, and answers the new ones.
    Items MakeItems(int count);
    int ItemCount() const { return static_cast<int>(items_.size()); }
    static Nodes NodesOf(const Items& items);

    void AnnounceItems() const;
    /// Calls the fill callback if the item's entry is one of the first `count`.
    void Fill(const Item& item, int count) const;

    /// Notes the panel's position in `panelPos_`, and answers whether it was another.
    bool NotePanelPosition();
    /// Puts the content pivot on the middle of the edge where the list begins, resets the view, and takes the outcome
    /// as `origin_`.
    void FindOrigin();
    /// From now on the end of a drag writes the line with the clip offset, and springs a view that was pulled before
    /// `origin_` back to it.
    void InstallSpringBack(std::string traceLine);

    Items items_;  ///< in the order made
    engine::Ref<engine::SceneObject> template_;
    ScrollViewDataChangeUpdate fill_;
    PosVector slots_;  ///< those that the items are placed by, which can be older than the fields
    int count_ = 0;    ///< of the entries
    int first_ = 0;    ///< the first entry that the items are kept for
    engine::Vector3 panelPos_;
    engine::Vector3 origin_;  ///< the panel's position at the start of the list

private:
    /// The items' area, with room to move into on each side where the entries go on.
    engine::Rect Widened(engine::Rect area) const;

    ScrollViewItemCreateDelForLua announce_;
    engine::Ref<engine::SceneObject> root_;
};

}  // namespace orvane
