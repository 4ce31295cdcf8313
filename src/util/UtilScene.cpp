#include <algorithm>

#include "app/logging/Logger.h"
#include "engine/content/Bundle.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "render/effects/ParticleScalers.h"
#include "util/ComponentLookup.h"
#include "util/Util.h"

namespace orvane {

using engine::Component;
using engine::ComponentType;
using engine::Object;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

namespace {

template <class Kind>
void SetArea(SceneObject* go, engine::Vector4 area) {
    if (!go) return;
    for (Kind* renderer : go->GetAllInChildren<Kind>()) {
        if (const Ref<engine::Material> material = renderer->OwnMaterial()) material->SetVector("_Area", area);
    }
}

}  // namespace

Util::Node Util::Child(Object* go, std::string_view subnode) {
    SceneObject* node = NodeOf(go);
    return node ? node->FindChild(subnode) : nullptr;
}

Util::Node Util::Peer(Object* go, std::string_view subnode) {
    const SceneObject* node = NodeOf(go);
    return node ? Child(node->Parent(), subnode) : nullptr;
}

std::optional<std::string> Util::GetNodePath(SceneObject* trs, const SceneObject* target) {
    if (!trs) return std::nullopt;
    std::string path;
    for (; trs && trs != target; trs = trs->Parent()) path.insert(0, trs->Name() + '/');
    return path;
}

Object* Util::FindForSubName(const std::vector<Object*>& cs, std::string_view subName) {
    const auto last = std::find_if(cs.rbegin(), cs.rend(), [&](const Object* each) {
        return each && each->Name().find(subName) != std::string::npos;
    });
    return last == cs.rend() ? nullptr : *last;
}

Ref<Component> Util::Add(Object* go, const ComponentType& type) {
    const Node node = NodeOf(go);
    if (!node) return {};
    for (const std::vector<Component*> components = node->Components(); Component * component : components) {
        if (component->IsAlive() && type.Describes(*component)) component->DestroyNow();
    }
    return node ? node->Add(type) : nullptr;
}

Ref<Component> Util::AddComponent(Object* go, std::string_view assembly, std::string_view classname) {
    SceneObject* node = NodeOf(go);
    if (!node) return {};
    if (const ComponentType* type = ComponentType::Find(classname)) return node->Add(*type);
    Logger::LogError("Util.AddComponent: there is no component type {0}.{1}", assembly, classname);
    return {};
}

void Util::ClearChild(Object* go) {
    const SceneObject* node = NodeOf(go);
    if (!node) return;
    std::for_each(node->Children().rbegin(), node->Children().rend(), [](SceneObject* child) { child->Destroy(); });
}

void Util::SetPos(Object* go, Vector3 position) {
    if (SceneObject* node = NodeOf(go)) node->SetPosition(position);
}

void Util::SetLocalPos(Object* go, Vector3 position) {
    if (SceneObject* node = NodeOf(go)) node->SetLocalPosition(position);
}

void Util::SetRotation(Object* go, Vector3 degrees) {
    if (SceneObject* node = NodeOf(go)) node->SetEulerAngles(degrees);
}

void Util::SetLocalRotation(Object* go, Vector3 degrees) {
    if (SceneObject* node = NodeOf(go)) node->SetLocalEulerAngles(degrees);
}

void Util::SetLocalScale(Object* go, Vector3 scale) {
    if (SceneObject* node = NodeOf(go)) node->SetLocalScale(scale);
}

void Util::SetTrsTranslate(Object* go, Vector3 offset) {
    if (SceneObject* node = NodeOf(go)) node->Translate(offset);
}

void Util::SetGOActive(Object* go, bool active) {
    if (SceneObject* node = NodeOf(go)) node->SetActive(active);
}

void Util::RecursiveSetLayer(SceneObject* obj, const SceneObject* layerOf) {
    if (layerOf) RecursiveSetLayer(obj, layerOf->Layer());
}

void Util::SetAreaMeshRenderer(SceneObject* go, engine::Vector4 area) {
    SetArea<engine::MeshRenderer>(go, area);
}

void Util::SetAreaParticleSystem(SceneObject* go, engine::Vector4 area) {
    SetArea<engine::ParticleSystem>(go, area);
}

void Util::SetParticleScale(SceneObject* transform, float particleScale, float prevScale, bool shadow_On_Off) {
    ParticleScalerNew::SetParticleScale(transform, particleScale, prevScale, shadow_On_Off);
}

Util::Node Util::LoadPrefab(std::string_view name) {
    return engine::Template::RootOf(engine::Resources::Load(name));
}

Util::Node Util::LoadAsset(engine::Bundle* bundle, std::string_view name) {
    return bundle ? engine::Template::RootOf(bundle->Load(name)) : nullptr;
}

}  // namespace orvane
