-- What can be bought and carried, and what the player carries.

local Goods = {}

local rarities = {
    {name = "Common", color = Color(0.72, 0.76, 0.88), factor = 1, adjective = "Plain"},
    {name = "Uncommon", color = Color(0.45, 0.88, 0.55), factor = 2, adjective = "Forest"},
    {name = "Rare", color = Color(0.42, 0.68, 1.00), factor = 5, adjective = "Moonlit"},
    {name = "Epic", color = Color(0.78, 0.52, 1.00), factor = 12, adjective = "Twilight"},
    {name = "Legendary", color = Color(1.00, 0.72, 0.32), factor = 30, adjective = "Dawn"},
}

-- Each is also the name of its icon.
local kinds = {
    {name = "Sword", price = 120, story = "Forged below the citadel, and quenched in snow."},
    {name = "Potion", price = 15, stacks = true, story = "Closes wounds, and tastes of cherries."},
    {name = "Shield", price = 110, story = "It bears the star of the old watch."},
    {name = "Gem", price = 200, stacks = true, story = "A smith can set it in a blade."},
    {name = "Bow", price = 130, story = "Cut from a yew that lightning spared."},
    {name = "Scroll", price = 40, stacks = true, story = "Read aloud, it carries you home."},
    {name = "Helm", price = 90, story = "Dented twice, and never through."},
    {name = "Elixir", price = 25, stacks = true, story = "Clears the mind for one more spell."},
    {name = "Ring", price = 160, story = "It grows warm when a friend is near."},
    {name = "Apple", price = 5, stacks = true, story = "From the orchard by the south road."},
    {name = "Key", price = 60, stacks = true, story = "Somewhere there is a door for it."},
}

--- Every kind in every rarity, the common ones first.
Goods.all = {}
for _, rarity in ipairs(rarities) do
    for _, kind in ipairs(kinds) do
        table.insert(Goods.all, {name = rarity.adjective .. " " .. kind.name, icon = kind.name, story = kind.story,
                                 stacks = kind.stacks, rarity = rarity, price = kind.price * rarity.factor})
    end
end

-- A generator of its own, so that every run of the sample finds the same things.
local seed = 11

local function Roll(sides)
    seed = seed * 16807 % 2147483647
    return seed % sides + 1
end

--- A stack of something, more often common than rare.
function Goods.Find()
    local good = Goods.all[math.min(Roll(#Goods.all), Roll(#Goods.all))]
    return {good = good, count = good.stacks and Roll(40) or 1}
end

--- The stacks in the player's bag.
Goods.carried = {}
for index = 1, 500 do Goods.carried[index] = Goods.Find() end

return Goods
