/*
 * Picks a detail level each late update from the share of the main camera's view height that the
 * thing fills, then enables that level's renderers and disables the others. Without a main camera
 * the last choice stands.
 */
#include "engine/pipeline/DetailGroup.h"

#include "engine/pipeline/Pipeline.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

void DetailLevel::Describe(TypeBuilder<DetailLevel>& type) {
    type.Field("screenHeight", &DetailLevel::screenHeight, Stored | Scripted)
        .Field("renderers", &DetailLevel::renderers, Stored | Scripted);
}

void DetailGroup::Describe(TypeBuilder<DetailGroup>& type) {
    type.Field("levels", &DetailGroup::levels, Stored | Scripted)
        .Field("size", &DetailGroup::size, Stored | Scripted);
}

void DetailGroup::OnLateUpdate() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(camera->GetTransform().Position(), GetTransform().Position());
    const float halfView = camera->orthographic ? camera->orthographicSize
                                                : distance * std::tan(glm::radians(camera->fieldOfView) / 2);
    // With size 2, distance 10, a 60 degree view and a bias of 1, half the view is 5.77 and the
    // share 2 / 11.55 = 0.17. Levels at 0.5 and 0.1 then give the second.
    const float height = size * Pipeline::DetailBias() / (2 * halfView);
    // If no level fits, the result equals the number of levels, which matches none and so hides
    // them all.
    Show(
        std::ranges::find_if(levels, [=](const DetailLevel& level) { return level.screenHeight <= height; }) -
        levels.begin());
}

void DetailGroup::Show(std::ptrdiff_t shownLevel) {
    // By index, because hiding a renderer raises a notice whose listener may change the levels.
    for (std::ptrdiff_t level = 0; level < std::ssize(levels); ++level) {
        for (std::size_t index = 0; level < std::ssize(levels) && index < levels[level].renderers.size();
             ++index) {
            if (const Ref<Renderer> renderer = levels[level].renderers[index])
                renderer->SetEnabled(level == shownLevel);
        }
    }
}

}  // namespace engine
