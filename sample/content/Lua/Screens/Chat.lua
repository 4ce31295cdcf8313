-- A chat whose lines show symbols, and pass the word filter before anyone reads them.

local Dialog = require("Screens.Dialog")

local LINES, SYMBOLS = 7, 6

local history = {
    "[A9B1D0]The gates of the citadel are open.[-]",
    "[8CC8FF]Elowen:[-] Good morning, everyone #01#",
    "[8CC8FF]Borin:[-] Two more for the east tower #06##06# who is in?",
    "[8CC8FF]Kestra:[-] I found a Dawn Ring #05# on my first scratch card #02#",
    "[8CC8FF]Borin:[-] Thirty cards, and all I have is apples #03#",
}

local function ShowHistory(lines)
    for index, line in ipairs(lines) do
        line:GetComponent("Label").text = history[index] or ""
        line:GetComponent("SymbolLabel"):UpdateLabel()
    end
end

local function Say(text)
    if not Util.IsSensitiveConfigInit() then Util.InitSensitiveString(Resourcer.GetText("Config", "SensitiveWords")) end
    -- With square brackets a player could write colour tags.
    text = Util.ReplaceSensitiveString((text:gsub("[%[%]]", {["["] = "(", ["]"] = ")"})))
    table.insert(history, "[E9C478]You:[-] " .. text)
    if #history > LINES then table.remove(history, 1) end
    print("Chat: said " .. text)
end

--- Fills the grid of one name with copies of the template of another.
local function FillGrid(view, gridName, templateName, count)
    local grid, copies = view:FindChild(gridName), {}
    for index = 1, count do
        copies[index] = Widgets.AddChild(grid, view:FindChild(templateName))
        copies[index]:SetActive(true)
    end
    grid:GetComponent("GridLayout"):Reposition()
    return copies
end

return Dialog.Screen("Chat", "Realm Chat", function(view)
    local input = Dialog.Find(view, "Input", "TextInput")
    local lines = FillGrid(view, "Lines", "Line", LINES)
    for index, symbol in ipairs(FillGrid(view, "Symbols", "Symbol", SYMBOLS)) do
        local name = ("%02d"):format(index)
        Dialog.SetIcon(symbol, ".", name)
        Dialog.OnClick(symbol, ".", function() input.value = input.value .. "#" .. name .. "#" end)
    end

    local function Send()
        if not input.value:find("%S") then return end
        Say(input.value)
        input.value = ""
        ShowHistory(lines)
    end
    input:OnSubmit(Send)
    Dialog.OnClick(view, "Send", Send)
    ShowHistory(lines)
end)
