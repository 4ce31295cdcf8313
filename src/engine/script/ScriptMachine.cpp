/*
 * Sets up a Lua machine whose scripts come from the ScriptLoader, and runs, finds and collects in
 * it. The constructor opens Lua's libraries and then replaces what would read the disk; require,
 * loadfile and dofile all go through PushScript, and RunFile through LoadFile. Work on the machine
 * happens inside a Visit, which clears the stack afterwards, so early returns may leave values
 * there. References of dropped handles are swept once per Present stage as well as in Collect.
 */
#include "engine/script/ScriptMachine.h"

#include <algorithm>

#include "engine/core/Memory.h"
#include "engine/core/frame/FrameLoop.h"
#include "engine/script/MachineState.h"
#include "engine/script/ScriptLog.h"
#include "engine/script/binding/Binder.h"
#include "engine/script/binding/ClassTables.h"
#include "engine/script/modules/Modules.h"

extern "C" {
int luaopen_cjson(lua_State* lua);
int luaopen_cjson_safe(lua_State* lua);
int luaopen_lpeg(lua_State* lua);
}

namespace engine {
namespace {

using detail::MachineState;
using detail::Protected;
using detail::Visit;

constexpr std::string_view kExtension = ".lua";

// Takes a module name or a file name: both "UI.Bag" and "UI/Bag.lua" give "UI/Bag.lua". The
// extension goes first, or its dot would become a slash too.
std::string FileNameOf(std::string_view name) {
    if (name.ends_with(kExtension)) name.remove_suffix(kExtension.size());
    std::string fileName(name);
    std::ranges::replace(fileName, '.', '/');
    return fileName.append(kExtension);
}

/// Pushes the source as a function, or else the syntax error.
bool PushChunk(lua_State* lua, std::string_view source, std::string_view name) {
    // The "@" tells Lua that the chunk's name is a file name, so messages show it as
    // "UI/Bag.lua:12:".
    return luaL_loadbuffer(lua, source.data(), source.size(), Format("@{0}", name).c_str()) == 0;
}

enum class Loading { Done, Missing, Damaged };

/// Pushes the script that the first argument names as a function, or else why it cannot be.
Loading PushScript(lua_State* lua) {
    const std::string fileName = FileNameOf(luaL_checkstring(lua, 1));
    ScriptLoader& loader = MachineState::Of(lua).Loader();
    const std::optional<std::string> source = loader.ReadFile(fileName);
    if (source) return PushChunk(lua, *source, fileName) ? Loading::Done : Loading::Damaged;
    Conversion<std::string>::Push(lua, loader.FindFileError(fileName));
    return Loading::Missing;
}

int SearchModule(lua_State* lua) {
    const Loading loading = PushScript(lua);
    // A script that exists but does not compile ends the require with its syntax error, and no
    // later searcher is tried.
    if (loading == Loading::Damaged) return lua_error(lua);
    // A searcher that returns a string has found nothing; require joins these strings into its own
    // error message.
    if (loading == Loading::Missing) lua_pushfstring(lua, "\n\t%s", lua_tostring(lua, -1));
    return 1;
}

int LoadFile(lua_State* lua) {
    if (PushScript(lua) == Loading::Done) return 1;
    // As Lua's loadfile does, answers nil and then the message.
    lua_pushnil(lua);
    lua_insert(lua, -2);
    return 2;
}

int DoFile(lua_State* lua) {
    // Leaves only the name at index 1, so that whatever lies above it after the call is the
    // script's results.
    lua_settop(lua, 1);
    if (PushScript(lua) != Loading::Done) return lua_error(lua);
    lua_call(lua, 0, LUA_MULTRET);
    return lua_gettop(lua) - 1;
}

int Print(lua_State* lua) {
    std::string line;
    const int count = lua_gettop(lua);
    for (int index = 1; index <= count; ++index) {
        // The metamethod's result takes the argument's place, so PlainText sees the text and not
        // the object.
        if (luaL_callmeta(lua, index, "__tostring")) lua_replace(lua, index);
        if (index > 1) line += '\t';
        line += detail::PlainText(lua, index);
    }
    // The place of the call to print goes along as the entry's trace.
    luaL_where(lua, 1);
    Log::Write({LogKind::Plain, std::move(line), lua_tostring(lua, -1)});
    return 0;
}

/// Lua's own searchers, all but the first, would read the disk.
void ReplaceSearchers(lua_State* lua) {
    lua_getglobal(lua, "package");
    lua_getfield(lua, -1, "loaders");
    // Clears from the end down to 3. Index 1, which looks in package.preload, stays, and index 2
    // becomes the loader's searcher.
    for (auto searcher = static_cast<int>(lua_objlen(lua, -1)); searcher > 2; --searcher) {
        lua_pushnil(lua);
        lua_rawseti(lua, -2, searcher);
    }
    lua_pushcfunction(lua, &Protected<SearchModule>);
    lua_rawseti(lua, -2, 2);
}

// Cuts the first step off the path: "Bag.Open" gives "Bag" and leaves "Open", which then gives
// "Open" and leaves nothing. The min covers that last step, which has no dot after it.
std::string_view TakeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('.'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

/// Follows a dotted path as a script would, through metatables.
int FollowPath(lua_State* lua) {
    std::string_view path = detail::ReadText(lua, 1);
    lua_pushvalue(lua, LUA_GLOBALSINDEX);
    while (!path.empty()) {
        // No results here: the protected call in PushFunction asks for one, and gets nil.
        if (!lua_istable(lua, -1) && lua_type(lua, -1) != LUA_TUSERDATA) return 0;
        Conversion<std::string_view>::Push(lua, TakeStep(path));
        lua_gettable(lua, -2);
        lua_replace(lua, -2);
    }
    return 1;
}

/// Pushes the function at a path through plain tables, which cannot raise an error; else nothing.
bool PushPlainFunction(lua_State* lua, std::string_view path) {
    // The globals have a pseudo-index and take no stack slot. A later table lies at -2, under the
    // key just pushed, and its field then replaces it, so one value remains after each step.
    for (int table = LUA_GLOBALSINDEX;; table = -2) {
        const std::string_view step = TakeStep(path);
        lua_pushlstring(lua, step.data(), step.size());
        lua_rawget(lua, table);
        if (table != LUA_GLOBALSINDEX) lua_replace(lua, -2);
        if (lua_type(lua, -1) != (path.empty() ? LUA_TFUNCTION : LUA_TTABLE)) break;
        if (path.empty()) return true;
    }
    // A leftover would lie between the handler and the next function pushed, and Visit::Call would
    // take it for the function.
    lua_pop(lua, 1);
    return false;
}

}  // namespace

ScriptMachine::ScriptMachine(std::shared_ptr<ScriptLoader> loader) : state_(&MachineState::Open(std::move(loader))) {
    const Visit visit(state_);
    lua_State* lua = visit.Lua();
    luaL_openlibs(lua);
    ReplaceSearchers(lua);
    // These must follow luaL_openlibs, which sets the globals of the same names.
    lua_register(lua, "loadfile", &Protected<LoadFile>);
    lua_register(lua, "dofile", &Protected<DoFile>);
    lua_register(lua, "print", &Protected<Print>);

    collecting_ = OnCollectGarbage([this] { Collect(); });
    sweeping_ = FrameLoop::At(Stage::Present, [this] { state_->Sweep(Visit(state_).Lua()); });
}

ScriptMachine::~ScriptMachine() {
    // Comes before Dispose, which may destroy the state that Collect uses.
    collecting_.Disconnect();
    state_->Dispose();
}

void ScriptMachine::OpenStandardModules() {
    OpenModule("lpeg", &luaopen_lpeg);
    OpenModule("pb", &detail::OpenProtobuf);
    OpenModule("struct", &detail::OpenStruct);
}

void ScriptMachine::OpenJson() {
    OpenModule("cjson", &luaopen_cjson);
    OpenModule("cjson.safe", &luaopen_cjson_safe);
}

// Calls the opener with the module's name, as require does, and enters the result in
// package.loaded, so that require finds it there. A name with a dot gets no global: "cjson.safe"
// is reached through require alone.
void ScriptMachine::OpenModule(const char* name, lua_CFunction open) {
    const Visit visit(state_);
    lua_State* lua = visit.Lua();
    lua_pushcfunction(lua, open);
    lua_pushstring(lua, name);
    if (!visit.Call(1)) return;
    lua_getfield(lua, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushvalue(lua, -2);
    lua_setfield(lua, -2, name);
    lua_pop(lua, 1);
    if (std::string_view(name).find('.') == std::string_view::npos) lua_setglobal(lua, name);
}

void ScriptMachine::Bind() {
    const Visit visit(state_);
    for (const BoundClass& bound : Binder::Instance().Classes()) detail::InstallClass(visit.Lua(), bound);
}

bool ScriptMachine::RunFile(std::string_view fileName) {
    const Visit visit(state_);
    lua_State* lua = visit.Lua();
    lua_pushcfunction(lua, &Protected<LoadFile>);
    Conversion<std::string_view>::Push(lua, fileName);
    if (!visit.Call(2)) return false;
    // LoadFile gives a function, padded with nil to two results, or nil and a message. Once the
    // second is popped, the function lies directly above the handler, ready for the call.
    if (lua_isnil(lua, -2)) {
        Log::Write({LogKind::Error, lua_tostring(lua, -1), Format("stack traceback:\n\t[C]: loading {0}", fileName)});
        return false;
    }
    lua_pop(lua, 1);
    return visit.Call(0);
}

ScriptFunction ScriptMachine::Compile(std::string_view source, std::string_view name) {
    const Visit visit(state_);
    if (!PushChunk(visit.Lua(), source, name)) throw ScriptError(detail::PlainText(visit.Lua(), -1));
    return Conversion<ScriptFunction>::Read(visit.Lua(), lua_gettop(visit.Lua()));
}

ScriptFunction ScriptMachine::Find(std::string_view name) {
    const Visit visit(state_);
    if (!PushFunction(visit, name)) return {};
    return Conversion<ScriptFunction>::Read(visit.Lua(), lua_gettop(visit.Lua()));
}

void ScriptMachine::Collect() {
    const Visit visit(state_);
    // Runs as a protected call, so that an error raised during the collection is caught and
    // logged.
    lua_pushcfunction(visit.Lua(), [](lua_State* lua) {
        // The first pass runs the finalisers, which drop more handles; the second frees what those held.
        for (int pass = 0; pass < 2; ++pass) {
            MachineState::Of(lua).Sweep(lua);
            lua_gc(lua, LUA_GCCOLLECT, 0);
        }
        MachineState::Of(lua).Collected();
        return 0;
    });
    visit.Call(0);
}

// At depth 99 the call's visit makes 100, which Visit::Call accepts; at depth 100 it would make
// 101, which is refused.
bool ScriptMachine::CanCallDeeper() {
    // The call's own visit counts too.
    return Visit::Depth() < kMaxDepth;
}

bool ScriptMachine::PushFunction(const Visit& visit, std::string_view name) {
    lua_State* lua = visit.Lua();
    if (name.empty()) return false;
    if (PushPlainFunction(lua, name)) return true;
    // A script may have made it an error to read a global that is not there; for the caller that is only a miss.
    lua_pushcfunction(lua, &FollowPath);
    Conversion<std::string_view>::Push(lua, name);
    // No error handler is given, so a failed lookup leaves no traceback behind and logs nothing.
    return lua_pcall(lua, 1, 1, 0) == 0 && lua_isfunction(lua, -1);
}

// Answers false so that Call can return it directly.
bool ScriptMachine::NoteMissing(std::string_view name) {
    ScriptLog::Plain("Lua function {0} not found", name);
    return false;
}

}  // namespace engine
