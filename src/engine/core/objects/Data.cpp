/*
 * Parses a JSON file and hands out its values as small views that read strictly and report each
 * misreading with the file's name and the place in it. Parse checks the nesting, builds the tree
 * and returns a view of its root; Find, At, Items and Members step inwards through Inner, which
 * extends the place. The views of one file share the parsed tree, which lives as long as the last
 * of them. References to assets go to the file's source, while paths to objects work only in a
 * view made by SeenFrom.
 */
#include "engine/core/objects/Data.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/objects/Asset.h"
#include "engine/core/objects/SceneObject.h"
#include "engine/core/values/Format.h"
#include "engine/core/values/Text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

const Json& Node(const void* value) {
    return *static_cast<const Json*>(value);
}

/// Readers recurse, so nesting is limited before any of them sees it. An object of a hierarchy takes two levels.
bool NestsTooDeeply(std::string_view json) {
    constexpr int kMaxNesting = 2 * SceneObject::kMaxDepth;
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < json.size() && depth <= kMaxNesting; ++at) {
        const char next = json[at];
        if (next == '"') inText = !inText;
        // The character after a backslash is skipped, so an escaped quote does not end the text.
        if (inText && next == '\\') ++at;
        // Brackets count outside texts only: {"a": "[["} reaches depth 1, not 3.
        if (!inText) depth += (next == '[' || next == '{') - (next == ']' || next == '}');
    }
    return depth > kMaxNesting;
}

// Walks arrays and objects alike; in an array the lookup of a key finds nothing, and only the
// items are followed. An asset member that is no text is passed over without an error.
void CollectAssets(const Json& node, std::vector<std::string>& paths) {
    if (!node.is_structured()) return;
    if (const auto path = node.find("asset"); path != node.end() && path->is_string()) paths.push_back(*path);
    for (const Json& inner : node) CollectAssets(inner, paths);
}

}  // namespace

// Each Data of the file shares this and points straight into root, so root must not change once
// Parse has returned.
struct Data::File {
    std::string name;
    Json root;
    AssetSource* assets;
};

Data Data::Parse(std::string_view json, std::string fileName, AssetSource* assets) {
    if (NestsTooDeeply(json)) throw ContentError(fileName + ": nested too deeply");
    const auto file = std::make_shared<File>(File{std::move(fileName), {}, assets});
    try {
        file->root = Json::parse(json);
    } catch (const Json::exception& error) {
        // Less the parser's own code, and the text it last read, which in a settings file may be a secret.
        std::string_view message = error.what();
        message.remove_prefix(message.find("] ") + 2);
        throw ContentError(Format("{0}: {1}", file->name, message.substr(0, message.find("; last read"))));
    }
    Data data;
    data.file_ = file;
    data.value_ = &file->root;
    return data;
}

// Copying the whole view hands on the shared file and the viewpoint from SeenFrom. A dot goes
// before a name but not before an index: children, then [2], then position gives
// children[2].position.
Data Data::Inner(const void* value, std::string_view step) const {
    Data inner = *this;
    inner.value_ = value;
    if (!place_.empty() && !step.starts_with('[')) inner.place_ += '.';
    inner.place_ += step;
    return inner;
}

// Keeps only the addresses, so the object and the list of roots must outlive this view and those
// derived from it.
Data Data::SeenFrom(SceneObject& object, const std::vector<SceneObject*>& roots) const {
    Data seen = *this;
    seen.object_ = &object;
    seen.roots_ = &roots;
    return seen;
}

void Data::Fail(std::string_view problem) const {
    throw ContentError(Format("{0}: {1}{2}{3}", file_->name, place_, place_.empty() ? "" : ": ", problem));
}

std::string Data::ToJson() const {
    return Node(value_).dump();
}

bool Data::IsNull() const {
    return Node(value_).is_null();
}

bool Data::IsNumber() const {
    return Node(value_).is_number();
}

bool Data::IsText() const {
    return Node(value_).is_string();
}

bool Data::IsArray() const {
    return Node(value_).is_array();
}

bool Data::IsObject() const {
    return Node(value_).is_object();
}

std::vector<Data> Data::Items() const {
    if (!IsArray()) Fail("expected an array");
    std::vector<Data> items;
    items.reserve(Node(value_).size());
    // The size before the push is the new item's index, so the first is [0].
    for (const Json& item : Node(value_)) items.push_back(Inner(&item, Format("[{0}]", items.size())));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& [key, value] : Node(value_).get_ref<const Json::object_t&>()) {
        members.emplace_back(key, Inner(&value, key));
    }
    return members;
}

// A member that is there but null is found; only one that was left out gives nullopt.
std::optional<Data> Data::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    const auto member = Node(value_).find(std::string(key));
    return member == Node(value_).end() ? std::nullopt : std::optional(Inner(&*member, key));
}

Data Data::At(std::string_view key) const {
    std::optional<Data> member = Find(key);
    if (!member) Fail(Format("\"{0}\" is missing", key));
    return *std::move(member);
}

void Data::Allow(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        // Fails on the member's own view, so that the message shows where the unknown field
        // stands.
        if (std::ranges::find(keys, key) == keys.end()) value.Fail("unknown field");
    }
}

std::vector<std::string> Data::ReferredAssets() const {
    std::vector<std::string> paths;
    CollectAssets(Node(value_), paths);
    // Sorting brings equal paths together, since unique drops only neighbours.
    std::ranges::sort(paths);
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

bool Data::Bool() const {
    if (!Node(value_).is_boolean()) Fail("expected true or false");
    return Node(value_).get<bool>();
}

double Data::Number() const {
    if (!IsNumber()) Fail("expected a number");
    const auto number = Node(value_).get<double>();
    // Keeps a later narrowing to float in range: 1e39 fits a double but is refused here.
    if (std::abs(number) > FLT_MAX) Fail("the number is too large");
    return number;
}

std::int64_t Data::Integer(std::int64_t least, std::int64_t most) const {
    const Json& node = Node(value_);
    // An unsigned value above INT64_MAX would wrap when read as signed: 9223372036854775808 would
    // turn negative and might pass the range test. A number written as 2.0 is no integer here and
    // is refused too.
    const bool fits = node.is_number_integer() && !(node.is_number_unsigned() && node.get<std::uint64_t>() > INT64_MAX);
    if (!fits || node.get<std::int64_t>() < least || node.get<std::int64_t>() > most) {
        Fail(Format("expected a whole number from {0} to {1}", least, most));
    }
    return node.get<std::int64_t>();
}

std::string Data::Text() const {
    if (!IsText()) Fail("expected a text");
    return Node(value_).get<std::string>();
}

// Only the first count components come from the array, so a caller must use no more than it asked
// for.
Vector4 Data::Floats(int count) const {
    if (!IsArray() || std::cmp_not_equal(Node(value_).size(), count)) Fail(Format("expected {0} numbers", count));
    Vector4 numbers;
    for (int index = 0; const Data& item : Items()) numbers[index++] = item.As<float>();
    return numbers;
}

Color Data::ReadColor() const {
    // Three numbers get an alpha of 1. An array of any other size goes to Floats(4), which refuses
    // all but four.
    if (IsArray()) return Color::FromVector(Node(value_).size() == 3 ? Vector4(Vector3(Floats(3)), 1) : Floats(4));
    const std::string text = IsText() ? Text() : "";
    // Anything that is not a text with a leading # ends as no bytes here, and fails the size test
    // below.
    const std::string bytes = text.starts_with('#') ? FromHex(text.substr(1)).value_or("") : "";
    if (bytes.size() != 3 && bytes.size() != 4)
        Fail("expected a colour: \"#RRGGBB\", \"#RRGGBBAA\", or 3 or 4 numbers");
    // Starting from 1 leaves alpha full when only three bytes follow: #FF8000 gives 1, about
    // 0.502, 0 and 1. The bytes are read as unsigned, or those from 0x80 up could come out
    // negative.
    Vector4 channels(1);
    for (int index = 0; const unsigned char byte : bytes) channels[index++] = static_cast<float>(byte) / 255;
    return Color::FromVector(channels);
}

// Null gives an empty handle, a text is a path to an object, and anything else must be an object
// that names an asset.
Ref<Object> Data::Reference(const std::type_info& type, Test isOfType) const {
    if (IsNull()) return {};
    Ref<Object> target = IsText() ? ReferredObject() : ReferredAsset();
    if (isOfType(*target)) return target;
    // A component is referred to by its object's path, and the first one in the object's list that
    // passes the test is taken.
    if (const Ref<SceneObject> object = target.As<SceneObject>()) {
        for (Component* component : object->Components()) {
            if (isOfType(*component)) return component;
        }
    }
    Fail(Format("'{0}' is no {1}, and has none", target->Name(), TypeName(type)));
}

Ref<Object> Data::ReferredAsset() const {
    Allow({"asset", "part"});
    const auto path = At("asset").As<std::string>();
    // Without a source each asset counts as missing and gives the same error.
    Ref<Asset> asset = file_->assets ? file_->assets->Resolve(path) : nullptr;
    if (!asset) Fail(Format("there is no asset \"{0}\"", path));
    if (const std::optional<Data> part = Find("part")) {
        asset = asset->Part(part->Text());
        if (!asset) Fail(Format("\"{0}\" has no part \"{1}\"", path, part->Text()));
    }
    return asset->Subject();
}

SceneObject* Data::ReferredObject() const {
    const std::string path = Text();
    // Only SeenFrom sets object_, and without it a path has nowhere to start.
    if (!object_) Fail("expected {\"asset\": \"path\"}");
    Ref<SceneObject> found;
    if (path.starts_with('/')) {
        // Splits "/Root/Child" into the root's name, "Root", and the rest, "/Child", whose leading
        // slash FindChild skips. For "/Root" alone the rest is empty and the root itself is found.
        const std::size_t end = std::min(path.find('/', 1), path.size());
        const auto root = std::ranges::find(*roots_, path.substr(1, end - 1), &SceneObject::Name);
        if (root != roots_->end()) found = (*root)->FindChild(path.substr(end));
    } else {
        found = object_->FindChild(path);
    }
    if (!found) Fail(Format("there is no object at \"{0}\"", path));
    return found.Get();
}

}  // namespace engine
