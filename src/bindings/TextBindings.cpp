#include "bindings/Bindings.h"
#include "engine/script/binding/Binder.h"
#include "util/Util.h"
#include "util/text/OTManager.h"

namespace orvane {
namespace {

using namespace engine;

/// The arguments of a text, given as one array or one by one.
std::vector<std::string> TextsOf(const ScriptArguments& arguments) {
    std::vector<ScriptValue> values = arguments.values;
    if (values.size() == 1) values = values[0].As<std::vector<ScriptValue>>().value_or(values);
    while (!values.empty() && values.back().IsNil()) values.pop_back();
    std::vector<std::string> texts;
    texts.reserve(values.size());
    for (const ScriptValue& value : values) texts.push_back(value.ToString());
    return texts;
}

}  // namespace

void BindTextServices(Binder& lua) {
    lua.Class<OTManager>("OTManager")
        .Constructor<>()
        .StaticProperty("instance", &OTManager::instance)
        .Static("Get",
                [](std::string_view key, const ScriptArguments& args) { return OTManager::Get(key, TextsOf(args)); })
        .Method("GetOT", [](const OTManager& self, std::string_view key,
                            const ScriptArguments& args) { return self.GetOT(key, TextsOf(args)); })
        .Method("AddOT", Pick<std::string_view>(&OTManager::AddOT))
        .Method("AddOT", Pick<std::string, std::string>(&OTManager::AddOT))
        .Method<&OTManager::LoadOT>("LoadOT")
        .Method<&OTManager::LoadDefaultOT>("LoadDefaultOT")
        .Method<&OTManager::ContainsOT>("ContainsOT")
        .Method<&OTManager::Clear>("Clear");

    lua.Table("Util")
        .Static<&Util::ReqForbidConfig>("ReqForbidConfig")
        .Static<&Util::IsForbidConfigInit>("IsForbidConfigInit")
        .Static<&Util::IsStringForbid>("IsStringForbid")
        .Static<&Util::ReplaceForbidString>("ReplaceForbidString")
        .Static<&Util::ReqSensitiveConfig>("ReqSensitiveConfig")
        .Static<&Util::InitSensitiveString>("InitSensitiveString")
        .Static<&Util::IsSensitiveConfigInit>("IsSensitiveConfigInit")
        .Static<&Util::ReplaceSensitiveString>("ReplaceSensitiveString");
}

}  // namespace orvane
