#include "client/core/script/facades/ShaderFind.h"

#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/scene/HeldAssets.h"

namespace lumora {

using namespace engine;

void ShaderFind::SetAssets(Ref<Bundle> bundle) {
    static const Subscription holding = ListingHeldAssets().Subscribe(ListHeld);
    if (!bundle) return;
    _assets = bundle;
    for (const Ref<Object>& asset : bundle->LoadAll(TypeOf<Shader>())) {
        const Ref<Shader> shader = asset.As<Shader>();
        if (!shaders.emplace(shader->Name(), shader).second)
            throw Error("the shader \"{}\" is given twice", shader->Name());
    }
}

Ref<Shader> ShaderFind::Find(const std::string& name) {
    if (Shader::IsBuiltIn(name)) return Shader::Find(name);
    if (const auto shipped = Resources::Load<Shader>(name)) return shipped;
    const auto found = shaders.find(name);
    return found != shaders.end() ? found->second : nullptr;
}

void ShaderFind::ListHeld(std::vector<ObjectId>* held) {
    for (const auto& [name, shader] : shaders) held->push_back(shader.Id());
}

}  // namespace lumora
