#pragma once

#include <string_view>

#include "engine/pipeline/PostEffects.h"
#include "engine/pipeline/Volume.h"

namespace lumora {

/// Lets the scripts set the depth of field of a volume's own profile from a text.
class DepthOfFieldComponent : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DepthOfFieldComponent>& type);

    engine::Ref<engine::Volume> volume;  ///< That of the own object, when none is set.

    /// Takes pairs such as "mode:1,gaussianStart:10", named as the override's parameters, and switches the
    /// override on. A malformed or repeated pair throws before anything is applied; a bad value throws when
    /// it is reached.
    void ActiveDepthOfField(std::string_view text);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool FindVolume();

    engine::Ref<engine::DepthOfField> thisDepthOfField;
};

}  // namespace lumora
