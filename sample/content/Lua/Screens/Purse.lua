-- The player's gold.

local Purse = {gold = 12500}

local label

--- A whole number with its thousands set apart: "12,500".
function Purse.Format(number)
    return (tostring(number):reverse():gsub("%d%d%d", "%0,"):reverse():gsub("^,", ""))
end

--- Keeps the amount in this label, for as long as it lives.
function Purse.ShowIn(newLabel)
    label = newLabel
    Purse.Add(0)
end

function Purse.Add(amount)
    Purse.gold = Purse.gold + amount
    if Object.IsAlive(label) then label.text = Purse.Format(Purse.gold) end
end

return Purse
