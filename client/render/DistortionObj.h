#pragma once

#include <vector>

#include "engine/pipeline/Camera.h"

namespace lumora {

/// Marks an object whose effect distorts the air behind it.
class DistortionObj : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DistortionObj>& type);

    /// Only markers on this layer set the distortion off.
    static constexpr int DistortionLayer = 26;

    static inline std::vector<engine::Ref<DistortionObj>> distortionObjs;  ///< In the order of enabling.
    /// While this is off, the list keeps what it holds.
    static inline bool isEnabledDistortion = true;

    static bool AnyOnDistortionLayer();
    /// Whether the distortion and its mask are drawn for a camera at all.
    static bool ShowsIn(const engine::Camera& camera);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lumora
