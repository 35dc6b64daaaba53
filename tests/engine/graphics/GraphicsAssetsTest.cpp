/*
 * Loads materials from content bundles and checks what they bring along and how their errors read.
 * The fixture writes a picture with its settings and a shader with an include into one bundle, and
 * each test adds its own material file. Loading a material by name then pulls in the rest, and a
 * script examines the result through the engine's script interface.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/Types.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"
#include "tests/support/script/TestScript.h"

namespace engine {
namespace {

using testing::HasSubstr;

class GraphicsAssets : public testing::Test {
protected:
    GraphicsAssets() {
        RegisterGraphicsTypes();
        // Neither 7 nor 5 is a multiple of the block size 6, so compression has to deal with
        // partly filled blocks.
        Write("Spark.png", EncodePng(Picture(7, 5, {0, 255, 0, 255})));
        // The settings lie beside the picture under its full name plus .json.
        Write("Spark.png.json", R"({"wrap": "Clamp", "compress": true})");
        Write("Glow.shader", "#shader Custom/Glow\n#include \"lib/Common.glsl\"\n#pass\n");
        // The property comes from the included file, so reading _Power later proves that the
        // include was resolved.
        Write("lib/Common.glsl", "#property _Power 3\n");
    }

    void Write(const std::string& name, std::string_view bytes) {
        content.Write("bundles/fx.ab/" + name, bytes);
    }

    TestScene scene;
    TestContent content;
};

TEST_F(GraphicsAssets, AMaterialBringsItsShaderAndPictureAndKeepsThemInUse) {
    Write("Spark.material.json",
          R"({"shader": "Glow", "queue": 3001, "keywords": ["GREY"], "state": {"cull": "off"},
        "properties": {"_Color": "#ff0000", "_Offset": [1, 2], "_MainTex": "Spark"}})");
    TestScript script;
    // The picture is also called Spark, so the requested type has to decide which asset is meant.
    const auto material = content.Load<Material>("fx.ab", "Spark");
    script.Set("material", material);
    // Shader and picture are referenced through the material alone, so they survive only if the
    // material counts as their user. The frames after this give the unloading its chance to free
    // them.
    Resources::UnloadUnusedAssets();
    scene.StepFrames(2);

    EXPECT_EQ(material->state.cull, CullMode::Off);
    // The material does not set _Power, so 3 is the shader's default. Pixel (6, 4) is the last one
    // of the 7 by 5 picture and must be readable in spite of the compression.
    script.Run(R"(
        assert(material.shader == Engine.Shader.Find("Custom/Glow") and material.queue == 3001)
        assert(material:HasKeyword("GREY") and material:GetFloat("_Power") == 3)
        assert(material.color.r == 1 and material:GetVector("_Offset").y == 2)

        local picture = material.mainTexture
        assert(picture.format == Engine.TextureFormat.Astc6x6 and picture.wrap == Engine.TextureWrap.Clamp)
        assert(picture.width == 7 and picture:GetPixel(6, 4).g == 1)

        Engine.ShaderGlobals.properties:SetFloat("_Wind", 2)
        assert(Engine.ShaderGlobals.properties:GetFloat("_Wind") == 2))");
}

TEST_F(GraphicsAssets, ABadMaterialNamesItsField) {
    // Each material has one wrong field, and the message must give its full path, such as
    // state.cull, so that an author can find it.
    const struct {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"shader": "Missing"})", "shader"},
        {R"({"shader": "Engine/Unlit", "state": {"cull": "sideways"}})", "state.cull"},
        {R"({"shader": "Engine/Unlit", "properties": {"_MainTex": "Missing"}})", "properties._MainTex"},
        {R"({"shader": "Engine/Unlit", "properties": {"_Color": [1, true]}})", "properties._Color"},
    };
    int number = 0;
    for (const auto& [json, field] : cases) {
        // A bundle of its own for each case keeps an earlier load from answering for a later one.
        const std::string bundle = "bad" + std::to_string(++number) + ".ab";
        content.Write("bundles/" + bundle + "/Bad.material.json", json);
        EXPECT_THAT([&] { content.Load<Material>(bundle, "Bad"); },
                    testing::ThrowsMessage<Error>(HasSubstr(field)));
    }
}

}  // namespace
}  // namespace engine
