/*
 * Raises the alpha of a raw image from 0 to 1 in 0.35 seconds by a tween, going through m_color so
 * that the other channels stay as stored.
 */
#include "client/ui/parts/UIModelRTTool.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float FadeSeconds = 0.35f;

}  // namespace

void UIModelRTTool::Describe(TypeBuilder<UIModelRTTool>& type) {
    type.Field("m_color", &UIModelRTTool::m_color, Stored)
        .Method("PlayAlphaTween", &UIModelRTTool::PlayAlphaTween);
}

void UIModelRTTool::PlayAlphaTween() {
    const Ref<RawImage> picture = Owner().GetComponent<RawImage>();
    if (!picture) return;
    // A fade left from an earlier call would otherwise go on setting the alpha beside the new one.
    Tween::Cancel(Owner());
    Tweens::Between(Owner(), 0.0f, 1.0f, FadeSeconds)
        ->SetOnUpdate([self = Ref(this), picture](const TweenStep& step) {
            // Either may be gone by the time a step runs.
            if (!self || !picture) return;
            self->m_color.a = step.value.x;
            picture->SetColor(self->m_color);
        });
}

}  // namespace lumora
