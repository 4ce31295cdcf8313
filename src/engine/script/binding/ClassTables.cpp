/*
 * Builds the Lua tables of a bound class and holds the C functions that Lua runs through them.
 * `InstallClass` has `Tables` put functions and enumerators in the class's global table, operators
 * in the box metatable, and properties in lookup tables that the accessors consult. A bound
 * function's closure carries an `Entry` as its first upvalue; an accessor carries the three
 * upvalues named below. `CallerOf` picks how a member is called, and `CallBestOverload` scores the
 * overloads where there is a choice. `Invoke` turns a C++ exception into text on the Lua stack,
 * which `Fail` then raises as a Lua error.
 */
#include "engine/script/binding/ClassTables.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>

#include "engine/core/values/Format.h"
#include "engine/script/MachineState.h"
#include "engine/script/binding/Box.h"

namespace engine::detail {
namespace {

using Kind = BoundMember::Kind;

// The upvalues of the functions that look a property up.
constexpr int kProperties = lua_upvalueindex(1);
constexpr int kClassName = lua_upvalueindex(2);
constexpr int kClassTable = lua_upvalueindex(3);

// Names the class that owns the member, so an inherited one is reported under its base:
// "SceneObject.name: cannot be set". A member without a name leaves out the dot: "SceneObject:
// ...".
int Fail(lua_State* lua, const BoundMember& member, std::string_view problem) {
    return RaiseError(
        lua, Format("{0}{1}{2}: {3}", member.owner->name, member.name.empty() ? "" : ".", member.name, problem));
}

/// Arguments are counted as the script wrote them, after the object.
std::string NameOfArgument(const BoundMember& member, int index) {
    const bool onObject = member.kind == Kind::Method || member.kind == Kind::Property;
    // The object is the first parameter, so in `object:move(x)` x is at stack index 2 but is
    // reported as "argument 1". For a static function, index 2 stays "argument 2".
    if (onObject && index == 1) return "self";
    if (member.kind == Kind::Property || member.kind == Kind::StaticProperty) return "value";
    return Format("argument {0}", onObject ? index - 1 : index);
}

/// C++ reads arguments in no set order, so the first wrong one is looked for afterwards.
std::string FindMismatch(lua_State* lua, const BoundMember& member, const Signature& signature) {
    for (int index = 1; const Parameter& parameter : signature.Parameters()) {
        if (parameter.match(lua, index) == Fit::None) {
            return NameOfArgument(member, index) + ": " + DescribeMismatch(lua, index, parameter.name());
        }
        ++index;
    }
    return Mismatch().what();
}

void PushProblem(lua_State* lua, const BoundMember& member, const Overload& overload, int count,
                 const std::exception& error) {
    // Whatever the failed call left above its arguments goes first. Otherwise a missing argument's
    // index could hold a leftover value, and `FindMismatch` would describe that instead of nil.
    lua_settop(lua, count);
    const bool mismatch = dynamic_cast<const Mismatch*>(&error) != nullptr;
    Conversion<std::string>::Push(lua, mismatch ? FindMismatch(lua, member, *overload.signature) : error.what());
}

/// All that calling an overload takes, side by side: following pointers to it was a tenth of a short call's time.
struct Entry {
    Entry(const BoundMember& member, const Overload& overload)
        : member(member),
          overload(overload),
          invoke(overload.signature->invoke),
          mostArguments(overload.signature->variadic ? std::numeric_limits<int>::max()
                                                     : overload.signature->parameterCount) {}

    const BoundMember& member;
    Overload overload;
    decltype(Signature::invoke) invoke;
    int mostArguments;
};

// The message moves to the Lua stack inside the handler, because `error` and its text are gone
// once the handler ends. `count` is the number of arguments at the bottom of the stack.
inline int Invoke(lua_State* lua, const Entry& entry, int count) {
    try {
        return entry.invoke(lua, entry.overload.target);
    } catch (const std::exception& error) {
        PushProblem(lua, entry.member, entry.overload, count, error);
    }
    return Fail(lua, entry.member, ReadText(lua, -1));
}

int CountLessTrailingNils(lua_State* lua) {
    int count = lua_gettop(lua);
    while (count > 0 && lua_isnil(lua, count)) --count;
    return count;
}

/// Higher is better; none when the arguments do not fit.
std::optional<int> Score(lua_State* lua, const Signature& signature) {
    if (!signature.variadic && CountLessTrailingNils(lua) > signature.parameterCount) return std::nullopt;
    int score = 0;
    for (int index = 0; const Parameter& parameter : signature.Parameters()) {
        const Fit fit = parameter.match(lua, ++index);
        if (fit == Fit::None) return std::nullopt;
        score += static_cast<int>(fit);
    }
    constexpr int kCountWeight = 100;  // more than the types of any signature can add up to
    // Starting from the lowest int puts a variadic signature below every fixed one that fits: it
    // is a fallback, and `score` only ranks it among other variadic ones.
    if (signature.variadic) return std::numeric_limits<int>::min() + score;
    // With one exact argument (3), a one-parameter form scores 3. A form with two more optional
    // parameters scores 3 + 2 + 2 - 200 = -193, as an absent optional is `Fit::Good`. Trailing
    // nils are forgiven above but still count in `lua_gettop` here.
    return score - kCountWeight * std::abs(signature.parameterCount - lua_gettop(lua));
}

std::string DescribeOverloads(lua_State* lua, const BoundMember& member) {
    constexpr int kMostShown = 12;
    std::vector<std::string> given;
    for (int index = 1; index <= std::min(lua_gettop(lua), kMostShown); ++index)
        given.push_back(DescribeValue(lua, index));
    std::vector<std::string> forms;
    for (const Overload& overload : member.overloads) {
        std::vector<std::string> names;
        for (const Parameter& parameter : overload.signature->Parameters()) names.push_back(parameter.name());
        forms.push_back(fmt::format("({0})", fmt::join(names, ", ")));
    }
    return fmt::format("expected {0}, got ({1})", fmt::join(forms, " or "), fmt::join(given, ", "));
}

/// The entry of the running function's first overload.
const Entry& OwnEntry(lua_State* lua) {
    return *static_cast<const Entry*>(lua_touserdata(lua, lua_upvalueindex(1)));
}

}  // namespace

int CallBestOverload(lua_State* lua) {
    const BoundMember& member = OwnEntry(lua).member;
    const Overload* best = nullptr;
    std::optional<int> bestScore;
    for (const Overload& overload : member.overloads) {
        const std::optional<int> score = Score(lua, *overload.signature);
        // An empty optional compares below any value, so this skips an overload that does not fit
        // and accepts the first that does, however negative its score. On a tie the overload
        // declared first stays.
        if (score <= bestScore) continue;
        best = &overload;
        bestScore = score;
    }
    if (!best) return Fail(lua, member, DescribeOverloads(lua, member));
    return Invoke(lua, {member, *best}, lua_gettop(lua));
}

void PushCallProblem(lua_State* lua, int count, const std::exception& error) {
    const Entry& entry = OwnEntry(lua);
    PushProblem(lua, entry.member, entry.overload, count, error);
}

// Expects the text that `PushCallProblem` left on top of the stack. As in `Invoke`, the two steps
// are apart so that the handler can end before the error is raised. Both read the running
// function's first upvalue, so they work only inside a closure made by `SetFunction`.
int RaiseCallProblem(lua_State* lua) {
    return Fail(lua, OwnEntry(lua).member, ReadText(lua, -1));
}

namespace {

/// For a member with one overload, which need not be matched before it is read.
int CallOnly(lua_State* lua) {
    const Entry& entry = OwnEntry(lua);
    const int count = lua_gettop(lua);
    // Too many arguments may be harmless nils: `f(1, nil)` with one parameter has a count of 2,
    // goes to `CallBestOverload` and is still called. `f(1, 2)` fails there with the list of
    // expected forms. Too few arguments surface as a mismatch when they are read.
    return count <= entry.mostArguments ? Invoke(lua, entry, count) : CallBestOverload(lua);
}

lua_CFunction CallerOf(const BoundMember& member) {
    if (member.overloads.size() != 1) return &CallBestOverload;
    return member.overloads.front().call ? member.overloads.front().call : &CallOnly;
}

int Construct(lua_State* lua) {
    if (lua_gettop(lua) > 0) lua_remove(lua, 1);  // the class's table
    return CallerOf(OwnEntry(lua).member)(lua);
}

/// Lua hands these operators a second operand that means nothing.
int CallUnary(lua_State* lua) {
    lua_settop(lua, 1);
    return CallBestOverload(lua);
}

/// The property that the key at index 2 names, or null.
const BoundMember* FindProperty(lua_State* lua) {
    lua_pushvalue(lua, 2);
    lua_rawget(lua, kProperties);
    return static_cast<const BoundMember*>(lua_touserdata(lua, -1));
}

/// `__index` of a class's table, and of its instances for what is no method.
int GetProperty(lua_State* lua) {
    const BoundMember* property = FindProperty(lua);
    // The lookup left nil on top of the stack, and that is the result for an unknown name.
    if (!property) return 1;
    if (property->kind != Kind::Constant) return Invoke(lua, {*property, property->overloads.front()}, 1);
    Conversion<ScriptValue>::Push(lua, property->value);
    return 1;
}

int IndexInstance(lua_State* lua) {
    lua_pushvalue(lua, 2);
    // The class's table is looked at raw, without its own `__index`, so static properties do not
    // show through an instance. What a script adds to that table does.
    lua_rawget(lua, kClassTable);
    return lua_isnil(lua, -1) ? GetProperty(lua) : 1;
}

/// `__newindex` of a class's table, to which scripts may add, and of its instances, to which they may not.
int SetProperty(lua_State* lua) {
    const BoundMember* property = FindProperty(lua);
    lua_settop(lua, 3);
    if (!property) {
        if (!lua_istable(lua, 1)) {
            return RaiseError(lua, Format("{0}.{1}: no such property", ReadText(lua, kClassName), PlainText(lua, 2)));
        }
        lua_rawset(lua, 1);
        return 0;
    }
    if (!property->setter) return Fail(lua, *property, "cannot be set");
    // The stack is object, key, value. Without the key it is what an instance's setter takes; a
    // static setter takes the value alone, so the class's table goes too.
    lua_remove(lua, 2);
    if (property->kind == Kind::StaticProperty) lua_remove(lua, 1);
    Invoke(lua, {*property, *property->setter}, lua_gettop(lua));
    return 0;
}

/// The tables of one class, on the stack while they are filled.
class Tables {
public:
    Tables(lua_State* lua, const BoundClass& bound) : lua_(lua), bound_(bound) {}

    void Install() {
        AddMembers(bound_);

        // The accessors come after the members, so a bound operator called `__index` or
        // `__newindex` cannot displace them.
        SetAccessor(classMetatable_, "__index", &Protected<GetProperty>, statics_);
        SetAccessor(classMetatable_, "__newindex", &SetProperty, statics_);
        lua_pushvalue(lua_, classMetatable_);
        lua_setmetatable(lua_, class_);

        SetAccessor(boxMetatable_, "__index", &IndexInstance, properties_);
        SetAccessor(boxMetatable_, "__newindex", &SetProperty, properties_);
        lua_pushvalue(lua_, boxMetatable_);
        SetBoxMetatable(lua_, bound_);

        lua_pushstring(lua_, bound_.name.c_str());
        lua_pushvalue(lua_, class_);
        lua_rawset(lua_, LUA_GLOBALSINDEX);
        lua_settop(lua_, class_ - 1);
    }

private:
    int NewTable() {
        lua_newtable(lua_);
        return lua_gettop(lua_);
    }

    /// The bases' members first, so that a class's own replace them.
    void AddMembers(const BoundClass& from) {
        // Going backwards lets the first base win over later ones. `IsAdded` matters when bases
        // share a base: for D with bases B and C, both derived from A, the order is A, C, B, D.
        // Adding A again before B would put A's members back over those that C replaced.
        for (auto base = from.bases.rbegin(); base != from.bases.rend(); ++base) {
            if (base->type->bound && !IsAdded(*base->type->bound)) AddMembers(*base->type->bound);
        }
        added_.push_back(&from);
        for (const BoundMember& member : from.members) Add(member);
    }

    bool IsAdded(const BoundClass& bound) const { return std::ranges::count(added_, &bound) > 0; }

    void Add(const BoundMember& member) {
        const char* name = member.name.c_str();
        if (member.kind == Kind::Enumerator) {
            Conversion<ScriptValue>::Push(lua_, member.value);
            lua_setfield(lua_, class_, name);
        } else if (member.kind == Kind::Constructor) {
            // Constructors are not inherited: calling a class that has none of its own must not
            // build one of its bases.
            if (member.owner == &bound_) SetFunction(classMetatable_, "__call", &Construct, member);
        } else if (member.name.starts_with("__")) {
            SetFunction(boxMetatable_, name,
                        member.name == "__unm" || member.name == "__len" ? &CallUnary : CallerOf(member), member);
        } else if (member.kind == Kind::Method || member.kind == Kind::Static) {
            SetFunction(class_, name, CallerOf(member), member);
        } else {
            // Properties stay out of the class's table, because Lua asks `__index` and
            // `__newindex` only for keys that a table lacks. The pointer leads into the class's
            // member list, which must not move afterwards.
            lua_pushlightuserdata(lua_, const_cast<BoundMember*>(&member));
            lua_setfield(lua_, member.kind == Kind::Property ? properties_ : statics_, name);
            if (member.kind != Kind::Constant) return;
            lua_getfield(lua_, statics_, name);  // a constant can be read through an instance too
            lua_setfield(lua_, properties_, name);
        }
    }

    void SetFunction(int table, const char* name, lua_CFunction caller, const BoundMember& member) {
        // Lua frees this block without running a destructor, so an `Entry` must not own anything
        // that needs one.
        new (lua_newuserdata(lua_, sizeof(Entry))) Entry(member, member.overloads.front());
        lua_pushcclosure(lua_, caller, 1);
        lua_setfield(lua_, table, name);
    }

    void SetAccessor(int metatable, const char* event, lua_CFunction accessor, int properties) {
        // The push order must match the upvalue numbers of `kProperties`, `kClassName` and
        // `kClassTable`.
        lua_pushvalue(lua_, properties);
        lua_pushstring(lua_, bound_.name.c_str());
        lua_pushvalue(lua_, class_);
        lua_pushcclosure(lua_, accessor, 3);
        lua_setfield(lua_, metatable, event);
    }

    // Declared before the tables because `NewTable` uses it as they are initialised. `class_` must
    // remain the first table: `Install` cuts the stack back to just below it.
    lua_State* lua_;
    const BoundClass& bound_;
    std::vector<const BoundClass*> added_;
    int class_ = NewTable();
    int classMetatable_ = NewTable();
    int statics_ = NewTable();
    int boxMetatable_ = NewTable();
    int properties_ = NewTable();
};

}  // namespace

// The class and its bases must outlive the machine, since the tables point at their members. The
// stack ends as it began.
void InstallClass(lua_State* lua, const BoundClass& bound) {
    Tables(lua, bound).Install();
}

}  // namespace engine::detail
