-- The wanderer: a skeleton, dressed from parts. It is about 1.8 tall, stands on its origin and faces +z.

local TYPE = "Wanderer"
local FOLDER = "Roles/" .. TYPE
local CONTROLLER = "Roles/Controller/" .. TYPE

local Character = {}
Character.__index = Character

-- The forms of each part; a new character wears the first.
Character.forms = {
    head = {"Cap", "Helmet"},
    body = {"Tunic"},
    legs = {"Boots"},
}

-- About the speed at which the feet of the walk do not slide.
Character.walkSpeed = 1.9

function Character.New(parent)
    local object = Resourcer.Get(FOLDER, "Skeleton", parent)
    local self = setmetatable({object = object, avtar = object:AddComponent("Avtar"), worn = {}}, Character)

    self.avtar:SetSkeleton(object)
    for _, part in ipairs({"head", "body", "legs"}) do
        self:Wear(part, Character.forms[part][1])
    end

    local animator = object:GetComponent("Animator")
    animator.controller = Resourcer.GetController(CONTROLLER)
    self.avtar:SetAnimation(animator, TYPE, "")
    self:Play("stand")
    return self
end

-- "stand" or "walk". Asking for the one that is playing does not start it again.
function Character:Play(animation)
    if animation ~= self.animation and self.avtar:PlayAnimation(animation) then
        self.animation = animation
    end
end

-- A worn part shares the mesh and material of its template, which is therefore held until the part comes off.
function Character:Wear(part, form)
    self.avtar:ChangeSkinnedMesh(part, Resourcer.GetPrefab(FOLDER, form), true)
    if self.worn[part] then
        Resourcer.Recycle(FOLDER .. "/" .. self.worn[part])
    end
    self.worn[part] = form
end

-- Puts on the next form of a part.
function Character:Swap(part)
    local forms = Character.forms[part]
    for index, form in ipairs(forms) do
        if form == self.worn[part] then
            return self:Wear(part, forms[index % #forms + 1])
        end
    end
end

function Character:Destroy()
    Resourcer.Recycle(self.object, false)
    Resourcer.Recycle(CONTROLLER)
    for _, form in pairs(self.worn) do
        Resourcer.Recycle(FOLDER .. "/" .. form)
    end
end

return Character
