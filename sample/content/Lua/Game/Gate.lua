-- The gate of the current map: an obstacle group of the walk map, and the bars that show it.

local OBSTACLE_GROUP = 1
local HEIGHT = 2.6
local SECONDS = 0.8

local Gate = {isOpen = false}

local shutY

local function SetOpen(isOpen)
    Gate.isOpen = isOpen
    MapTerrain.GetInstance():ChangeObstacleState(OBSTACLE_GROUP, isOpen)
end

--- Takes charge of a new map's gate, which is drawn shut.
function Gate.Attach(object)
    Gate.object, shutY = object, object.localPosition.y
    SetOpen(false)
end

function Gate.Toggle()
    SetOpen(not Gate.isOpen)
    LuaKorvel.DOKill(Gate.object)
    LuaKorvel.DOLocalMoveY(Gate.object, Gate.isOpen and shutY - HEIGHT or shutY, SECONDS)
    print(Gate.isOpen and "Gate: open" or "Gate: shut")
end

return Gate
