-- A card whose foil the player rubs away. In the sample every card wins.

local Dialog = require("Screens.Dialog")
local Goods = require("Screens.Goods")

local ScratchCard

local function SetUp(view)
    local prize = Goods.Find()
    local reward = prize.count > 1 and prize.count .. " x " .. prize.good.name or prize.good.name
    for place = 1, 3 do Dialog.SetIcon(view, "Prize" .. place, prize.good.icon) end
    Dialog.SetText(view, "Reward", reward)
    Dialog.SetText(view, "Hint", "Rub the silver away with your finger.")

    local foil = Dialog.Find(view, "Foil", "UITexturePixelOp")
    foil:SetEnableOp(true) -- left to itself, it waits for a second after the first touch
    foil:RegisterDelegate("OnOpBegan", function()
        Dialog.SetText(view, "Hint", "Keep going...")
        print("ScratchCard: began")
    end)
    foil:RegisterDelegate("OnOpFinished", function(object)
        object:SetActive(false)
        table.insert(Goods.carried, 1, prize)
        Dialog.SetText(view, "Hint", ("[E9C478]%s[-] went into your bag."):format(reward))
        print("ScratchCard: won " .. reward)
    end)

    Dialog.OnClick(view, "Another", function()
        ScratchCard.Close()
        ScratchCard.Open()
    end)
end

ScratchCard = Dialog.Screen("ScratchCard", "Scratch Card", SetUp)
return ScratchCard
