/*
 * Makes the chunk streaming types known to reflection and hooks BakeChunks into the scene bake,
 * after registering the animation and utility types.
 */
#include "client/world/streaming/Types.h"

#include "client/core/util/Types.h"
#include "client/world/streaming/ChunkBake.h"
#include "client/world/streaming/SceneAssetsManager.h"
#include "client/world/streaming/SceneDynLoadManager.h"
#include "client/world/streaming/SceneNodeAssets.h"
#include "client/world/streaming/TemplateLightmapData.h"
#include "engine/animation/Types.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

namespace lumora {

void RegisterStreamingTypes() {
    // SceneNode stands for the whole list. Once it is registered a further call does nothing, so
    // neither the types nor BakeChunks are registered twice. A type added below is covered by the
    // same check.
    if (TypeOf<SceneNode>().isRegistered) return;
    RegisterAnimationTypes();
    RegisterUtilTypes();
    RegisterType<SceneNode>("SceneNode");
    RegisterHiddenType<QuadTree<SceneNode>>("QuadTree");
    RegisterHiddenType<SceneNodeData>("SceneNodeData");
    RegisterType<QuadTreeSceneManager>("QuadTreeSceneManager");
    RegisterType<SceneDynLoadManager>("SceneDynLoadManager");
    RegisterType<SceneAssetsManager>("SceneAssetsManager");
    RegisterHiddenType<SceneNodeAssets>("SceneNodeAssets");
    RegisterHiddenType<TemplateLightmapData::RendererInfo>("RendererInfo");
    RegisterHiddenType<TemplateLightmapData>("TemplateLightmapData");
    RegisterSceneBake(BakeChunks);
}

}  // namespace lumora
