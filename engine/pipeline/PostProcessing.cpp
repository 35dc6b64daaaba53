/*
 * Turns the effect values on the volume stack into shader inputs and draws the result from one
 * texture to another. Depth of field is a single blit. Grading first builds a glow in smaller
 * borrowed textures, if bloom is on, and then mixes it in during the final blit. The materials sit
 * in static slots and outlast a call, so each call sets their values and keywords again, for
 * effects that are off as well.
 */
#include "engine/pipeline/PostProcessing.h"

#include "engine/pipeline/BorrowedTexture.h"
#include "engine/pipeline/BuiltInShaders.h"
#include "engine/pipeline/PostEffects.h"
#include "engine/pipeline/Volume.h"

namespace engine {
namespace {

// These go to `Blit` as pass numbers, so their order has to match the passes of "Engine/Bloom".
enum BloomPass { Prefilter, Shrink, Spread };

constexpr int MinBloomLevels = 2;
constexpr int MaxBloomLevels = 4;
// The first level is a quarter of the picture each way: 1920 x 1080 gives 480 x 270, then 240 x
// 135, 120 x 67 and 60 x 33.
constexpr int FirstBloomLevelShift = 2;
constexpr float PerCent = 0.01f;
constexpr float MetresPerMillimetre = 0.001f;
constexpr float FilmHeight = 0.024f;
constexpr float MaxLensBlur = 0.02f;  ///< Of the picture's height.
constexpr int FewTaps = 12;
constexpr int ManyTaps = 28;

int BloomLevels(BloomQuality quality) {
    // Low gives 2 levels, Middle 3 and High 4. The clamp keeps the count within the array in
    // `MakeGlow`, whatever number the quality holds.
    return Clamp(MinBloomLevels + static_cast<int>(quality), MinBloomLevels, MaxBloomLevels);
}

/// The bright parts of the picture, shrunk level by level and then added up again.
BorrowedTexture MakeGlow(CommandBuffer& commands, RenderTexture& source, const Bloom& bloom) {
    static Ref<Material> slot;
    const Ref<Material> material = BuiltInMaterial(slot, "Engine/Bloom");
    material->SetFloat("_Threshold", bloom.threshold.Get());

    const int count = BloomLevels(bloom.quality.Get());
    std::array<BorrowedTexture, MaxBloomLevels> levels;
    for (int level = 0; level < count; ++level) {
        const int shift = FirstBloomLevelShift + level;
        // A small picture would shift down to nothing (3 >> 2 is 0), hence the lower limit of 1.
        levels[level] = BorrowedTexture({.width = std::max(source.Width() >> shift, 1),
                                         .height = std::max(source.Height() >> shift, 1),
                                         .format = source.Format()});
        if (level == 0) {
            commands.Blit(source, levels[0].Get(), material, Prefilter);
        } else {
            commands.Blit(levels[level - 1].Get(), levels[level].Get(), material, Shrink);
        }
    }
    // From the smallest level up, so that each one already contains the smaller ones when it is
    // spread: with 4 levels, 3 into 2, 2 into 1, 1 into 0.
    for (int level = count - 1; level > 0; --level) {
        commands.Blit(levels[level].Get(), levels[level - 1].Get(), material, Spread);
    }
    // An element of an array is not moved by a plain return, so the move is spelled out.
    return std::move(levels[0]);
}

/// The radius of the blur of a far point, as a share of the picture's height.
float LensBlurAtInfinity(const DepthOfField& lens) {
    const float focalLength = lens.focalLength.Get() * MetresPerMillimetre;
    // A focus nearer than the focal length would make this negative, and one equal to it zero: 0.1
    // m with a 300 mm lens gives -0.2. The lower limit keeps the division below finite and
    // positive.
    const float beyondLens = std::max(lens.focusDistance.Get() - focalLength, focalLength);
    // With the defaults, 50 mm at f/5.6 focused at 10 m: 0.05 / 5.6 * 0.05 / 9.95 is about
    // 0.000045 m on the film. Half of that over the film's height is about 0.0009, or one pixel in
    // 1080.
    const float diameter = focalLength / lens.aperture.Get() * focalLength / beyondLens;
    return diameter / 2 / FilmHeight;
}

}  // namespace

bool HasDepthOfField() {
    return VolumeStack::Get<DepthOfField>().HasEffect();
}

void ApplyDepthOfField(CommandBuffer& commands, RenderTexture& source, RenderTexture& destination) {
    static Ref<Material> slot;
    Material& material = *BuiltInMaterial(slot, "Engine/DepthOfField");
    const auto& lens = VolumeStack::Get<DepthOfField>();
    const bool isBokeh = lens.mode.Get() == DepthOfFieldMode::Bokeh;

    material.SetKeyword("BOKEH", isBokeh);
    // The choice applies to the whole condition: bokeh takes the many taps regardless of the
    // sampling setting, which matters to the Gaussian mode alone.
    material.SetInt("_Taps", isBokeh || lens.highQualitySampling.Get() ? ManyTaps : FewTaps);
    material.SetFloat("_MaxRadius", isBokeh ? MaxLensBlur : lens.gaussianMaxRadius.Get() * PerCent);
    material.SetVector("_Range", {lens.gaussianStart.Get(), lens.gaussianEnd.Get(), 0, 0});
    material.SetVector("_Lens", {lens.focusDistance.Get(), LensBlurAtInfinity(lens), 0, 0});
    material.SetVector("_Blades", {lens.bladeCount.Get(), lens.bladeCurvature.Get(),
                                   glm::radians(lens.bladeRotation.Get()), 0});
    commands.Blit(source, destination, material);
}

bool HasGrading() {
    return VolumeStack::Get<Bloom>().HasEffect() || VolumeStack::Get<ColorAdjustments>().HasEffect() ||
           VolumeStack::Get<Tonemapping>().HasEffect();
}

void ApplyGrading(CommandBuffer& commands, RenderTexture& source, RenderTexture& destination) {
    static Ref<Material> slot;
    Material& material = *BuiltInMaterial(slot, "Engine/Grading");

    const auto& bloom = VolumeStack::Get<Bloom>();
    // Held in a local until the function ends, so that the texture is still borrowed when the
    // final blit names it.
    const BorrowedTexture glow = bloom.HasEffect() ? MakeGlow(commands, source, bloom) : BorrowedTexture();
    material.SetKeyword("BLOOM", bloom.HasEffect());
    material.SetTexture("_Glow", glow.Get());
    material.SetColor("_GlowTint", bloom.tint.Get() * bloom.intensity.Get());

    const auto& adjustments = VolumeStack::Get<ColorAdjustments>();
    // Exposure counts in powers of two: 2 multiplies the colours by 4, and -1 halves them.
    material.SetColor("_Filter", adjustments.colorFilter.Get() * std::exp2(adjustments.exposure.Get()));
    // The range of -100 to 100 becomes a factor from 0 to 2, with 1 for no change.
    material.SetFloat("_Contrast", 1 + adjustments.contrast.Get() * PerCent);
    material.SetFloat("_Saturation", 1 + adjustments.saturation.Get() * PerCent);

    const TonemappingMode tonemapping = VolumeStack::Get<Tonemapping>().mode.Get();
    // With `None` both keywords are switched off.
    material.SetKeyword("NEUTRAL", tonemapping == TonemappingMode::Neutral);
    material.SetKeyword("FILMIC", tonemapping == TonemappingMode::Filmic);
    commands.Blit(source, destination, material);
}

}  // namespace engine
