/*
 * Puts the graphics classes, their enums, the asset kinds and a built-in shader into the engine's
 * registries, and hooks Graphics into the end of the frame. A single call runs it all in sequence:
 * the asset and device types come first, then this folder's enums and classes, and last the asset
 * kinds, the shader and the frame hook. A static flag turns repeated calls into no-ops.
 */
#include "engine/graphics/Types.h"

#include "engine/assets/Types.h"
#include "engine/device/Types.h"
#include "engine/graphics/ComputeShader.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/GraphicsAssets.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ShaderGlobals.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/FrameLoop.h"

namespace engine {
namespace {

// _MainTex_ST scales by xy and then shifts by zw: with (2, 2, 0.5, 0) the coordinate (0.25, 0.5)
// becomes (1, 1). The tint is worked out per vertex and interpolated, so the fragment stage needs
// just one texture read and one product.
constexpr std::string_view UnlitShader = R"(
#shader Engine/Unlit
#property _MainTex white
#property _Color 1 1 1 1
varying vec2 uv;
varying vec4 tint;

#pass
#vertex
uniform vec4 _MainTex_ST, _Color;
void main() {
    uv = a_Uv0 * _MainTex_ST.xy + _MainTex_ST.zw;
    tint = a_Color * _Color;
    gl_Position = ObjectToClip(a_Position);
}

#fragment
uniform sampler2D _MainTex;
void main() { fragColor = texture(_MainTex, uv) * tint; }
)";

void RegisterEnums() {
    RegisterEnum<TextureFormat>("Engine.TextureFormat", {{"Rgba8", TextureFormat::Rgba8},
                                                         {"Alpha8", TextureFormat::Alpha8},
                                                         {"Astc6x6", TextureFormat::Astc6x6},
                                                         {"RgbaHalf", TextureFormat::RgbaHalf},
                                                         {"Depth", TextureFormat::Depth},
                                                         {"ShadowMap", TextureFormat::ShadowMap}});
    RegisterEnum<TextureFilter>("Engine.TextureFilter",
                                {{"Point", TextureFilter::Point}, {"Bilinear", TextureFilter::Bilinear}});
    RegisterEnum<TextureWrap>(
        "Engine.TextureWrap",
        {{"Repeat", TextureWrap::Repeat}, {"Clamp", TextureWrap::Clamp}, {"Mirror", TextureWrap::Mirror}});
}

}  // namespace

void RegisterGraphicsTypes() {
    static bool registered = false;
    // The flag is set before the work starts, so a nested call from one of the registrations below
    // would return at once instead of recursing. It also keeps FinishFrame from being connected
    // twice.
    if (std::exchange(registered, true)) return;
    RegisterAssetsTypes();
    RegisterDeviceTypes();

    RegisterEnums();
    RegisterType<Texture>("Engine.Texture");
    RegisterType<RenderTexture>("Engine.RenderTexture");
    RegisterType<Mesh>("Engine.Mesh");
    RegisterType<GpuBuffer>("Engine.GpuBuffer");
    RegisterType<PropertyBlock>("Engine.PropertyBlock");
    RegisterType<Shader>("Engine.Shader");
    RegisterType<ShaderGlobals>("Engine.ShaderGlobals");
    RegisterType<ComputeShader>("Engine.ComputeShader");
    RegisterType<Material>("Engine.Material");
    RegisterType<Graphics>("Engine.Graphics");

    RegisterGraphicsAssetKinds();
    Shader::AddBuiltIn(UnlitShader);
    FrameLoop::Phase(FramePhase::EndOfFrame).Connect(Graphics::FinishFrame);
}

}  // namespace engine
