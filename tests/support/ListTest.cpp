/*
 * Tests recycling lists through Lua: the script holds the data, records each fill and checks that
 * the items in view lie in the right places with the right values. `AddList` must come before the
 * other helpers, as it sets the view and the globals that they and the script read. Distances
 * count along the list whatever its direction; `Onward` turns them into vectors.
 */
#include "support/ListTest.h"

#include <cmath>

#include "engine/widgets/scrolling/ScrollForwarder.h"
#include "ui/lists/RecyclingList.h"

namespace orvane::test {

using namespace engine;

namespace {

constexpr std::string_view kScript = R"(
    local shown, fills, lastValue = {}, {}, 0
    Data = {}

    function NewValue()
        lastValue = lastValue + 1
        return lastValue
    end

    function Resize(count)
        while #Data > count do table.remove(Data) end
        while #Data < count do table.insert(Data, NewValue()) end
        return count
    end

    function Fill(item, entry, number)
        shown[item] = assert(Data[entry + 1], "filled with entry " .. entry .. " of " .. #Data)
        table.insert(fills, entry .. "@" .. number)
    end

    function TakeFills()
        local text = table.concat(fills, " ")
        fills = {}
        return text
    end

    function Items() return List.owner:FindChild("ROOT").children end

    function ActiveNames()
        local names = {}
        for _, item in ipairs(Items()) do
            if item.activeSelf then table.insert(names, item.name) end
        end
        return table.concat(names, " ")
    end

    -- The middle of an entry's cell in the panel, whose view starts at -100 on the left and at 100 on the top.
    local function SlotOf(entry)
        local line, cell = math.floor(entry / PerLine), entry % PerLine
        local across = FromCorner and cell * 50 - 80 or (cell - (PerLine - 1) / 2) * 50
        if Horizontal then return line * 50 - 80, FromCorner and -across or across end
        return across, 80 - line * 50
    end

    function CheckView()
        local root, at = List.owner:FindChild("ROOT").localPosition, {}
        for _, item in ipairs(Items()) do
            if item.activeSelf then
                local place = (root.x + item.localPosition.x + 0.25) .. "," .. (root.y + item.localPosition.y + 0.25)
                assert(not at[place], "two items lie at " .. place)
                at[place] = item
            end
        end
        local view = List.owner:GetComponent("Panel").finalClipRegion
        for entry = 0, #Data - 1 do
            local x, y = SlotOf(entry)
            local inView = 120 - math.abs(Horizontal and x - view.x or y - view.y)
            if inView > (Sliver or 0.1) then
                local item = assert(at[(x + 0.25) .. "," .. (y + 0.25)], "entry " .. entry .. " has no item")
                assert(shown[item] == Data[entry + 1], "entry " .. entry .. " shows another's value")
            end
        end
    end
)";

constexpr int kRandomSteps = 120;

}  // namespace

ListTest::ListTest() : WidgetTest(220, 220) {
    Run(kScript);
}

void ListTest::AddList(std::string_view type, Movement movement, int perLine) {
    view_ = AddScrollView({200, 200}, movement);
    view_->friction = 12;
    view_->springStrength = 40;
    SceneObject& object = view_->Owner();
    // Inactive while the fields are filled in, so the list has them all when it is activated
    // below.
    object.SetActive(false);
    const Ref<RecyclingList> list = object.Add(*ComponentType::Find(type)).As<RecyclingList>();
    const bool horizontal = movement == Movement::Horizontal;
    const bool fromCorner = type == "UIScrollViewExEx";
    // The component types read the two numbers in opposite order. With two cells to a line, a
    // vertical "UIScrollViewExEx" gets (2, 4) and any other vertical list gets (4, 2).
    list->_gridSize = horizontal == fromCorner ? Vector2(4, perLine) : Vector2(perLine, 4);
    list->_itemSize = {40, 40};
    list->_spaceSize = {10, 10};
    list->_fAutoVelocity = 40;
    object.SetActive(true);

    SceneObject& cell = AddBox("Cell", {}, {40, 40})->Owner();
    cell.Add<ScrollForwarder>();
    // The template itself must not show; only the list's items should.
    cell.SetActive(false);
    SetGlobal("List", list);
    SetGlobal("Cell", Ref(cell));
    SetGlobal("PerLine", perLine);
    SetGlobal("Horizontal", horizontal);
    SetGlobal("FromCorner", fromCorner);
}

std::string ListTest::TakeFills() {
    return Eval<std::string>("TakeFills()");
}

std::string ListTest::ActiveNames() {
    return Eval<std::string>("ActiveNames()");
}

void ListTest::JumpTo(float distance) const {
    view_->View().ScrollTo(Vector3(Onward() * distance, 0));
    RunFrames();
}

// Projects the position on the direction of advance: (0, 120) in a vertical list and (-120, 0) in
// a horizontal one both give 120.
float ListTest::Scrolled() const {
    return glm::dot(Vector2(view_->Owner().LocalPosition()), Onward());
}

void ListTest::DragBy(float distance) const {
    Drag(At(0, 0), At(0, 0) + Onward() * distance);
}

void ListTest::FlickBy(float distance) const {
    Flick(At(0, 0), At(0, 0) + Onward() * distance);
}

// Takes four unchanged frames in a row as rest, since a single one may only be a turning point.
// Gives up silently after 500 frames.
void ListTest::Settle() const {
    for (int still = 0, frame = 0; still < 4 && frame < 500; ++frame) {
        const float before = Scrolled();
        RunFrames();
        still = Scrolled() == before ? still + 1 : 0;
    }
}

// A failed assertion returns from this method only, so the calling test goes on.
void ListTest::RunAtRandom(int capacity) const {
    Run("math.randomseed(20240607)");
    for (int step = 1; step <= kRandomSteps; ++step) {
        // -1 flicks, 0 drags, and a number from 1 up runs that entry of `Steps`.
        const int choice = Eval<int>("math.random(-1, #Steps)");
        if (choice > 0) {
            Run(Format("Steps[{0}]()", choice));
        } else {
            // The range leans forward, so the walk tends to advance through the list.
            const auto distance = Eval<float>("math.random(-400, 600)");
            const float before = Scrolled();
            choice == 0 ? DragBy(distance) : FlickBy(distance);
            // Checked before `Settle`, which may spring the view back to where it was. Movements
            // under 20 are exempt, as they may leave it in place.
            ASSERT_TRUE(std::abs(distance) < 20 || Scrolled() != before) << "the finger missed in step " << step;
        }
        Settle();
        ASSERT_EQ(ErrorOf("CheckView()"), "")
            << "after step " << step << ", choice " << choice << ", at " << Scrolled();
        // Counts inactive items too, so it bounds what the list has created and not just what it
        // shows.
        ASSERT_LE(Eval<int>("#Items()"), capacity) << "after step " << step;
    }
}

// Content moves left in a horizontal list and up in a vertical one as later entries come into
// view.
Vector2 ListTest::Onward() const {
    return view_->movement == Movement::Horizontal ? Vector2(-1, 0) : Vector2(0, 1);
}

}  // namespace orvane::test
