-- The hero on a stage of his own, turning under the player's finger.

local Character = require("Character")
local Dialog = require("Screens.Dialog")
local Hero = require("Game.Hero")

local double

local function ChangeHeadgear()
    Hero.character:Swap("head")
    double:Swap("head")
    print("Portrait: wears the " .. double.worn.head)
end

local function SetUp(body)
    local stand = body:FindChild("View/Camera/Stand")
    double = Character.New(stand)
    double:Wear("head", Hero.character.worn.head)
    Util.RecursiveSetLayer(double.object, stand.layer)
    Dialog.OnClick(body, "Headgear", ChangeHeadgear)
    EventListener.Of(body:FindChild("View")):On(EventKind.DragEnd, function()
        print(("Portrait: turned to %d degrees"):format(stand.localEulerAngles.y))
    end)
end

return Dialog.Screen("Portrait", "Hero", SetUp, function() double:Destroy() end)
