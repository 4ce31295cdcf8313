-- The player's bag, on the grid list: hundreds of stacks, a few dozen cells, and entries that come and go.

local Dialog = require("Screens.Dialog")
local Goods = require("Screens.Goods")
local Purse = require("Screens.Purse")

local stacks = Goods.carried
local view, list
local chosen -- the place of a stack in the bag; 0 when it is empty

local function WorthOf(stack)
    return math.ceil(stack.good.price / 2) * stack.count
end

local function FillCell(cell, index)
    local stack = stacks[index]
    cell:GetComponent("Sprite").color = stack.good.rarity.color
    Dialog.SetIcon(cell, "Icon", stack.good.icon)
    Dialog.SetText(cell, "Count", stack.count > 1 and stack.count or "")
    cell:FindChild("Highlight"):SetActive(index == chosen)
end

local function ShowDetails()
    local details, stack = view:FindChild("Details"), stacks[chosen]
    Dialog.SetText(view, "Load", #stacks .. " stacks")
    Dialog.Find(view, "Sell", "Button").interactable = stack ~= nil
    details:SetActive(stack ~= nil)
    if not stack then return end

    local good = stack.good
    Dialog.Find(details, "Glow", "Sprite").color = good.rarity.color * Color(1, 1, 1, 0.6)
    Dialog.SetIcon(details, "Icon", good.icon)
    Dialog.SetText(details, "Name", good.name, good.rarity.color)
    Dialog.SetText(details, "Rarity", good.rarity.name)
    Dialog.SetText(details, "Story", good.story)
    Dialog.SetText(details, "Worth", "Sells for " .. Purse.Format(WorthOf(stack)))
end

local function Choose(index)
    local before = chosen
    chosen = math.min(index, #stacks)
    list:UpdateIndex(before)
    list:UpdateIndex(chosen)
    ShowDetails()
end

local function Sell()
    local stack = table.remove(stacks, chosen)
    Purse.Add(WorthOf(stack))
    list:RemoveIndex(chosen)
    Choose(chosen)
    print("Bag: sold " .. stack.good.name)
end

local function Forage()
    local stack = Goods.Find()
    table.insert(stacks, 1, stack)
    chosen = chosen + 1
    list:InsertIndex(1)
    list:ScrollTo(1, true)
    Choose(1)
    print("Bag: found " .. stack.good.name)
end

return Dialog.Screen("Bag", "Bag", function(body)
    view, list = body, Dialog.Find(body, "View/List", "UIScrollGrid")
    chosen = math.min(1, #stacks)
    list:SetData(nil, #stacks, 0, Dialog.TappableItems(FillCell, Choose))
    Dialog.OnClick(view, "Sell", Sell)
    Dialog.OnClick(view, "Forage", Forage)
    ShowDetails()
end)
