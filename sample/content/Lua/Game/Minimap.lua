-- The round chart in the heads-up display, drawn from the walk map and turned as the camera is.

local REACH = 26 -- metres from its middle to its rim
local BLOCKED = Color(0.11, 0.17, 0.22)
local OPEN = Color(0.36, 0.53, 0.38)
local SAFE = Color(0.85, 0.80, 0.62)

local Minimap = {}

local terrain = MapTerrain.GetInstance()

local function ColorAt(point)
    if point.length > REACH then return Color.transparent end
    if not terrain:IsWalkable(point) then return BLOCKED end
    return terrain:IsInSafetyArea(point) and SAFE or OPEN
end

local function Mark(chart, name, object)
    local point = Vector3(object.position.x, object.position.z, 0) / REACH
    local mark = chart.owner:FindChild(name)
    mark.localPosition = point / math.max(1, point.length / 0.85) * (chart.width / 2)
    mark.localEulerAngles = Vector3(0, 0, -object.eulerAngles.y)
end

--- Draws the walk map as it is now into a texture widget.
function Minimap.Draw(chart)
    local picture = Texture(2 * REACH + 1, 2 * REACH + 1)
    for x = -REACH, REACH do
        for z = -REACH, REACH do picture:SetPixel(x + REACH, z + REACH, ColorAt(Vector3(x, 0, z))) end
    end
    chart.texture = picture
end

function Minimap.Update(chart, hero, portal)
    chart.owner.localEulerAngles = Vector3(0, 0, Scene.instance.mainCamera.owner.eulerAngles.y)
    Mark(chart, "Hero", hero)
    Mark(chart, "Portal", portal)
end

return Minimap
