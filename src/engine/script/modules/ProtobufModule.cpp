/*
 * Converts between Lua tables and protobuf messages whose types are known only at run time, by
 * descriptors and reflection. `Load` fills the pool of a `Schema`; `Encode` and `Decode` look a
 * type up there by name, so it has to be loaded first. Encoding goes down the table through
 * `ReadMessage`, `ReadField` and `ReadItem`, decoding goes down the parsed message through
 * `PushMessage`, `PushRepeated` and `PushItem`, and both recurse for nested messages. The three
 * functions share one `Schema` through their first upvalue, and `Named` puts their name before the
 * text of a `ScriptError`.
 */
#include <memory>
#include <new>
#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"
#include "engine/script/MachineState.h"
#include "engine/script/modules/Modules.h"

namespace engine::detail {
namespace {

namespace protobuf = google::protobuf;
using Field = protobuf::FieldDescriptor;
using protobuf::Message;
using protobuf::Reflection;

/// As deep as the decoder goes; it also stops a table that holds itself.
constexpr int kMaxDepth = 100;

/// The message types that one machine has loaded.
struct Schema {
    // Declared before the factory so that it is destroyed after it: the factory's message types
    // refer to descriptors that the pool owns.
    protobuf::DescriptorPool pool;
    protobuf::DynamicMessageFactory factory;
};

// Keeps one error per file, since the library may report several and the later ones often follow
// from the first.
struct FirstError : protobuf::DescriptorPool::ErrorCollector {
    void AddError(const std::string& file, const std::string& element, const Message* /*descriptor*/,
                  ErrorLocation /*location*/, const std::string& message) override {
        if (text.empty()) text = Format("{0}: {1}: {2}", file, element, message);
    }

    std::string text;
};

// Checks the match before it reads, so that the error can begin with `what`, the field or argument
// at fault.
template <class T>
T ReadValue(lua_State* lua, int index, std::string_view what) {
    if (Conversion<T>::Match(lua, index) == Fit::None) {
        throw ScriptError(Format("{0}: {1}", what, DescribeMismatch(lua, index, Conversion<T>::Name())));
    }
    return Conversion<T>::Read(lua, index);
}

void RequireTable(lua_State* lua, int index, std::string_view what) {
    if (!lua_istable(lua, index)) throw ScriptError(Format("{0}: {1}", what, DescribeMismatch(lua, index, "table")));
    // Runs once for each table entered, so the stack grows with the nesting and a deep table does
    // not overrun it.
    MakeRoom(lua, LUA_MINSTACK);
}

// A string is looked up as a member's name, even one such as "1"; anything else has to convert to
// an int.
int ReadEnum(lua_State* lua, int index, const Field& field) {
    const protobuf::EnumDescriptor& type = *field.enum_type();
    const bool byName = lua_type(lua, index) == LUA_TSTRING;
    const int number = byName ? 0 : ReadValue<int>(lua, index, field.full_name());
    const auto* member = byName ? type.FindValueByName(lua_tostring(lua, index)) : type.FindValueByNumber(number);
    if (member) return member->number();
    // Enumerations are open in proto3, so a number without a member is kept there. Other syntaxes
    // reject it, and an unknown name is an error in all of them.
    if (!byName && type.file()->syntax() == protobuf::FileDescriptor::SYNTAX_PROTO3) return number;
    throw ScriptError(Format("{0}: not a member of {1}", field.full_name(), type.full_name()));
}

void ReadMessage(lua_State* lua, int index, Message& message, int depth);

/// Sets a field, or adds an item to a repeated one, from the value on top of the stack.
void ReadItem(lua_State* lua, Message& message, const Field& field, int depth) {
    const Reflection& access = *message.GetReflection();
    const int index = lua_gettop(lua);
    // `T` is deduced from the setter alone, and it decides which Lua values `ReadValue` accepts.
    // `add` has to take the same type, as both share the one call.
    const auto store = [&]<class T>(void (Reflection::*set)(Message*, const Field*, T) const, auto add) {
        (access.*(field.is_repeated() ? add : set))(&message, &field, ReadValue<T>(lua, index, field.full_name()));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return store(&Reflection::SetInt32, &Reflection::AddInt32);
        case Field::CPPTYPE_INT64: return store(&Reflection::SetInt64, &Reflection::AddInt64);
        case Field::CPPTYPE_UINT32: return store(&Reflection::SetUInt32, &Reflection::AddUInt32);
        case Field::CPPTYPE_UINT64: return store(&Reflection::SetUInt64, &Reflection::AddUInt64);
        case Field::CPPTYPE_DOUBLE: return store(&Reflection::SetDouble, &Reflection::AddDouble);
        case Field::CPPTYPE_FLOAT: return store(&Reflection::SetFloat, &Reflection::AddFloat);
        case Field::CPPTYPE_BOOL: return store(&Reflection::SetBool, &Reflection::AddBool);
        case Field::CPPTYPE_STRING:
            // `bytes` fields have the same C++ type but may hold any data, so only `string` fields
            // are checked.
            if (field.type() == Field::TYPE_STRING &&
                !IsValidUtf8(ReadValue<std::string_view>(lua, index, field.full_name()))) {
                throw ScriptError(field.full_name() + ": not UTF-8");
            }
            return store(&Reflection::SetString, &Reflection::AddString);
        case Field::CPPTYPE_ENUM:
            // The number takes the place of the value in its own slot, so that `store` can read it
            // as an int and the caller's pops still balance.
            lua_pushinteger(lua, ReadEnum(lua, index, field));
            lua_replace(lua, index);
            return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue);
        case Field::CPPTYPE_MESSAGE:
            Message* inner =
                field.is_repeated() ? access.AddMessage(&message, &field) : access.MutableMessage(&message, &field);
            // `Encode` starts at depth 1, so 100 messages may nest and the 101st throws.
            return ReadMessage(lua, index, *inner, depth + 1);
    }
}

/// The same for a whole field.
void ReadField(lua_State* lua, Message& message, const Field& field, int depth) {
    if (!field.is_repeated()) return ReadItem(lua, message, field, depth);
    const int table = lua_gettop(lua);
    RequireTable(lua, table, field.full_name());
    if (field.is_map()) {
        // Each round leaves the key, the value and a copy of the key. Popping two keeps the
        // original key, which `lua_next` needs to go on.
        for (lua_pushnil(lua); lua_next(lua, table) != 0; lua_pop(lua, 2)) {
            Message& entry = *message.GetReflection()->AddMessage(&message, &field);
            // The value is read first because `lua_next` has left it on top, where `ReadItem`
            // expects its input.
            ReadItem(lua, entry, *field.message_type()->map_value(), depth);
            // A conversion may change a number into a string in its slot, which would confuse
            // `lua_next`, so the key is read from a copy.
            lua_pushvalue(lua, -2);
            ReadItem(lua, entry, *field.message_type()->map_key(), depth);
        }
        return;
    }
    const int count = OpenTable(lua, table);
    for (int position = 1; position <= count; ++position) {
        lua_rawgeti(lua, table, position);
        ReadItem(lua, message, field, depth);
        lua_pop(lua, 1);
    }
}

void ReadMessage(lua_State* lua, int index, Message& message, int depth) {
    const protobuf::Descriptor& type = *message.GetDescriptor();
    if (depth > kMaxDepth) throw ScriptError(type.full_name() + ": nested too deeply");
    RequireTable(lua, index, type.full_name());
    for (lua_pushnil(lua); lua_next(lua, index) != 0; lua_pop(lua, 1)) {
        // `lua_tolstring` would convert a numeric key in place and break the traversal, so a key
        // that is no string is only described. It then normally matches no field and ends in the
        // error below.
        const std::string name = lua_type(lua, -2) == LUA_TSTRING ? PlainText(lua, -2) : DescribeValue(lua, -2);
        const Field* field = type.FindFieldByName(name);
        if (!field) throw ScriptError(Format("{0} has no field '{1}'", type.full_name(), name));
        ReadField(lua, message, *field, depth);
    }
}

void PushMessage(lua_State* lua, const Message& message);

/// Pushes a field's value, or one item of a repeated field.
void PushItem(lua_State* lua, const Message& message, const Field& field, int item = 0) {
    const Reflection& access = *message.GetReflection();
    // As in `ReadItem`, the singular getter fixes `T`, here the type that is pushed.
    const auto push = [&]<class T>(T (Reflection::*get)(const Message&, const Field*) const, auto getItem) {
        Conversion<T>::Push(
            lua, field.is_repeated() ? (access.*getItem)(message, &field, item) : (access.*get)(message, &field));
    };
    switch (field.cpp_type()) {
        case Field::CPPTYPE_INT32: return push(&Reflection::GetInt32, &Reflection::GetRepeatedInt32);
        case Field::CPPTYPE_INT64: return push(&Reflection::GetInt64, &Reflection::GetRepeatedInt64);
        case Field::CPPTYPE_UINT32: return push(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32);
        case Field::CPPTYPE_UINT64: return push(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64);
        case Field::CPPTYPE_DOUBLE: return push(&Reflection::GetDouble, &Reflection::GetRepeatedDouble);
        case Field::CPPTYPE_FLOAT: return push(&Reflection::GetFloat, &Reflection::GetRepeatedFloat);
        case Field::CPPTYPE_BOOL: return push(&Reflection::GetBool, &Reflection::GetRepeatedBool);
        case Field::CPPTYPE_STRING: return push(&Reflection::GetString, &Reflection::GetRepeatedString);
        case Field::CPPTYPE_ENUM: return push(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
        case Field::CPPTYPE_MESSAGE:
            return PushMessage(lua, field.is_repeated() ? access.GetRepeatedMessage(message, &field, item)
                                                        : access.GetMessage(message, &field));
    }
}

void PushRepeated(lua_State* lua, const Message& message, const Field& field) {
    lua_newtable(lua);
    const int count = message.GetReflection()->FieldSize(message, &field);
    for (int item = 0; item < count; ++item) {
        if (field.is_map()) {
            const Message& entry = message.GetReflection()->GetRepeatedMessage(message, &field, item);
            PushItem(lua, entry, *field.message_type()->map_key());
            PushItem(lua, entry, *field.message_type()->map_value());
        } else {
            // Lua sequences start at 1: item 0 goes to key 1.
            lua_pushinteger(lua, item + 1);
            PushItem(lua, message, field, item);
        }
        // Takes the key and value pushed above it, in that order. If a map repeats a key on the
        // wire, the later entry replaces the earlier.
        lua_rawset(lua, -3);
    }
}

void PushMessage(lua_State* lua, const Message& message) {
    const protobuf::Descriptor& type = *message.GetDescriptor();
    PushTable(lua, 0, type.field_count());
    for (int number = 0; number < type.field_count(); ++number) {
        const Field& field = *type.field(number);
        // Repeated fields and plain proto3 scalars have no presence, so they come out as an empty
        // table or a zero value. A proto2 field with a declared default of 5 gives 5 when unsent,
        // but a oneof member is left out, so that the table shows which one was set. An unsent
        // message field is skipped too, which ends the recursion for a type that contains itself.
        const bool alwaysThere = !field.has_presence() || (field.has_default_value() && !field.containing_oneof());
        if (!alwaysThere && !message.GetReflection()->HasField(message, &field)) continue;
        field.is_repeated() ? PushRepeated(lua, message, field) : PushItem(lua, message, field);
        lua_setfield(lua, -2, field.name().c_str());
    }
}

Schema& SchemaOf(lua_State* lua) {
    const auto& schema = *static_cast<std::unique_ptr<Schema>*>(lua_touserdata(lua, lua_upvalueindex(1)));
    // The finalizer empties the holder but its memory stays while a closure refers to it, so a
    // call made by another finalizer during shutdown ends here.
    if (!schema) throw ScriptError("the machine is closing");
    return *schema;
}

std::unique_ptr<Message> NewMessage(lua_State* lua) {
    const auto name = ReadValue<std::string>(lua, 1, "argument 1");
    const protobuf::Descriptor* type = SchemaOf(lua).pool.FindMessageTypeByName(name);
    if (!type) throw ScriptError(Format("no type '{0}' is loaded", name));
    // The message depends on the factory's type data, so it must not outlive the `Schema`. The
    // callers keep it only for the length of one call.
    return std::unique_ptr<Message>(SchemaOf(lua).factory.GetPrototype(type)->New());
}

void RequireComplete(const Message& message) {
    // Only proto2 `required` fields can be missing here; proto3 messages pass.
    if (message.IsInitialized()) return;
    throw ScriptError(Format("{0} lacks {1}", message.GetTypeName(), message.InitializationErrorString()));
}

void Parse(lua_State* lua, int index, Message& message) {
    const protobuf::LogSilencer silencer;
    // The partial parse accepts missing required fields, which leaves them to `RequireComplete`
    // and its message that names them. The silencer keeps the library from logging bad input as
    // well.
    if (!message.ParsePartialFromString(ReadValue<std::string>(lua, index, Format("argument {0}", index)))) {
        throw ScriptError("the bytes are no " + message.GetTypeName());
    }
    RequireComplete(message);
}

void Load(lua_State* lua) {
    protobuf::FileDescriptorSet files;
    Parse(lua, 1, files);
    // A file's imports have to be in the pool already, so the set must list them before the files
    // that use them. That includes the library's own `.proto` files, as this pool starts empty.
    // When a file fails, those built before it stay loaded.
    for (const protobuf::FileDescriptorProto& file : files.file()) {
        FirstError error;
        if (!SchemaOf(lua).pool.BuildFileCollectingErrors(file, &error)) throw ScriptError(error.text);
    }
    lua_pushboolean(lua, 1);
}

void Encode(lua_State* lua) {
    const std::unique_ptr<Message> message = NewMessage(lua);
    ReadMessage(lua, 2, *message, 1);
    // Comes before serializing, which expects the required fields to be set.
    RequireComplete(*message);
    Conversion<std::string>::Push(lua, message->SerializeAsString());
}

void Decode(lua_State* lua) {
    const std::unique_ptr<Message> message = NewMessage(lua);
    Parse(lua, 2, *message);
    PushMessage(lua, *message);
}

/// A function of the module: it has one result, and its name is the second upvalue.
template <void (*kFunction)(lua_State*)>
int Named(lua_State* lua) {
    // An unknown type given to `encode` reads "pb.encode: no type 'X' is loaded". Other exceptions
    // pass through unchanged.
    try {
        kFunction(lua);
    } catch (const ScriptError& error) {
        throw ScriptError(Format("pb.{0}: {1}", ReadText(lua, lua_upvalueindex(2)), error.what()));
    }
    return 1;
}

void PushSchema(lua_State* lua) {
    using Holder = std::unique_ptr<Schema>;
    // Lua owns the memory, and the holder is built in it by placement new.
    new (lua_newuserdata(lua, sizeof(Holder))) Holder(std::make_unique<Schema>());
    lua_createtable(lua, 0, 1);
    lua_pushcfunction(lua, [](lua_State* closing) {
        // Resets the holder instead of destroying it, so that `SchemaOf` finds null afterwards and
        // not a dangling pointer.
        static_cast<Holder*>(lua_touserdata(closing, 1))->reset();
        return 0;
    });
    // Set before the metatable is attached, because from Lua 5.2 on a `__gc` added later does not
    // mark the object for finalization.
    lua_setfield(lua, -2, "__gc");
    lua_setmetatable(lua, -2);
}

}  // namespace

int OpenProtobuf(lua_State* lua) {
    constexpr luaL_Reg kFunctions[] = {{"load", &Protected<Named<Load>>},
                                       {"encode", &Protected<Named<Encode>>},
                                       {"decode", &Protected<Named<Decode>>}};
    PushSchema(lua);
    lua_newtable(lua);
    for (const luaL_Reg& function : kFunctions) {
        // The closures take the same userdata, so what `load` adds is visible to the other two,
        // and any one of them keeps the schema alive.
        lua_pushvalue(lua, -2);
        lua_pushstring(lua, function.name);
        lua_pushcclosure(lua, function.func, 2);
        lua_setfield(lua, -2, function.name);
    }
    return 1;
}

}  // namespace engine::detail
