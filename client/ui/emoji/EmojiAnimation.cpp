/*
 * Steps through a list of pictures by adding up the time between updates, and hands the current
 * one to the image found at the start.
 */
#include "client/ui/emoji/EmojiAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Time.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float MillisecondsPerSecond = 1000;

}  // namespace

void EmojiAnimation::Describe(TypeBuilder<EmojiAnimation>& type) {
    type.Field("frameList", &EmojiAnimation::frameList, Stored | Scripted)
        .Field("frameSpeed", &EmojiAnimation::frameSpeed, Stored | Scripted)
        .Field("pauseTime", &EmojiAnimation::pauseTime, Stored | Scripted);
}

void EmojiAnimation::OnStart() {
    image = Owner().GetComponent<Image>();
    // Two pictures a second give 0.5 seconds each. A speed of zero gives an endless wait, so the
    // first picture stays.
    frameTime = frameSpeed != 0 ? 1 / static_cast<float>(frameSpeed) : Infinity;
    if (!frameList.empty()) Show();
}

void EmojiAnimation::OnUpdate() {
    if (frameList.size() < 2) return;
    time += Time::Delta();
    if (time < frameTime + currentPause) return;
    time = 0;
    index = (index + 1) % frameList.size();
    // With the default settings the last picture stays for 0.5 + 1 = 1.5 seconds.
    currentPause = index + 1 == frameList.size() ? static_cast<float>(pauseTime) / MillisecondsPerSecond : 0;
    Show();
}

void EmojiAnimation::Show() const {
    if (image) image->SetSprite(frameList[index]);
}

}  // namespace lumora
