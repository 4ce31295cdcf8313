-- The realm's thousand best, on a ring of eight rows.

local Dialog = require("Screens.Dialog")
local Purse = require("Screens.Purse")

local COUNT, OWN_PLACE, ROWS = 1000, 137, 8
local MEDALS = {Color(1, 0.82, 0.36), Color(0.86, 0.90, 0.98), Color(0.90, 0.60, 0.38)}
local ON_MEDAL, ON_PLATE = Color(0.16, 0.10, 0.03), Color(0.93, 0.94, 0.98)

local names = {"Aldith", "Borin", "Cerys", "Dunstan", "Elowen", "Fenn", "Gisela", "Hale", "Isolde", "Joren", "Kestra"}
local epithets = {"the Bold", "Ashwalker", "of the Vale", "Stormborn", "the Quiet", "Ironhand", "Larkspur"}
local guilds = {"Dawn Watch", "Silver Antlers", "The Long Road", "Ember Court", "Mist Wardens"}
local arms = {"Sword", "Bow", "Shield", "Scroll"}

local function Pick(choices, number)
    return choices[number % #choices + 1]
end

local function FillRow(row, entry)
    local place, medal = entry + 1, row:FindChild("Medal")
    medal:SetActive(MEDALS[place] ~= nil)
    if MEDALS[place] then medal:GetComponent("Sprite").color = MEDALS[place] end
    Dialog.SetText(row, "Place", place, MEDALS[place] and ON_MEDAL or ON_PLATE)
    Dialog.SetIcon(row, "Icon", Pick(arms, entry + math.floor(entry / 5)))
    Dialog.SetText(row, "Name", place == OWN_PLACE and "You" or Pick(names, entry * 4) .. " " .. Pick(epithets, entry))
    Dialog.SetText(row, "Guild", Pick(guilds, entry * 2 + math.floor(entry / 3)))
    Dialog.SetText(row, "Level", "Lv " .. math.floor(90 - 2 * math.sqrt(entry)))
    Dialog.SetText(row, "Might", Purse.Format(math.floor(987654 / (1 + entry / 23))))
    row:FindChild("Highlight"):SetActive(place == OWN_PLACE)
end

return Dialog.Screen("Ranking", "Heroes of the Realm", function(view)
    local list = Dialog.Find(view, "View/List", "UIScrollViewEx")
    list:SetData(nil, COUNT, ROWS, FillRow)
    Dialog.SetText(view, "Standing", ("You are number [E9C478]%d[-] of %s"):format(OWN_PLACE, Purse.Format(COUNT)))
    Dialog.OnClick(view, "Top", function() list:GotoIndex(0) end)
    Dialog.OnClick(view, "Find", function()
        list:GotoIndex(OWN_PLACE - 3) -- with two rows above it
        print("Ranking: found place " .. OWN_PLACE)
    end)
end)
