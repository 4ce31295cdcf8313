#include "reference/Annotations.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <vector>

#include "engine/core/values/Format.h"

namespace orvane::reference {
namespace {

using engine::BoundClass;
using engine::BoundMember;
using engine::Format;
using engine::Parameter;
using Kind = BoundMember::Kind;

constexpr std::string_view kHead = R"lua(---@meta
-- What Orvane gives its scripts, for editors to complete; scripts.md is the guide.
-- Generated from the bindings by `cmake --build build/release --target refresh-reference`. Do not edit.
)lua";

constexpr std::string_view kBeyondTheBinder = R"lua(
---Each calls its listener from then on, and answers a function that ends it.
---@class Looper
---@field OnFrame fun(listener: fun(delta: number)): fun()
---@field OnLateFrame fun(listener: fun(delta: number)): fun()
---@field OnFixedStep fun(listener: fun(delta: number)): fun()
Looper = {}

---Runs `body` up to its first wait.
---@param body function
---@return thread
function coroutine.start(body, ...) end

---@param routine thread
function coroutine.stop(routine) end

---@async
---@param count? integer
function coroutine.waitFrames(count) end

---@async
---@param seconds number
function coroutine.waitSeconds(seconds) end

---@async
---@param condition fun(): any
function coroutine.waitUntil(condition) end

---@class pb
---@field load fun(descriptorSet: string)
---@field encode fun(type: string, message: table): string
---@field decode fun(type: string, bytes: string): table
pb = {}

---@class struct
---@field pack fun(format: string, ...: any): string
---@field unpack fun(format: string, bytes: string, position?: integer): ...
---@field size fun(format: string): integer
struct = {}

---@class cjson
---@field encode fun(value: any): string
---@field decode fun(text: string): any
---@field null lightuserdata
---@field [string] any
cjson = {}

---@type table<string, function>
lpeg = {}
)lua";

std::string Joined(const std::vector<std::string>& texts) {
    return fmt::format("{0}", fmt::join(texts, ", "));
}

/// An annotation takes "?" only at its end, and no Lua table holds a nil anyway.
std::string TypeOf(std::string name) {
    const bool optional = name.ends_with('?');
    std::erase(name, '?');
    return optional ? name + '?' : name;
}

/// One type for each result: a comma inside "table<K, V>" parts none.
std::vector<std::string> ResultsOf(const engine::Signature& signature) {
    std::vector<std::string> results;
    std::string name;
    int depth = 0;
    for (const char letter : signature.result()) {
        depth += static_cast<int>(letter == '<') - static_cast<int>(letter == '>');
        if (letter == ',' && depth == 0) {
            results.push_back(TypeOf(std::exchange(name, {})));
        } else if (letter != ' ' || depth > 0) {
            name += letter;
        }
    }
    if (!name.empty()) results.push_back(TypeOf(name));
    return results;
}

std::string WordFor(std::string type) {
    static const std::map<std::string, std::string> kWords{
        {"any", "value"}, {"boolean", "flag"}, {"function", "callback"}, {"string", "text"}, {"Repeat", "repetition"}};
    if (type.ends_with("[]")) return "items";
    if (type.starts_with("table<")) return "entries";
    if (const auto word = kWords.find(type); word != kWords.end()) return word->second;
    type.front() = static_cast<char>(std::tolower(type.front()));
    return type;
}

struct Argument {
    std::string name;
    std::string type;
    bool optional = false;

    std::string Declared() const { return optional ? name + '?' : name; }
};

std::vector<Argument> ArgumentsOf(std::span<const Parameter> parameters) {
    std::vector<Argument> arguments;
    std::map<std::string, int> uses;
    for (const Parameter& parameter : parameters) {
        std::string type = parameter.name();
        const bool optional = type.ends_with('?') || type == "any";
        std::erase(type, '?');
        if (type == "...") {
            arguments.push_back({"...", "any"});
            continue;
        }
        const std::string word = WordFor(type);
        const int use = ++uses[word];
        arguments.push_back({use > 1 ? Format("{0}_{1}", word, use) : word, type, optional});
    }
    return arguments;
}

std::string Function(const BoundMember& member, const engine::Signature& signature) {
    const bool isMethod = member.kind == Kind::Method && signature.parameterCount > 0;
    std::string text = "\n";
    std::vector<std::string> names;
    for (const Argument& argument : ArgumentsOf(signature.Parameters().subspan(isMethod ? 1 : 0))) {
        text += Format("---@param {0} {1}\n", argument.Declared(), argument.type);
        names.push_back(argument.name);
    }
    for (const std::string& result : ResultsOf(signature)) text += Format("---@return {0}\n", result);
    return text + Format("function {0}{1}{2}({3}) end\n", member.owner->name, isMethod ? ":" : ".", member.name,
                         Joined(names));
}

std::string Constructor(const BoundMember& member, const engine::Signature& signature) {
    std::vector<std::string> arguments;
    for (const Argument& argument : ArgumentsOf(signature.Parameters())) {
        arguments.push_back(argument.Declared() + ": " + argument.type);
    }
    return Format("---@overload fun({0}): {1}\n", Joined(arguments), member.owner->name);
}

/// Empty for what annotations cannot say: comparing, printing, and a form whose left operand is of another type.
std::string Operator(const BoundMember& member, const engine::Signature& signature) {
    constexpr std::string_view kOperators[] = {"__add", "__sub", "__mul", "__div", "__mod", "__unm", "__len"};
    const std::vector<Argument> operands = ArgumentsOf(signature.Parameters());
    if (std::ranges::count(kOperators, member.name) == 0 || operands.at(0).type != member.owner->name) return {};
    return Format("---@operator {0}{1}: {2}\n", member.name.substr(2),
                  operands.size() > 1 ? '(' + operands[1].type + ')' : "", TypeOf(signature.result()));
}

std::string Field(const BoundMember& member) {
    const std::string type = TypeOf(member.overloads.front().signature->result());
    const char* scope = member.kind == Kind::StaticProperty ? " static" : "";
    return Format("---@field {0} {1}{2}{3}\n", member.name, type, scope, member.setter ? "" : " read-only");
}

/// Of the type that the constant's value had in C++: `Color.white` is a Color, `TimeUtil.beginDateTime` a DateTime.
std::string Constant(const BoundMember& member) {
    return Format("---@field {0} {1} constant\n", member.name, TypeOf(member.valueType()));
}

std::string Enumeration(const BoundClass& bound) {
    std::string text = Format("\n---@enum {0}\n{0} = {{\n", bound.name);
    for (const BoundMember& member : bound.members) {
        text += Format("    {0} = {1:.0f},\n", member.name, member.value.Number().value());
    }
    return text + "}\n";
}

std::string Class(const BoundClass& bound) {
    std::vector<std::string> bases;
    for (const BoundClass::Base& base : bound.bases) {
        if (base.type->bound) bases.push_back(base.type->bound->name);
    }
    std::string head = Format("\n---@class {0}{1}{2}\n", bound.name, bases.empty() ? "" : ": ", Joined(bases));
    std::string calls;
    std::string functions;
    for (const BoundMember& member : bound.members) {
        if (member.kind == Kind::Constant) {
            head += Constant(member);
        } else if (member.kind == Kind::Property || member.kind == Kind::StaticProperty) {
            head += Field(member);
        } else {
            for (const engine::Overload& overload : member.overloads) {
                if (member.kind == Kind::Constructor) {
                    calls += Constructor(member, *overload.signature);
                } else if (member.name.starts_with("__")) {
                    calls += Operator(member, *overload.signature);
                } else {
                    functions += Function(member, *overload.signature);
                }
            }
        }
    }
    return head + calls + bound.name + " = {}\n" + functions;
}

}  // namespace

std::string Annotations(const engine::Binder& binder) {
    std::map<std::string, const BoundClass*> byName;
    for (const BoundClass& bound : binder.Classes()) byName[bound.name] = &bound;

    std::string text(kHead);
    for (const auto& [name, bound] : byName) {
        const bool isEnumeration = !bound->members.empty() && bound->members.front().kind == Kind::Enumerator;
        text += isEnumeration ? Enumeration(*bound) : Class(*bound);
    }
    return text.append(kBeyondTheBinder);
}

}  // namespace orvane::reference
