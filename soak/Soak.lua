-- Plays the sample in the player's place, in rounds of about a minute. Each ends with a restart of the scripts, which
-- runs this file again.

local Gate = require("Game.Gate")
local Hero = require("Game.Hero")
local Session = require("Game.Session")
local Tutorial = require("Game.Tutorial")
local World = require("Game.World")

local SCREENS = {"Bag", "Ranking", "Shop", "Chat", "ScratchCard", "Portrait"}
local MAP_CHANGES = 4 -- an even number, so that every round ends on the same map
local WALK_SECONDS = 10

local function UseScreens()
    for _, name in ipairs(SCREENS) do
        local screen = require("Screens." .. name)
        screen.Open()
        coroutine.waitSeconds(1)
        screen.Close()
    end
end

local function Reconnect()
    TcpGameClientForLua.Close()
    Session.state = "No game server"
    Session.Check()
    coroutine.waitUntil(Session.IsOnline)
end

local function WalkOn()
    Gate.Toggle()
    assert(Hero.WalkTo(World.portal.position), "there is no way to the portal")
    coroutine.waitSeconds(WALK_SECONDS)
    World.Enter(World.map.beyond, "Arrival")
end

function Tutorial.Run() end

function World.Run()
    for _ = 1, MAP_CHANGES do
        Reconnect()
        WalkOn()
    end
    UseScreens()
    coroutine.waitSeconds(1)
    collectgarbage()
    print("The round is over")
    Engine.instance:ReStartGame()
end
