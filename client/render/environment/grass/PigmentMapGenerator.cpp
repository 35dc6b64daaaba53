/*
 * Registers the settings of a terrain colour bake with the reflection system and has no behaviour
 * of its own.
 */
#include "client/render/environment/grass/PigmentMapGenerator.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void PigmentMapGenerator::Describe(TypeBuilder<PigmentMapGenerator>& type) {
    using Self = PigmentMapGenerator;
    // No field here carries Scripted, whereas TerrainMapGenerator gives both flags to its
    // terrainObjects, renderCam, pigmentMap, targetSize and targetCenterPosition.
    type.Field("terrainObjects", &Self::terrainObjects, Stored)
        .Field("pigmentmapSize", &Self::pigmentmapSize, Stored)
        .Field("targetSize", &Self::targetSize, Stored)
        .Field("targetCenterPosition", &Self::targetCenterPosition, Stored)
        .Field("terrainScaleOffset", &Self::terrainScaleOffset, Stored)
        .Field("renderCam", &Self::renderCam, Stored)
        .Field("pigmentMap", &Self::pigmentMap, Stored)
        .Field("depthMap", &Self::depthMap, Stored)
        .Field("savePath", &Self::savePath, Stored)
        .Field("lights", &Self::lights, Stored)
        .Field("ambientColor", &Self::ambientColor, Stored)
        .Field("fog", &Self::fog, Stored);
}

}  // namespace lumora
