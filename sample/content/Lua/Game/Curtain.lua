-- The screen that covers the loading level.

local Dialog = require("Screens.Dialog")

local Curtain = {}

local root

local function Report(state, progress)
    Dialog.SetText(root, "Foot/State", state)
    Dialog.Find(root, "Foot/Bar", "TextureWidget").fillAmount = progress
end

function Curtain.Show(title, state)
    root = root or UIUtil.GetUIGameObject("Curtain")
    Dialog.SetText(root, "Title", title)
    Report(state, 0)
end

--- From 0 to 1.
function Curtain.SetProgress(progress)
    Report(("Loading %d%%"):format(progress * 100), progress)
end

function Curtain.Hide()
    Discard(root)
    root = nil
end

return Curtain
