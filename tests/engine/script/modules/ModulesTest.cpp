/*
 * Checks the Lua modules that come with the host: cjson, lpeg, struct and the protobuf module pb.
 * The protobuf tests share a fixture that builds a schema in C++, serialises it and loads it
 * through pb.load. The tests then encode and decode Hero messages from Lua and compare bytes,
 * fields and error messages.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/text_format.h>

#include "support/ScriptTest.h"

namespace orvane::test {
namespace {

using ModulesTest = ScriptTest;

class ProtobufModuleTest : public ScriptTest {
protected:
    // The schema is written as protobuf text and turned into the binary descriptor set that
    // pb.load takes. The map_entry option makes bag a map from string to bytes, and pet refers
    // back to Hero, so messages can nest. Level has a default of 1, which a decoded message
    // without that field must show.
    ProtobufModuleTest() {
        google::protobuf::FileDescriptorSet files;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(R"(file { name: "hero.proto" message_type {
            name: "Hero"
            field { number: 1 name: "name" label: LABEL_REQUIRED type: TYPE_STRING }
            field { number: 2 name: "id" type: TYPE_INT64 }
            field { number: 3 name: "level" type: TYPE_INT32 default_value: "1" }
            field { number: 4 name: "job" type_name: "Job" }
            field { number: 5 name: "path" label: LABEL_REPEATED type: TYPE_FLOAT }
            field { number: 6 name: "bag" label: LABEL_REPEATED type_name: "BagEntry" }
            field { number: 7 name: "pet" type_name: "Hero" }
            enum_type { name: "Job" value { name: "MAGE" number: 1 } value { name: "THIEF" number: 2 } }
            nested_type {
                name: "BagEntry" options { map_entry: true }
                field { number: 1 name: "key" type: TYPE_STRING } field { number: 2 name: "value" type: TYPE_BYTES }
            } } })",
                                                                  &files));
        SetGlobal("schema", files.SerializeAsString());
        Run("assert(require('pb').load(schema))");
    }
};

TEST_F(ModulesTest, ThePackagedModulesAreOpen) {
    // A JSON null decodes to cjson.null, so it still fills its place in the list. Plain cjson
    // raises an error on bad input, while cjson.safe returns nil. In big-endian order 258 is the
    // bytes 1 and 2, and '<i4d' takes 4 + 8 = 12 bytes without padding. The unpack starts at
    // position 2 and so skips the x. The last case expects socket.core to be unavailable.
    for (const char* truth : {
             R"(require('cjson').decode('{"a": [1, null]}').a[2] == cjson.null and cjson.encode({1, 2}) == '[1,2]')",
             "require('cjson.safe').decode('{') == nil and not pcall(cjson.decode, '{')",
             "require('lpeg').C(lpeg.R('09') ^ 1):match('42x') == '42'",
             R"(require('struct').pack('>i2B', 258, 3) == '\1\2\3' and struct.size('<i4d') == 12)",
             R"(struct.unpack('<i2', 'x\2\1', 2) == 258 and not pcall(struct.unpack, 'i4', 'x'))",
             "not pcall(require, 'socket.core')",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

TEST_F(ProtobufModuleTest, MessagesMatchTheWireFormatAndComeBack) {
    // Byte 0A is field 1 with a length, here 2, and byte 10 is field 2 as a varint; 150 is written
    // as 96 01. The literal is split before Al because the A would otherwise be read as a further
    // digit of the hex escape.
    EXPECT_EQ(Eval<std::string>("pb.encode('Hero', {name = 'Al', id = 150})"),
              "\x0A\x02"
              "Al\x10\x96\x01");
    // The id is 2^53 + 1, which a double cannot hold, so it goes in and comes back as a string.
    // The job goes in by name and comes back as its number, 2, and the bag key 7 comes back as the
    // string '7'.
    Run(R"(hero = pb.decode('Hero', pb.encode('Hero', {name = 'Al', id = '9007199254740993', job = 'THIEF',
               path = {0.5, 2}, bag = {[7] = '\255\0', gem = ''}, pet = {name = 'Rex', level = 3}})))");
    // Unset fields differ by kind: level falls back to its default, id and pet are nil, and a
    // repeated field is an empty table.
    for (const char* truth : {
             "hero.id == '9007199254740993' and hero.job == 2 and hero.level == 1",
             R"(hero.path[1] == 0.5 and #hero.path == 2 and hero.bag['7'] == '\255\0' and hero.bag.gem == '')",
             "hero.pet.level == 3 and hero.pet.id == nil and hero.pet.pet == nil and #hero.pet.path == 0",
         }) {
        EXPECT_TRUE(Eval<bool>(truth)) << truth;
    }
}

TEST_F(ProtobufModuleTest, BadInputIsAnErrorThatNamesTheField) {
    // In the second case the new file name has the same length as the old one, so the length
    // prefixes in the bytes still hold and the load fails on the repeated definition instead. The
    // extra parentheses drop the count that gsub also returns. The hero that is its own pet must
    // end in an error and not in endless recursion. In the last case the field announces 5 bytes
    // but 2 follow.
    const std::pair<const char*, const char*> cases[] = {
        {"pb.load('\\255')", "pb.load: the bytes are no"},
        {"pb.load((schema:gsub('hero.proto', 'twin.proto')))", "already defined"},
        {"pb.encode('Villain', {})", "pb.encode: no type 'Villain' is loaded"},
        {"pb.encode('Hero')", "Hero: expected table, got nil"},
        {"pb.encode('Hero', {})", "Hero lacks name"},
        {"pb.encode('Hero', {nmae = 'Al'})", "Hero has no field 'nmae'"},
        {"pb.encode('Hero', {name = '\\255'})", "Hero.name: not UTF-8"},
        {"pb.encode('Hero', {level = 2^31})", "Hero.level: expected integer"},
        {"pb.encode('Hero', {job = 3})", "Hero.job: not a member of Hero.Job"},
        {"pb.encode('Hero', {path = 1})", "Hero.path: expected table"},
        {"local hero = {}; hero.pet = hero; pb.encode('Hero', hero)", "nested too deeply"},
        {"pb.decode('Hero', '\\10\\5Al')", "pb.decode: the bytes are no Hero"},
    };
    for (const auto& [source, error] : cases) EXPECT_THAT(ErrorOf(source), HasSubstr(error)) << source;
}

}  // namespace
}  // namespace orvane::test
