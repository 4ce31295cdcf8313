-- Runs before Main.lua: what every script may rely on.

News = require("News")

--- Destroys an instance, and releases its template. At quit the instance may be gone already.
function Discard(instance)
    if Object.IsAlive(instance) then Resourcer.Recycle(instance, false) end
end

--- In a coroutine: calls `begin(done)`, and waits until `done` has been called.
function Await(begin)
    local isDone = false
    begin(function() isDone = true end)
    coroutine.waitUntil(function() return isDone end)
end
