#pragma once

#include <string_view>

#include "engine/scene/Component.h"

// Receivers for the events of camera animations. The scripts call them too.

namespace lumora {

/// Sets the time scale of the whole game, until this component is destroyed.
class CameraTimeScaleEvent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraTimeScaleEvent>& type);

    void SetTimeScale(float timeScale);

protected:
    void OnDestroy() override;
};

/// Starts a pulse of the `ZoomBlurComponent` beside it.
class CameraZoomBlurEvent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<CameraZoomBlurEvent>& type);

    /// Takes "seconds,power". A text without a comma does nothing; one with anything but numbers throws.
    void StartZoomNow(std::string_view text);
};

}  // namespace lumora
