/*
 * Lets camera animations and scripts change the speed of the game and pulse a zoom blur. The time
 * scale is global, so it is reset when its component goes, while a blur request is parsed and
 * handed on.
 */
#include "client/world/cameras/CameraEvents.h"

#include "client/render/ZoomBlurComponent.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace lumora {

void CameraTimeScaleEvent::Describe(TypeBuilder<CameraTimeScaleEvent>& type) {
    type.Method("SetTimeScale", &CameraTimeScaleEvent::SetTimeScale);
}

void CameraTimeScaleEvent::SetTimeScale(float timeScale) {
    Time::SetScale(timeScale);
    Log::Info("Time.timeScale:{}", Time::Scale());
}

void CameraTimeScaleEvent::OnDestroy() {
    // This sets normal speed, not the scale from before, and does so even if `SetTimeScale` was
    // never called.
    Time::SetScale(1);
}

void CameraZoomBlurEvent::Describe(TypeBuilder<CameraZoomBlurEvent>& type) {
    type.Method("StartZoomNow", &CameraZoomBlurEvent::StartZoomNow);
}

void CameraZoomBlurEvent::StartZoomNow(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    // "0.5,2" asks for 0.5 seconds at power 2. Parts after the second are ignored.
    if (parts.size() < 2) return;
    const std::optional<float> seconds = ParseFloat(parts[0]);
    const std::optional<float> power = ParseFloat(parts[1]);
    if (!seconds || !power) throw Error("A zoom blur needs its seconds and its power, not \"{}\"", text);
    if (const auto zoomBlur = Owner().GetComponent<ZoomBlurComponent>())
        zoomBlur->StartZoom(*seconds, *power);
}

}  // namespace lumora
