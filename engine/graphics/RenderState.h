#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class BlendFactor {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};
enum class Comparison { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class CullMode { Off, Front, Back };
enum class StencilOperation { Keep, Zero, Replace, Increment, Decrement, Invert };

struct BlendState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    BlendFactor sourceAlpha = BlendFactor::One;
    BlendFactor destinationAlpha = BlendFactor::Zero;

    bool operator==(const BlendState&) const = default;
};

struct StencilState {
    Comparison comparison = Comparison::Always;
    std::uint8_t reference = 0;
    StencilOperation onPass = StencilOperation::Keep;
    std::uint8_t readMask = 255;
    std::uint8_t writeMask = 255;

    bool operator==(const StencilState&) const = default;
};

/// Pushes a surface away from the eye: by its slope, and by the smallest steps of the depth buffer.
struct DepthOffset {
    float slope = 0;
    float units = 0;

    bool operator==(const DepthOffset&) const = default;
};

/// The fixed-function settings of a draw. What is left unset falls through: from the draw to its material, to
/// the shader's pass, and last to opaque drawing (no blending, back faces culled, depth tested and written).
struct RenderState {
    std::optional<BlendState> blend;
    std::optional<CullMode> cull;
    std::optional<Comparison> depthTest;
    std::optional<bool> depthWrite;
    std::optional<DepthOffset> depthOffset;
    std::optional<std::uint8_t> colorMask;  ///< Red 1, green 2, blue 4, alpha 8.
    std::optional<StencilState> stencil;

    /// This state, with the settings that it leaves unset taken from `below`.
    RenderState Over(const RenderState& below) const;

    /// Sets one setting from its words in a shader or material file, such as "cull" and "off". False when
    /// there is no such setting; throws for bad words.
    bool Parse(std::string_view setting, std::string_view words);

    bool operator==(const RenderState&) const = default;
};

}  // namespace engine
