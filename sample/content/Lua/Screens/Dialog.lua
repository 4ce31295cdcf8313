-- What all screens share: a frame with a title, the player's gold and a close button, around a template of their own.

local Purse = require("Screens.Purse")

local Dialog = {}

--- The component of a type on the object at a path below another.
function Dialog.Find(object, path, type)
    return object:FindChild(path):GetComponent(type)
end

function Dialog.SetText(object, path, text, color)
    local label = Dialog.Find(object, path, "Label")
    label.text = text
    if color then label.color = color end
end

function Dialog.SetIcon(object, path, name)
    Dialog.Find(object, path, "Sprite").spriteName = name
end

function Dialog.OnClick(object, path, action)
    Dialog.Find(object, path, "Button"):OnClick(action)
end

--- Answers a fill callback for a list whose items can be tapped. An item shows many entries in its life, so its one
--- listener looks up which it is now; `fill` and `choose` count entries from 1.
function Dialog.TappableItems(fill, choose)
    local shown = {}
    return function(item, entry, number)
        if not shown[number] then Dialog.OnClick(item, ".", function() choose(shown[number]) end) end
        shown[number] = entry + 1
        fill(item, entry + 1)
    end
end

--- A screen with `Open()` and `Close()`, either of which may be called twice. `setUp` gets each new copy of the
--- template "GUI/UI_<name>"; `tearDown`, if there is one, is called before that goes.
function Dialog.Screen(name, title, setUp, tearDown)
    local screen, frame, body = {}, nil, nil

    function screen.Close()
        if not Object.IsAlive(frame) then return end
        if tearDown then tearDown() end
        Resourcer.Recycle(body, false)
        Resourcer.Recycle(frame, false)
        frame, body = nil, nil
        print(name .. ": closed")
    end

    function screen.Open()
        if Object.IsAlive(frame) then return end
        frame = UIUtil.GetUIGameObject("UI_Dialog")
        body = UIUtil.GetUIGameObject("UI_" .. name, frame)
        Dialog.SetText(frame, "Title", title)
        Dialog.OnClick(frame, "Close", screen.Close)
        Purse.ShowIn(Dialog.Find(frame, "Gold", "Label"))
        setUp(body)
        print(name .. ": opened")
    end

    return screen
end

return Dialog
