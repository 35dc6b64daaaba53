/*
 * Hands the parameters of each screen effect to reflection, as pointers to members, and decides
 * when colour adjustments have anything to do.
 */
#include "engine/pipeline/PostEffects.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void Bloom::Describe(TypeBuilder<Bloom>& type) {
    DescribeParameters<&Bloom::threshold, &Bloom::intensity, &Bloom::tint, &Bloom::quality>(type);
}

void Tonemapping::Describe(TypeBuilder<Tonemapping>& type) {
    DescribeParameters<&Tonemapping::mode>(type);
}

void ColorAdjustments::Describe(TypeBuilder<ColorAdjustments>& type) {
    DescribeParameters<&ColorAdjustments::exposure, &ColorAdjustments::contrast,
                       &ColorAdjustments::saturation, &ColorAdjustments::colorFilter>(type);
}

// Compares with the values that leave a picture alone, which are also the defaults. In
// `ApplyGrading` they come out as a filter of white times 2^0 = 1, and as factors of 1 for
// contrast and saturation.
bool ColorAdjustments::HasEffect() const {
    return exposure.Get() != 0 || contrast.Get() != 0 || saturation.Get() != 0 ||
           colorFilter.Get() != Color::White();
}

void DepthOfField::Describe(TypeBuilder<DepthOfField>& type) {
    DescribeParameters<&DepthOfField::mode, &DepthOfField::gaussianStart, &DepthOfField::gaussianEnd,
                       &DepthOfField::gaussianMaxRadius, &DepthOfField::highQualitySampling,
                       &DepthOfField::focusDistance, &DepthOfField::aperture, &DepthOfField::focalLength,
                       &DepthOfField::bladeCount, &DepthOfField::bladeCurvature,
                       &DepthOfField::bladeRotation>(type);
}

}  // namespace engine
