-- The player's character in the world: walks the paths that the walk map finds, with the camera behind.

local Character = require("Character")

local SIZE = 1.25
local SPEED = 4.8 -- metres a second
local TURN_RATE = 14
local AFTERIMAGE = "Effect/Afterimage"
local STRIDE = 1.3 -- metres from one footfall to the next

local Hero = {}

local terrain = MapTerrain.GetInstance()
local goal, shadow
local path = {}
local sinceStep = 0

local function Flat(point)
    return Vector3(point.x, 0, point.z)
end

local function FindPath(from, to)
    local points = {}
    for x, z in terrain:FindPath(from, to):gmatch("(-?%d+),0,(-?%d+)") do
        points[#points + 1] = Vector3(x / 100, 0, z / 100)
    end
    return points
end

local function Follow(points)
    path = points
    local isWalking = #path > 0
    Hero.character:Play(isWalking and "walk" or "stand")
    Hero.character.object:GetComponent("Animator").speed = isWalking and SPEED / SIZE / Character.walkSpeed or 1
    goal:SetActive(isWalking)
    if isWalking then MapTerrain.SampleTerrainPositionAndSetPos(goal, path[#path]) end
end

local function Footfall(distance)
    sinceStep = sinceStep + distance
    if sinceStep < STRIDE then return end
    sinceStep = 0
    SoundManager.instance:PlayAudioByGameObject(Hero.object, "Step")
end

local function Walk(delta)
    if #path == 0 then return end
    local object = Hero.object
    local here = Flat(object.position)
    local ahead = path[1] - here
    local distance = math.min(SPEED * delta, ahead.length)
    if distance > 0 then
        object.rotation = object.rotation:Lerp(Quaternion.LookRotation(ahead), TURN_RATE * delta)
        MapTerrain.SampleTerrainPositionAndSetPos(object, here + ahead.normalized * distance)
        Footfall(distance)
    end
    if distance < ahead.length then return end
    table.remove(path, 1)
    if #path > 0 then return end
    Hero.Stop()
    print("Hero: arrived")
end

local function AddAfterimage(body)
    local trail = body:AddComponent("AboutVFXGhostTrail")
    trail.ghostMaterial = Resourcer.GetMaterial(AFTERIMAGE)
    trail.intervalTime, trail.lifeTime, trail.fadeTime = 0.18, 0.05, 0.5
    trail.openGhostTrail = true
end

--- The hero's shadow comes from a projector, and so shows at every quality level.
local function AddShadow(body)
    body:GetComponent("SkinnedMeshRenderer").castShadows = false
    Util.RecursiveSetLayer(body, Layers.Named("Hero"))
    shadow = Resourcer.Get("Prefabs/Others", "HeroShadow"):GetComponent("SimpleShadowProjector")
    shadow.owner:KeepAcrossLevels()
    shadow:SetCullingMask(Layers.MaskOf(body.layer))
    shadow.trfTarget = Hero.object
end

function Hero.Create()
    Hero.object = SceneObject("Hero")
    Hero.object.localScale = Vector3.one * SIZE
    Hero.object:KeepAcrossLevels()
    Hero.character = Character.New(Hero.object)
    AddAfterimage(Hero.character.object)
    AddShadow(Hero.character.object)
    goal = Resourcer.Get("Prefabs/Others", "Goal")
    goal:KeepAcrossLevels()
    Hero.Stop()
    Scene.instance.mainCamera.owner:GetComponent("LockTargetCamera").target = Hero.object
    Looper.OnFrame(Walk)
end

function Hero.Destroy()
    if not Object.IsAlive(Hero.object) then return end
    Hero.character:Destroy()
    Resourcer.Recycle(AFTERIMAGE)
    Discard(shadow.owner)
    Discard(goal)
    Discard(Hero.object)
end

--- Puts the hero on a new map, under its sun.
function Hero.Place(point, sun)
    Hero.object.position = point
    Hero.object.eulerAngles = Vector3(0, 160, 0)
    shadow.projectorAngle = sun.eulerAngles
    shadow:UpdateAngle()
end

--- Sets out for a point, or for the nearest one that can be stood on. Answers whether there is a way.
function Hero.WalkTo(point)
    Follow(FindPath(Hero.object.position, terrain:GetWalkPointNearest(point)))
    print(#path > 0 and "Hero: walking" or "Hero: no way")
    return #path > 0
end

function Hero.Stop()
    Follow({})
end

function Hero.IsNear(object, metres)
    return Flat(Hero.object.position):Distance(Flat(object.position)) < metres
end

return Hero
