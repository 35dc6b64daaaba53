/*
 * Builds a template from a single JSON value, passed on as a span of one; the first object built
 * becomes its root and lends it its name.
 */
#include "engine/scene/Template.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneFile.h"

namespace engine {

void Template::Describe(TypeBuilder<Template>& type) {
    type.Field("root", &Template::root, Scripted | ReadOnly).Method("Instantiate", &Template::Instantiate);
}

Ref<Template> Template::FromJson(const Json& json, const AssetResolver& assets) {
    const auto made = Create<Template>(BuildObjects({&json, 1}, assets).front());
    made->SetName(made->root->Name());
    return made;
}

}  // namespace engine
