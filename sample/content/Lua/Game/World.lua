-- The two maps, and the way from one to the other.

local Curtain = require("Game.Curtain")
local Gate = require("Game.Gate")
local Hero = require("Game.Hero")
local Session = require("Game.Session")

local MAPS = {
    vale_village = {id = "101", title = "Alder Vale", quest = "The road to the ruins", beyond = "vale_ruins"},
    vale_ruins = {id = "102", title = "Ember Ruins", quest = "The way home", beyond = "vale_village"},
}
local GROUND = Layers.MaskOf(Layers.Named("Phy"))
local PORTAL_REACH = 1.2
local FADE_SECONDS = 0.3

local World = {
    --- The entry of MAPS that the hero is on, and its portal; nil on the way to the next.
    map = nil,
    portal = nil,
}

local terrain = MapTerrain.GetInstance()
local sparkle

--- Fades to black, makes a change while nothing can be seen, and fades back.
local function BehindFade(change)
    Await(function(done) ScreenEffect.instance:Fade(done, change, Color.black, FADE_SECONDS, FADE_SECONDS, 0) end)
end

--- The server has the say over a change of map. Without one, the sample lets the player through.
local function Load(name, done)
    local isGranted = false
    local function Granted()
        isGranted = true
        print("World: the server grants " .. name)
    end
    if Session.IsOnline() then
        SceneManager.GetIns():GotoScene(MAPS[name].id, nil, name, Granted, done, Curtain.SetProgress)
        coroutine.waitUntil(function() return isGranted or not Session.IsOnline() end)
    end
    if isGranted then return end
    terrain:InitTerrain(name, name)
    SceneLoader.instance:GotoScene(name, done, Curtain.SetProgress)
end

local function FillPond(pond)
    local mirror, camera = pond:GetComponent("FlatMirror"), Scene.instance.mainCamera
    mirror.mirrorCamera, mirror.m_ReflectLayers = camera, camera.cullingMask
end

local function Furnish(name, marker)
    terrain:InitObstacle(name)
    terrain:InitSafetyArea(name)
    Scene.instance:SetSkyBox("Skies/" .. name)
    FillPond(SceneObject.Find("Features/Pond"))
    Gate.Attach(SceneObject.Find("Features/Gate"))
    Hero.Place(SceneObject.Find("Markers/" .. marker).position, SceneObject.Find("Sun"))
    World.map, World.portal = MAPS[name], SceneObject.Find("Features/Portal")
    sparkle = Resourcer.Get("Effect", "Sparkle", World.portal)
    sparkle:GetComponentInChildren("ParticleSystem").loop = true
end

function World.Leave()
    World.map, World.portal = nil, nil
    Discard(sparkle)
end

--- In a coroutine: loads a map behind the curtain, and puts the hero at one of its markers.
function World.Enter(name, marker)
    World.Leave()
    Hero.Stop()
    Curtain.Show(MAPS[name].title, "Setting out")
    Await(function(done) Load(name, done) end)
    Furnish(name, marker)
    GamePrefs.SetString("map", name)
    BehindFade(Curtain.Hide)
    print("World: entered " .. name)
end

--- In a coroutine, for good: takes the hero through each portal that is reached.
function World.Run()
    while true do
        coroutine.waitUntil(function() return Hero.IsNear(World.portal, PORTAL_REACH) end)
        local name = World.map.beyond
        SoundManager.instance:PlayAudioByGameObject(Hero.object, "Chime")
        BehindFade(function() Curtain.Show(MAPS[name].title, "Setting out") end)
        World.Enter(name, "Arrival")
    end
end

--- The ground under a point of the screen, or nil.
function World.GroundAt(screenPoint)
    local hit = Physics.Cast(Scene.instance.mainCamera:ScreenRay(screenPoint), nil, GROUND)
    return hit and hit.point
end

return World
