-- The heads-up display: shows the state of the game, and turns the player's taps into its commands.

local Dialog = require("Screens.Dialog")
local Gate = require("Game.Gate")
local Hero = require("Game.Hero")
local Minimap = require("Game.Minimap")
local Portrait = require("Screens.Portrait")
local Session = require("Game.Session")
local World = require("Game.World")

-- Each has a button with this name.
local SCREENS = {
    {"Bag", require("Screens.Bag")},
    {"Ranking", require("Screens.Ranking")},
    {"Shop", require("Screens.Shop")},
    {"Chat", require("Screens.Chat")},
    {"Card", require("Screens.ScratchCard")},
}
local GREEN = Color(0.5, 0.9, 0.5)
local AMBER = Color(1, 0.7, 0.4)
local RED = Color(1, 0.4, 0.35)
local NOTICE_SECONDS = 4
local GATE_CLEARANCE = 3

local Hud = {}

local root, chart
local buttons = {}
local shownMap, shownSafe
local noticeEnd = 0

local function WalkTo(point)
    if not point or Hero.WalkTo(point) then return end
    Hud.Notify(Gate.isOpen and "There is no way there." or "There is no way there while the gate is shut.")
end

local function ToggleGate()
    if Gate.isOpen and Hero.IsNear(Gate.object, GATE_CLEARANCE) then
        return Hud.Notify("Step away from the gate first.")
    end
    Hero.Stop() -- the path was found for the gate as it was
    Gate.Toggle()
    Minimap.Draw(chart)
end

local function ShowSession()
    local isOnline = Session.IsOnline()
    Dialog.SetText(root, "Player/Name", Session.playerName)
    Dialog.SetText(root, "Player/Connection", isOnline and ("Online, %d ms"):format(Session.Delay()) or Session.state)
    Dialog.Find(root, "Player/Lamp", "Sprite").color = isOnline and GREEN or RED
end

local function ShowMap()
    if World.map ~= shownMap then
        shownMap = World.map
        Dialog.SetText(root, "Map/Title", shownMap.title)
        Dialog.SetText(root, "Quest/Title", shownMap.quest)
        Minimap.Draw(chart)
    end
    Minimap.Update(chart, Hero.object, World.portal)
end

local function ShowZone()
    local isSafe = MapTerrain.GetInstance():IsInSafetyArea(Hero.object.position)
    if isSafe == shownSafe then return end
    shownSafe = isSafe
    local zone = isSafe and "Safe zone" or "Open country"
    Dialog.SetText(root, "Map/Zone", zone, isSafe and GREEN or AMBER)
    print("Hud: " .. zone)
end

local function Update()
    ShowSession()
    root:FindChild("Notice"):SetActive(Clock.time < noticeEnd)
    if not World.map then return end
    ShowMap()
    ShowZone()
end

--- `name` is its caption, and its sprite in the skin.
local function AddButton(row, name, onClick)
    local button = UIUtil.GetUIGameObject("HudButton", root:FindChild(row))
    buttons[#buttons + 1] = button
    button:GetComponent("Sprite").spriteName = name
    Dialog.SetText(button, "Caption", name)
    button:GetComponent("Button"):OnClick(onClick)
    return button
end

function Hud.Open()
    root = UIUtil.GetUIGameObject("Hud")
    chart = Dialog.Find(root, "Map/Chart", "TextureWidget")
    EventListener.Of(root:FindChild("Ground")):On(EventKind.Click, function()
        WalkTo(World.GroundAt(Input.mousePosition))
    end)
    Dialog.OnClick(root, "Quest", function() WalkTo(World.portal.position) end)
    AddButton("LeftButtons", "Restart", function() Engine.instance:ReStartGame() end)
    Hud.gateButton = AddButton("LeftButtons", "Gate", ToggleGate)
    Dialog.OnClick(root, "Player/Portrait", Portrait.Open)
    for _, entry in ipairs(SCREENS) do AddButton("RightButtons", entry[1], entry[2].Open) end
    Looper.OnLateFrame(Update)
end

function Hud.Close()
    Portrait.Close()
    for _, entry in ipairs(SCREENS) do entry[2].Close() end
    for _, button in ipairs(buttons) do Discard(button) end
    Discard(root)
end

--- Shows a line of text for a while.
function Hud.Notify(text)
    Dialog.SetText(root, "Notice/Text", text)
    noticeEnd = Clock.time + NOTICE_SECONDS
end

return Hud
