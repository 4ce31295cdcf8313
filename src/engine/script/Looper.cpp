/*
 * Drives script callbacks and waiting coroutines from the engine's frame events. `Drive` must run
 * first: it compiles the Lua source and keeps the three functions that it returns, which the event
 * methods then call with their time step. On the Lua side each event walks its listeners, and an
 * error in one is reported without stopping the rest. Entries added during a walk are first
 * visited in the next one, and ended ones are removed after it.
 */
#include "engine/script/Looper.h"

#include "engine/core/Log.h"
#include "engine/core/frame/Clock.h"
#include "engine/script/MachineState.h"
#include "engine/script/ScriptMachine.h"

namespace engine {
namespace {

// In Lua, so that a frame crosses the boundary once for each event however many listen.
constexpr std::string_view kSource = R"lua(
local report, isOpen, now = ...
local create, resume, running, status, yield =
    coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield
local traceback, type, xpcall = debug.traceback, type, xpcall

local function expect(value, wanted, name)
    if type(value) ~= wanted or value ~= value then
        error(name .. ": argument 1: expected " .. wanted .. ", got " .. (value ~= value and "NaN" or type(value)), 3)
    end
end

local function onError(message) report(tostring(message), traceback("", 2):sub(2)) end

-- Calls visit(entry, argument) for the entries that are in the list now, and drops those that have ended.
local function walk(list, visit, argument)
    for index = 1, #list do
        if not list[index].ended and isOpen() then visit(list[index], argument) end
    end
    local kept = 0
    for index = 1, #list do
        local entry = list[index]
        list[index] = nil
        if not entry.ended then
            kept = kept + 1
            list[kept] = entry
        end
    end
end

local function notify(listener, delta) xpcall(listener.call, onError, delta) end

Looper = {}
local function newEvent(name)
    local listeners = {}
    Looper[name] = function(call)
        expect(call, "function", "Looper." .. name)
        local listener = {call = call}
        listeners[#listeners + 1] = listener
        return function() listener.ended = true end
    end
    return function(delta) walk(listeners, notify, delta) end
end

local waits = {}
local stopped = setmetatable({}, {__mode = "k"})

local function run(routine, ...)
    local fine, message = resume(routine, ...)
    if not fine then report(tostring(message), traceback(routine)) end
end

local function wait(name, frames, time, condition)
    local routine, isMain = running()
    if not routine or isMain then error(name .. ": only a coroutine can wait", 3) end
    local _, frame = now()
    local entry = {routine = routine, frame = frame + math.max(frames, 1), time = time, condition = condition}
    waits[#waits + 1] = entry
    yield()
    entry.ended = true
end

local function wake(entry)
    entry.ended = stopped[entry.routine] or status(entry.routine) ~= "suspended"
    local time, frame = now()
    if entry.ended or frame < entry.frame or time < entry.time then return end
    if entry.condition then
        local fine, holds = xpcall(entry.condition, onError)
        entry.ended = not fine or stopped[entry.routine]
        if entry.ended or not holds then return end
    end
    run(entry.routine)
end

function coroutine.start(body, ...)
    expect(body, "function", "coroutine.start")
    local routine = create(body)
    run(routine, ...)
    return routine
end

function coroutine.stop(routine)
    expect(routine, "thread", "coroutine.stop")
    stopped[routine] = true
end

function coroutine.waitFrames(count)
    expect(count or 1, "number", "coroutine.waitFrames")
    wait("coroutine.waitFrames", count or 1, 0)
end

function coroutine.waitSeconds(seconds)
    expect(seconds, "number", "coroutine.waitSeconds")
    wait("coroutine.waitSeconds", 1, now() + seconds)
end

function coroutine.waitUntil(condition)
    expect(condition, "function", "coroutine.waitUntil")
    wait("coroutine.waitUntil", 1, 0, condition)
end

local frame = newEvent("OnFrame")
return {newEvent("OnFixedStep"), function(delta) frame(delta) walk(waits, wake) end, newEvent("OnLateFrame")}
)lua";

// Takes the message and the stack trace, in that order, as `onError` and `run` pass them.
int Report(lua_State* lua) {
    Log::Write({LogKind::Error, detail::PlainText(lua, 1), detail::PlainText(lua, 2)});
    return 0;
}

int IsOpen(lua_State* lua) {
    // The Lua `walk` asks this before each entry, so once a listener closes the machine, the
    // remaining ones are not called.
    lua_pushboolean(lua, detail::MachineState::Of(lua).IsOpen());
    return 1;
}

int Now(lua_State* lua) {
    // Time goes first because Lua's `now() + seconds` keeps only the first result, while `local
    // time, frame = now()` takes both.
    lua_pushnumber(lua, Clock::Time());
    Conversion<std::int64_t>::Push(lua, Clock::Frame());
    return 2;
}

}  // namespace

void Looper::Drive(ScriptMachine& machine) {
    const ScriptFunction setUp = machine.Compile(kSource, "Looper");
    // The three arguments become the chunk's `...`, so their order must match `report, isOpen,
    // now` in its first line.
    const auto events = setUp.CallFor<std::vector<ScriptFunction>>(&detail::Protected<Report>, &IsOpen, &Now).value();
    // The positions follow the table at the end of the Lua source: fixed step, frame, late frame.
    fixedStep_ = events.at(0);
    frame_ = events.at(1);
    lateFrame_ = events.at(2);
}

void Looper::OnFixedStep() {
    fixedStep_.Call(Clock::kFixedDelta);
}

void Looper::OnFrame() {
    // Runs the `OnFrame` listeners first, then the waiting coroutines. A wait begun by a listener
    // is not resumed in the same frame, since it lasts at least one: `waitFrames(2)` called in
    // frame 10 goes on in frame 12. `waitSeconds` and `waitUntil` are likewise tested only here,
    // once a frame, so they may end later than asked but not earlier.
    frame_.Call(Clock::Delta());
}

void Looper::OnLateFrame() {
    lateFrame_.Call(Clock::Delta());
}

}  // namespace engine
