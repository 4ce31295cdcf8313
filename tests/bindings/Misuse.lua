-- The scripts' side of MisuseTest.cpp, which has put the binder's records into `Classes`. A "door" is one overload,
-- getter or setter. Each attempt goes through one with real arguments that fit, but for one that is hostile.

local nan, huge = 0 / 0, math.huge
local NONE, DEAD, SAME = {}, {}, {} -- stand for nil, a destroyed object, and the first argument once more

local function Nothing() end
local function Asset(path) return Resourcer.GetAsset(path) end

local function Holder(name, parent, ...)
    local object = SceneObject(name, parent)
    object.layer = parent and parent.layer or 0
    for _, component in ipairs({...}) do object:AddComponent(component) end
    return object
end

local function Ensure(path, build)
    return SceneObject.Find(path) or build()
end

local function BuildInterface()
    local root = Holder("UIRootPrefab", nil, "WidgetRoot")
    root.layer = 5
    local camera = Holder("Camera", root, "Camera", "InputCamera"):GetComponent("Camera")
    camera.orthographic, camera.orthographicSize, camera.nearClip, camera.farClip = true, 1, -10, 10
    camera.cullingMask, camera.depth = 32, 10
    return root
end

local function BuildCamera()
    local camera = Holder("Main Camera", nil, "Camera", "Skybox", "AspectUtility", "CameraZoom", "LockTargetCamera")
    camera.tag, camera.position = "MainCamera", Vector3(0, 0, -10)
    return camera
end

local stage

--- Clears away what the last attempt made, and puts back what it took.
function FreshStage()
    if Object.IsAlive(stage) then stage:DestroyNow() end
    AssetMgr.useUpdate = false
    Ensure("/Scene", function() return Holder("Terrain", Holder("Scene"), "BoxCollider") end)
    local interface = Ensure("/UIRootPrefab", BuildInterface)
    Ensure("/Main Camera", BuildCamera)
    Ensure("/Services", function() return Holder("Services", nil, "LogHelp", "Scene", "SceneLoader", "RenderTextureMgr") end)
    CameraActiveMgr.SetCamera(Camera.main)
    stage = Holder("Stage", interface, "Panel")
    return stage
end

function Main() end

local Fitting

--- An object that is a bit of everything.
local function Plate()
    local object = Holder("probe", stage, "TextureWidget", "BoxCollider")
    MeshRenderer.AddTo(Holder("probe", object), Mesh.Cube(), Fitting("Material"))
    return object
end

local function Terrain()
    local terrain = MapTerrain.GetInstance()
    if not terrain.grid then
        terrain:InitTerrain("vale_village", "vale_village")
        terrain:InitObstacle("vale_village")
        terrain:InitSafetyArea("vale_village")
    end
    return terrain
end

local function List(class)
    local view = Holder("View", stage, "Panel", "ScrollView")
    view:GetComponent("Panel").clipping = Clipping.Soft
    local list = Holder("List", view):AddComponent(class)
    list._gridSize, list._itemSize = Vector2(2, 2), Vector2(40, 40)
    list:SetData(Plate(), 30, 4, Nothing)
    return list
end

local function Figure()
    local figure = Resourcer.Get("Roles/Wanderer", "Skeleton", stage)
    local avtar, animator = figure:AddComponent("Avtar"), figure:GetComponent("Animator")
    avtar:SetSkeleton(figure)
    avtar:ChangeSkinnedMesh("head", Resourcer.GetPrefab("Roles/Wanderer", "Cap"), true)
    animator.controller = Asset("Roles/Controller/Wanderer")
    avtar:SetAnimation(animator, "Wanderer")
    avtar:PlayAnimation("walk")
    return figure
end

local function PartOf(make, class)
    return function() return make():GetComponentInChildren(class, true) end
end

local function Sparkle() return Resourcer.Get("Effect", "Sparkle", stage) end

local Makers = {
    any = function() return "probe" end,
    ["..."] = function() return "probe" end,
    boolean = function() return true end,
    integer = function() return 2 end,
    number = function() return 1.5 end,
    string = function() return "probe" end,
    ["function"] = function() return Nothing end,

    AboutVFXGhostItem = function() return AboutVFXGhostItem(Mesh.Cube(), Matrix4(), Fitting("Material")) end,
    AStar = function() return Terrain().astar end,
    AnimationClip = function() return Avtar.GetAnimation("Wanderer", "walk") end,
    Animator = PartOf(Figure, "Animator"),
    AnimatorController = function() return Asset("Roles/Controller/Wanderer") end,
    Asset = function() return Texture(2, 2) end,
    Atlas = function() return Asset("ComAtlas/Icons") end,
    AudioClip = function() return Asset("Sound/SkillSound/probe") end,
    Avtar = PartOf(Figure, "Avtar"),
    Bounds = function() return Bounds(Vector3(0, 0, 0), Vector3(1, 1, 1)) end,
    Bundle = function() return VersionMgr.instance:CreateFromCache("probe") end,
    ByteBuffer = function() return ByteBuffer("sixteen bytes...") end,
    CodeProgress = function() return CodeProgress(Nothing) end,
    Color = function() return Color(1, 0.5, 0) end,
    Component = function() return Fitting("Label") end,
    DateTime = function() return TimeUtil.beginDateTime end,
    FileRecord = function() return FileTool.GetFileInfo("probe") end,
    Font = function() return Font.default end,
    Grid = function() return Terrain().grid end,
    GridNode = function() return Terrain().grid:getNode(2, 2) end,
    LogCallBackEvent = function() return Engine.logCallBack end,
    MapTerrain = Terrain,
    Material = function() return Material(Fitting("Shader")) end,
    Mesh = Mesh.Cube,
    Model = function() return Asset("Scenery/Props") end,
    Object = Plate,
    OverrideController = function() return Figure():GetComponent("Animator").controller end,
    ParticleSystem = PartOf(Sparkle, "ParticleSystem"),
    Quaternion = function() return Quaternion(0, 0.6, 0, 0.8) end,
    Ray = function() return Ray(Vector3(0, 0, -5), Vector3(0, 0, 1)) end,
    Rect = function() return Rect(0, 0, 1, 1) end,
    RecyclingList = function() return List("UIScrollGrid") end,
    RenderTexture = function() return RenderTexture(4, 4) end,
    SceneObject = Plate,
    Shader = function() return Shader.BuiltIn("Unlit") end,
    SkinnedMeshRenderer = PartOf(Figure, "SkinnedMeshRenderer"),
    TextAsset = function() return Asset("versionData") end,
    Texture = function() return Texture(4, 4) end,
    Tween = function() return LuaKorvel.DOLocalMoveY(Plate(), 1, 1) end,
    UIScrollGrid = function() return List("UIScrollGrid") end,
    UIScrollViewEx = function() return List("UIScrollViewEx") end,
    UIScrollViewExEx = function() return List("UIScrollViewExEx") end,
    Vector2 = function() return Vector2(1, 2) end,
    Vector3 = function() return Vector3(1, 2, 3) end,
    Vector4 = function() return Vector4(1, 2, 3, 4) end,
}

--- The doors of a class and of its bases, but for those that every object has.
local function DoorsOf(class, doors)
    doors = doors or {}
    if class == "Object" or class == "Component" then return doors end
    for _, door in ipairs(Classes[class]) do doors[#doors + 1] = door end
    for _, base in ipairs(Classes[class].bases) do DoorsOf(base, doors) end
    return doors
end

local Furniture = {
    ["Atlas?"] = true, ["Material?"] = true, ["Mesh?"] = true, ["SceneObject?"] = true, ["Texture?"] = true,
    ["AudioClip?"] = true, ["AnimatorController?"] = true, ["Material?[]"] = true,
}

--- Gives a new component the assets and objects without which it would do nothing.
local function Furnish(component, class)
    for _, door in ipairs(DoorsOf(class)) do
        if door.use == "set" and (Furniture[door[2]] or door.name == "text") then
            pcall(function() component[door.name] = Fitting(door[2]) end)
        end
    end
    if component.spriteName then component.spriteName = "Sword" end
    return component
end

local Companions = {
    BlurEffect = "Camera", CaptrueCamera = "Camera", ScrollView = "Panel", SelvoRadialBlur = "Camera",
    SymbolLabel = "Label", UITexturePixelOp = "TextureWidget",
}

local function NewComponent(class)
    local object = Holder("probe", stage, "BoxCollider", Companions[class])
    object:GetComponent("BoxCollider").size = Vector3(2000, 2000, 1) -- under any finger
    Holder("probe", object, "TextureWidget")
    return Furnish(object:AddComponent(class), class)
end

local function SingleInstance(class)
    for _, door in ipairs(Classes[class]) do
        local isGetter = door.name == "instance" or door.name == "Instantce"
        if door.use == "getStatic" and isGetter then return _G[class][door.name] end
        if door.name == "GetInstance" or door.name == "GetIns" then return _G[class][door.name]() end
    end
end

local function OfDerivedClass(class)
    for _, name in ipairs(Classes) do
        if Classes[name].bases[1] == class then return Fitting(name) end
    end
end

local function FirstEnumerator(class)
    local least
    for _, value in pairs(_G[class]) do
        if type(value) == "number" then least = math.min(least or value, value) end
    end
    return least
end

local function Make(name)
    if Makers[name] then return Makers[name]() end
    if not Classes[name] then return nil end
    local single = SingleInstance(name)
    if single then return single end
    if Classes[name].isComponent then return NewComponent(name) end
    for _, door in ipairs(Classes[name]) do
        if door.use == "new" and #door == 0 then return _G[name]() end
    end
    return FirstEnumerator(name) or OfDerivedClass(name)
end

--- A real value of a type; nil when earlier attempts have spoilt the way to one, or there is none.
function Fitting(name)
    name = name:gsub("%?$", "")
    local item, key, value = name:match("^(.*)%[%]$"), name:match("^table<(.-), (.*)>$")
    if item then return {Fitting(item), (Fitting(item))} end
    if key then return {[Fitting(key)] = Fitting(value)} end
    local fine, made = pcall(Make, name)
    if fine then return made end
end

local function Filled(make)
    return {make(nan), make(huge), make(-3e38), make(1e12), make(0)}
end

local Hostile = {
    any = {nan, "", DEAD, Nothing, {{}}},
    boolean = {false},
    integer = {0, -1, 1000, 2 ^ 31 - 1, -2 ^ 31, "9223372036854775807", "-9223372036854775808"},
    number = {0, -1, 1e-30, 1e12, 3e38, -3e38, huge, -huge, nan},
    -- None of these is, or leads to, a path outside the working folder.
    string = {"", "folder", "Label", "GUI/UI_Bag", "vale_village", "{9}%s[(\\\255\0\226", ("9"):rep(300)},
    ["function"] = {function() error("on purpose") end, function() stage:DestroyNow() end},

    Bounds = Filled(function(n) return Bounds(Vector3(n, n, n), Vector3(n, n, n)) end),
    Color = Filled(function(n) return Color(n, n, n, n) end),
    Matrix4 = Filled(function(n) return Matrix4.Compose(Vector3(n, n, n), Quaternion(), Vector3(n, n, n)) end),
    Quaternion = Filled(function(n) return Quaternion(n, n, n, n) end),
    Ray = Filled(function(n) return Ray(Vector3(n, n, n), Vector3(n, n, n)) end),
    Rect = Filled(function(n) return Rect(n, n, n, n) end),
    Vector2 = Filled(function(n) return Vector2(n, n) end),
    Vector3 = Filled(function(n) return Vector3(n, n, n) end),
    Vector4 = Filled(function(n) return Vector4(n, n, n, n) end),
}
Hostile["..."] = Hostile.any

local function HostileFor(name)
    name = name:gsub("%?$", "")
    local item = name:match("^(.*)%[%]$")
    if item then
        local lists = {{}, {DEAD}}
        for _, value in ipairs(Hostile[item] or {}) do lists[#lists + 1] = {value, value} end
        return lists
    end
    if Hostile[name] or not Classes[name] then return Hostile[name] or {{}} end
    if not FirstEnumerator(name) then return {DEAD, SAME} end
    local numbers = {-1, 1000}
    for _, value in pairs(_G[name]) do numbers[#numbers + 1] = #numbers < 10 and value or nil end
    return numbers
end

--- Each is a value and the places of the arguments that get it; the first has them all fit.
local function AttemptsOn(door)
    local attempts, placesOf = {{NONE}}, {}
    for place, name in ipairs(door) do
        local values = {NONE, name == "boolean" and nan or true, unpack(HostileFor(name))}
        for _, value in ipairs(values) do
            if value ~= SAME or place > 1 then attempts[#attempts + 1] = {value, place} end
        end
        placesOf[name] = placesOf[name] or {}
        table.insert(placesOf[name], place)
    end
    for place, name in ipairs(door) do
        for _, value in ipairs(placesOf[name][2] == place and Hostile[name] or {}) do
            attempts[#attempts + 1] = {value, unpack(placesOf[name])}
        end
    end
    return attempts
end

local function Destroyed(name)
    local value = Fitting(name)
    local isObject = Object.IsAlive(value)
    if isObject and (name:find("Texture%??$") or name:find("^Bundle")) then
        value:Unload()
        return value
    end
    if not (isObject and value.DestroyNow and (value.owner or value):IsWithin(stage)) then value = Plate() end
    value:DestroyNow()
    return value
end

local function Realised(value, name, first)
    if value == NONE then return nil end
    if value == DEAD then return Destroyed(name) end
    if value == SAME then return name:find("^SceneObject") and type(first) == "userdata" and first.owner or first end
    if type(value) == "table" and value[1] == DEAD then return {Destroyed((name:gsub("%[%]%??$", "")))} end
    return value
end

local function Described(value)
    local words = {[NONE] = "nil", [DEAD] = "a destroyed object", [SAME] = "the first argument"}
    if type(value) == "table" then return words[value] or "{" .. Described(value[1]) .. "}" end
    return type(value) == "string" and ("%q"):format(value:sub(1, 20)) or tostring(value)
end

local Uses = {
    new = function(door, ...) return _G[door.class](...) end,
    static = function(door, ...) return _G[door.class][door.name](...) end,
    method = function(door, ...)
        return (_G[door.class][door.name] or debug.getmetatable(Fitting(door.class))[door.name])(...)
    end,
    get = function(door, self) return self[door.name] end,
    set = function(door, self, value) self[door.name] = value end,
    getStatic = function(door) return _G[door.class][door.name] end,
    setStatic = function(door, value) _G[door.class][door.name] = value end,
}

--- Answers whether the call was taken. Any error will do, but for one that blames the binding itself.
local function Go(door, arguments)
    local fine, problem = pcall(Uses[door.use], door, unpack(arguments, 1, #door))
    if not fine and tostring(problem):find("is not bound") then error(problem) end
    return fine
end

--- The texts of members that would get nowhere with the usual one.
local Texts = {
    Add = "Label", AddComponent = "Label", CopyFolderTo = "folder", Decipher = ("k"):rep(16), Encrypt = ("k"):rep(16),
    InitObstacle = "vale_village", InitSafetyArea = "vale_village", InitTerrain = "vale_village",
    MoveFolderTo = "folder", Play = "walk", PlayAnimation = "walk", ReplaceExt = "folder",
}

--- Fitting ones, but for a place that the caller fills.
local function ArgumentsFor(door, taken, value)
    local arguments = {[taken] = value}
    for place, name in ipairs(door) do
        if place ~= taken then arguments[place] = name == "string" and Texts[door.name] or Fitting(name) end
    end
    return arguments
end

local door, arguments, undo

--- What a setter changes may be shared by all later attempts.
local function Undoing()
    local holder = door.use == "set" and arguments[1] or door.use == "setStatic" and _G[door.class]
    local name = door.name
    local fine, before = pcall(function() return holder[name] end)
    return fine and function() holder[name] = before end or nil
end

--- Sets an attempt up, and describes it; the empty text when the door has had them all.
function Prepare(class, index, number)
    if undo then pcall(undo) end
    door, undo = Classes[class][index], nil
    door.attempts = door.attempts or AttemptsOn(door)
    if not door.attempts[number] then return "" end
    local value, places = door.attempts[number][1], {unpack(door.attempts[number], 2)}
    FreshStage()
    arguments = ArgumentsFor(door, places[1] or 0)
    for _, place in ipairs(places) do arguments[place] = Realised(value, door[place], arguments[1]) end
    undo = Undoing()
    return ("%s.%s (%s) with %s at [%s]"):format(class, door.name, door.use, Described(value), table.concat(places, " "))
end

function Strike()
    return Go(door, arguments) and door.use ~= "get" and door.use ~= "getStatic"
end

--- After a setter, reads and calls all that the instance has, unless it is one of the game's services.
function UseWhatWasStored()
    if not door or door.use ~= "set" or SingleInstance(door.class) then return false end
    for _, other in ipairs(DoorsOf(door.class)) do
        local ends = other.name:find("^Destroy") or other.name == "KeepAcrossLevels"
        local isTried = other.use == "get" or other.use == "method" and not ends
        if isTried then Go(other, ArgumentsFor(other, 1, arguments[1])) end
    end
    return true
end

--- The classes that have methods or setters, and no instance to try them on.
function OutOfReach()
    local names = {}
    for _, class in ipairs(Classes) do
        local needsOne = false
        for _, other in ipairs(Classes[class]) do
            needsOne = needsOne or other.use == "method" or other.use == "set"
        end
        FreshStage()
        if needsOne and Fitting(class) == nil then names[#names + 1] = class end
    end
    return table.concat(names, " ")
end
