-- What a new player is shown once: the gate, picked out of the world, and then its button.

local Dialog = require("Screens.Dialog")
local Gate = require("Game.Gate")
local Hud = require("Game.Hud")

local DONE_KEY = "tutorialDone"

local Tutorial = {}

local card

local function Say(text, hint)
    Dialog.SetText(card, "Text", text)
    Dialog.SetText(card, "Hint", hint)
    print("Tutorial: " .. hint)
end

local function ShowGate()
    local rig = Scene.instance.mainCamera.owner:GetComponent("LockTargetCamera")
    local hero = rig.target
    rig.target = Gate.object
    GuideSceneMaskEffect.ApplyGuideSceneMaskEffect(Gate.object, true)
    -- The scene mask dims the interface too; this lifts the card above it.
    GuideMaskEffect.ApplyGuideMaskEffect({card}, false)
    Say("This gate bars the road to the portal.", "Tap to go on")
    Await(function(done) Dialog.OnClick(card, "Anywhere", done) end)
    GuideSceneMaskEffect.StopGuideSceneMaskEffect()
    card:FindChild("Anywhere"):SetActive(false)
    rig.target = hero
end

local function ShowGateButton()
    GuideMaskEffect.ApplyGuideMaskEffect({card, Hud.gateButton}, true)
    Say("The gatekeeper is at your command.", "Press the Gate button")
    coroutine.waitUntil(function() return Gate.isOpen end)
end

--- In a coroutine: returns when the player has been through it, in this run or an earlier one.
function Tutorial.Run()
    if GamePrefs.HasKey(DONE_KEY) then return end
    card = UIUtil.GetUIGameObject("Tutorial")
    ShowGate()
    ShowGateButton()
    Tutorial.Stop()
    GamePrefs.SetInt(DONE_KEY, 1)
    Hud.Notify("Now tap the ground to walk.")
    print("Tutorial: done")
end

function Tutorial.Stop()
    GuideSceneMaskEffect.StopGuideSceneMaskEffect()
    GuideMaskEffect.StopGuideMaskEffect()
    Discard(card)
end

return Tutorial
