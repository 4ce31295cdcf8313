#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/objects/SceneObject.h"
#include "engine/script/ScriptValue.h"

// Grids that have one copy of a template for each data item, and the components that hold those items. Main thread
// only.

namespace orvane {

/// The component of a cell, which holds its data item.
template <class TData>
class IAsynPhalanxItem {
public:
    virtual ~IAsynPhalanxItem() = default;

    virtual const TData& data() const = 0;
    virtual void SetData(TData data) = 0;
};

/// Holds any value.
class AsynPhalanxItem : public engine::Component, public IAsynPhalanxItem<engine::ScriptValue> {
public:
    const engine::ScriptValue& data() const override { return data_; }
    void SetData(engine::ScriptValue data) override { data_ = std::move(data); }

private:
    engine::ScriptValue data_;
};

/// Holds a script's table.
class LuaPhalanxItem : public engine::Component, public IAsynPhalanxItem<engine::ScriptValue> {
public:
    const engine::ScriptValue& data() const override { return _data; }
    /// Writes a line with the table's "name". Throws for what is neither a table nor nil.
    void SetData(engine::ScriptValue data) override;

    engine::ScriptValue _data;
};

/// The settings of a grid. The template is deactivated at creation.
class Phalanx : public engine::Component {
public:
    template <class Field>
    static void ListFields(Field& field) {
        field("maxRows", &Phalanx::maxRows);
        field("maxColumns", &Phalanx::maxColumns);
        field("isRowFirst", &Phalanx::isRowFirst);
        field("template", &Phalanx::cellTemplate);
        field("spacing", &Phalanx::spacing);
        field("firstCount", &Phalanx::firstCount);
        field("asynCount", &Phalanx::asynCount);
        field("asynTime", &Phalanx::asynTime);
        field("_items", &Phalanx::items_);
    }

    /// The copies, in the order built. Content may come with some.
    const std::vector<engine::Ref<engine::SceneObject>>& items() const { return items_; }

    int maxRows = 4;
    int maxColumns = 4;
    bool isRowFirst = true;
    engine::Ref<engine::SceneObject> cellTemplate;
    /// From one cell to the next: x to the right, y downwards.
    engine::Vector2 spacing{100, 100};
    /// A spread build makes `firstCount` cells at once, and then `asynCount` every `asynTime` seconds. Without a
    /// positive `asynCount` a build makes all at once.
    int firstCount = 0;
    int asynCount = 0;
    float asynTime = 0.2F;

protected:
    void OnCreate() override;

    std::vector<engine::Ref<engine::SceneObject>> items_;
};

/// Carries the settings for a script that builds the grid itself.
class LuaAsynPhalanx : public Phalanx {
private:
    void OnCreate() override;
    void OnDestroy() override { cellTemplate = nullptr; }
};

/// Fills its object with a grid, if need be spread over frames.
class AsynPhalanx : public Phalanx {
public:
    /// Gives the copies that exist their new data, and makes or destroys the difference. Each holds its item in a
    /// component T. A build that is still running stops, also when this is called from a T.
    template <class T, class TData>
    requires std::derived_from<T, IAsynPhalanxItem<TData>>
    void Build(int rows, int columns, std::vector<TData> datas) {
        const auto held = std::make_shared<const std::vector<TData>>(std::move(datas));
        const auto attach = [](engine::SceneObject& cell) { cell.GetOrAdd<T>(); };
        const auto bind = [held](engine::SceneObject& cell, int index) {
            if (T* item = cell.Get<T>()) item->SetData((*held)[index]);
        };
        Build(rows, columns, held->size(), attach, bind);
    }

    // These shift the object from where it was before the first of them.
    void AlignHomePosition() { Owner().SetLocalPosition(Home()); }
    void AlignMiddle() { Align(0, 0.5F); }
    void AlignRight() { Align(0, 1); }
    void AlignCenter() { Align(1, 0.5F); }
    void AlignBottom() { Align(1, 1); }

private:
    using Attach = std::function<void(engine::SceneObject& cell)>;
    using Bind = std::function<void(engine::SceneObject& cell, int index)>;
    struct Order;

    void Build(int rows, int columns, std::size_t dataCount, Attach attach, Bind bind);
    bool IsCurrent(const Order& order) const;
    int CellCount() const { return static_cast<int>(items_.size()); }
    void KeepCells(int count);
    void Rebind(const Order& order, bool attach);
    bool NeedsCell(const Order& order) const;
    void MakeCell(const Order& order);
    engine::Routine MakeCellsInGroups(Order order);

    engine::Vector3 Home();
    /// Moves back along an axis by a share of the way from the first cell to the last.
    void Align(int axis, float share);

    unsigned buildCount_ = 0;
    std::optional<engine::Vector3> home_;
};

}  // namespace orvane
