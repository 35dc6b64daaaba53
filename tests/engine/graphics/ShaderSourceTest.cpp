/*
 * Checks how shader text is split into passes, how wrong directives are reported and how includes
 * are inlined. Parsing turns the text into passes with their settings and lines, and inlining runs
 * before it. Each line remembers the file and number it came from, so errors can point to the
 * place an author has to edit.
 */
#include "engine/graphics/ShaderSource.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/graphics/Shader.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ShaderSource, PassesInheritWhatComesBeforeThem) {
    // What stands before the first #pass is shared. The second pass starts from these shared
    // settings again and not from those of OutLine, so its culling is off.
    const auto shader = Create<Shader>(R"(
        #shader "Custom/Two"
        #queue transparent
        #property _Color 1 0.5 0 1
        #cull off
        #pass OutLine
        #cull front // over the shared setting
        #pass)");

    EXPECT_EQ(Shader::Find("Custom/Two"), shader);
    EXPECT_EQ(shader->Queue(), RenderQueue::Transparent);
    EXPECT_EQ(shader->Defaults().GetColor("_Color"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(shader->PassState(shader->FindPass("OutLine")).cull, CullMode::Front);
    // A pass without a name is found under the default tag.
    EXPECT_EQ(shader->PassState(shader->FindPass(Shader::DefaultTag)).cull, CullMode::Off);
    // An unknown pass is reported as -1, not as an error.
    EXPECT_EQ(shader->FindPass("ShadowCaster"), -1);
}

TEST(ShaderSource, AWrongDirectiveNamesItsLine) {
    // Among these are a missing value, a value of the wrong kind and a number out of range: a
    // stencil reference has eight bits, so 300 does not fit.
    for (const char* directive :
         {"#blend sometimes", "#queue 9000", "#property _X", "#property _X red", "#stencil equal",
          "#stencil equal 300", "#colorMask rgbx", "#include <nothing>", "BUFFER(vec4);"}) {
        const std::string text = std::string("#shader Custom/Bad\n#pass\n") + directive;
        EXPECT_THAT([&] { ShaderSource::Parse(text); },
                    ThrowsMessage<Error>(HasSubstr("'Custom/Bad', line 3: ")))
            << directive;
    }
}

TEST(ShaderSource, InlinedFilesKeepTheirOwnLineNumbers) {
    // "b.glsl" is named from within lib/a.glsl and must be looked up as lib/b.glsl, relative to
    // the including file.
    const std::map<std::string, std::string> files{{"lib/a.glsl", "#include \"b.glsl\"\nfromA"},
                                                   {"lib/b.glsl", "\n\nfromB"},
                                                   {"loop.glsl", "#include \"loop.glsl\""}};
    // An unknown path throws here, so a wrongly resolved include cannot go unnoticed.
    const auto read = [&](const std::string& path) { return files.at(path); };

    const auto source =
        ShaderSource::Parse(InlineShaderIncludes("#pass\n#include \"lib/a.glsl\"\nown", read));
    std::vector<std::string> places;
    for (const auto& line : source.passes[0].lines) places.push_back(line.text + " at " + line.Place());

    EXPECT_THAT(places, testing::ElementsAre("fromB at line 3 of lib/b.glsl", "fromA at line 2 of lib/a.glsl",
                                             "own at line 3"));
    // A file that includes itself would otherwise be inlined without end.
    EXPECT_THROW(InlineShaderIncludes("#include \"loop.glsl\"", read), Error);
}

}  // namespace
}  // namespace engine
