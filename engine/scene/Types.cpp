/*
 * Enters the scene types in the reflection registry, each under a name that begins with "Engine.".
 * `RegisterReflectTypes` runs before them. `SceneMode` goes in as an enum, with a name for each of
 * its two values, ahead of `Scenes`.
 */
#include "engine/scene/Types.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/Types.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace engine {

void RegisterSceneTypes() {
    RegisterReflectTypes();
    RegisterType<Asset>("Engine.Asset");
    RegisterType<AsyncOperation>("Engine.AsyncOperation");
    RegisterType<Component>("Engine.Component");
    RegisterType<Transform>("Engine.Transform");
    RegisterType<SceneObject>("Engine.SceneObject");
    RegisterType<Template>("Engine.Template");
    RegisterType<Layers>("Engine.Layers");
    RegisterType<Time>("Engine.Time");
    RegisterEnum<SceneMode>("Engine.SceneMode",
                            {{"Single", SceneMode::Single}, {"Additive", SceneMode::Additive}});
    RegisterType<Scenes>("Engine.Scenes");
}

}  // namespace engine
