-- The scripts start here, once the content is up to date, and again after each restart.

local Curtain = require("Game.Curtain")
local Hero = require("Game.Hero")
local Hud = require("Game.Hud")
local Session = require("Game.Session")
local Tutorial = require("Game.Tutorial")
local World = require("Game.World")

local function OnPause(paused)
    print(paused and "Game: paused" or "Game: resumed")
    if paused then GamePrefs.Save() else Session.Check() end
end

function Main()
    print(News)
    -- Shadow maps are lost on a small screen.
    Quality.level = Screen.height >= 540 and 2 or 1
    Engine.instance:SetPauseCallback(OnPause)

    Hud.Open()
    Hero.Create()
    Curtain.Show("Orvane", "Logging in")
    coroutine.start(function()
        Session.Start()
        World.Enter(GamePrefs.GetString("map", "vale_village"), "Start")
        Hud.Notify(News)
        Tutorial.Run()
        World.Run()
    end)
end

--- Runs before a restart and at quit. What the scripts have made outlives them, unless it is taken down here.
function DisposeGame()
    Tutorial.Stop()
    Curtain.Hide()
    Hud.Close()
    World.Leave()
    Hero.Destroy()
    Session.Stop()
end
