/*
 * Switches a list of spring bones on or off together and gives scripts access to the global switch
 * for all of them.
 */
#include "client/world/effects/SpringBoneSetting.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace lumora {

using namespace engine;

void SpringBoneSetting::Describe(TypeBuilder<SpringBoneSetting>& type) {
    type.StaticField("canUpdate", &canUpdate)
        .Field("bones", &SpringBoneSetting::bones, Stored | Scripted)
        .Method("ShowBone", &SpringBoneSetting::ShowBone)
        .Method("UpdateBoneColliders", &SpringBoneSetting::UpdateBoneColliders);
}

void SpringBoneSetting::ShowBone(bool on) {
    for (const auto& bone : bones) {
        if (!bone) continue;
        // Set along with the enabled state, so that the bones shown here move even while
        // `canUpdate` is false.
        bone->forceUpdate = on;
        bone->SetEnabled(on);
    }
}

}  // namespace lumora
