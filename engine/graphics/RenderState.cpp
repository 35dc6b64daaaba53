/*
 * Reads fixed-function settings from the words of a shader or material file and lays one set of
 * settings over another. `Parse` splits the text and hands the words to the parser for the named
 * setting. Keywords end in `Choose`, which turns a word's place in a list into an enum value, so
 * each list must keep the order of its enum. Bad words throw before the assignment, which leaves
 * the setting as it was.
 */
#include "engine/graphics/RenderState.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <span>

#include "engine/base/Error.h"
#include "engine/graphics/Words.h"

namespace engine {
namespace {

using Words = std::span<const std::string_view>;

/// `names` are in the order of the values that they stand for.
template <class Value>
Value Choose(std::string_view word, std::initializer_list<std::string_view> names) {
    // The match is exact, including case. "lessEqual" is at place 3 and so becomes
    // `Comparison::LessEqual`; for a `bool`, place 0 is false and 1 is true.
    const auto found = std::ranges::find(names, word);
    if (found == names.end()) throw Error("'{}' is none of {}", word, fmt::to_string(fmt::join(names, ", ")));
    return static_cast<Value>(found - names.begin());
}

std::string_view OnlyWord(Words words) {
    if (words.size() != 1) throw Error("expected one word, found {}", words.size());
    return words[0];
}

Comparison ParseComparison(std::string_view word) {
    return Choose<Comparison>(
        word, {"never", "less", "equal", "lessEqual", "greater", "notEqual", "greaterEqual", "always"});
}

BlendFactor ParseFactor(std::string_view word) {
    return Choose<BlendFactor>(
        word, {"zero", "one", "srcColor", "oneMinusSrcColor", "srcAlpha", "oneMinusSrcAlpha", "dstColor",
               "oneMinusDstColor", "dstAlpha", "oneMinusDstAlpha"});
}

// Takes two factors for colour and alpha alike, four with the alpha pair last, or the name of one
// preset.
BlendState ParseBlend(Words words) {
    using enum BlendFactor;
    if (words.size() == 2 || words.size() == 4) {
        // With two words, these are the same two again.
        const Words alpha = words.last(2);
        return {ParseFactor(words[0]), ParseFactor(words[1]), ParseFactor(alpha[0]), ParseFactor(alpha[1])};
    }
    // In the order of the names below. "additive" and "multiply" use zero and one for alpha, which
    // keeps the target's alpha.
    constexpr BlendState Presets[] = {
        {},
        {SrcAlpha, OneMinusSrcAlpha, One, OneMinusSrcAlpha},
        {One, OneMinusSrcAlpha, One, OneMinusSrcAlpha},
        {SrcAlpha, One, Zero, One},
        {DstColor, Zero, Zero, One},
    };
    return Presets[Choose<int>(OnlyWord(words), {"off", "alpha", "premultiplied", "additive", "multiply"})];
}

DepthOffset ParseDepthOffset(Words words) {
    if (words.size() != 2 || !WordAsNumber(words[0]) || !WordAsNumber(words[1]))
        throw Error("expected two numbers");
    return {*WordAsNumber(words[0]), *WordAsNumber(words[1])};
}

std::uint8_t ParseColorMask(std::string_view word) {
    std::uint8_t mask = 0;
    // Checked first, since its letters are not channels.
    if (word == "none") return mask;
    // "rga" gives 1 + 2 + 8 = 11; a repeated letter changes nothing. The loop variable is a
    // reference so that the one-letter view points into `word`.
    for (const char& channel : word) mask |= 1 << Choose<int>({&channel, 1}, {"r", "g", "b", "a"});
    return mask;
}

StencilState ParseStencil(Words words) {
    if (words.size() < 2 || words.size() > 5)
        throw Error("expected a comparison, a reference and up to three more words");
    const auto byte = [&](int index) {
        return static_cast<std::uint8_t>(WordAsInteger(words[index], 0, 255));
    };
    // Words left out keep the defaults of `StencilState`: "equal 1 replace 15" reads through mask
    // 15 and writes through 255.
    StencilState stencil{ParseComparison(words[0]), byte(1)};
    if (words.size() > 2) {
        stencil.onPass = Choose<StencilOperation>(
            words[2], {"keep", "zero", "replace", "increment", "decrement", "invert"});
    }
    if (words.size() > 3) stencil.readMask = byte(3);
    if (words.size() > 4) stencil.writeMask = byte(4);
    return stencil;
}

}  // namespace

RenderState RenderState::Over(const RenderState& below) const {
    // Tests whether the setting is present, not its value, so a `depthWrite` of false still wins
    // over one below. A setting is taken whole: blend factors from two states do not mix.
    const auto pick = [&](auto setting) { return this->*setting ? this->*setting : below.*setting; };
    // Must follow the order in which `RenderState` declares its members.
    return {pick(&RenderState::blend),      pick(&RenderState::cull),        pick(&RenderState::depthTest),
            pick(&RenderState::depthWrite), pick(&RenderState::depthOffset), pick(&RenderState::colorMask),
            pick(&RenderState::stencil)};
}

bool RenderState::Parse(std::string_view setting, std::string_view text) {
    const std::vector<std::string_view> words = SplitWords(text);
    if (setting == "blend") {
        blend = ParseBlend(words);
    } else if (setting == "cull") {
        cull = Choose<CullMode>(OnlyWord(words), {"off", "front", "back"});
    } else if (setting == "depthTest") {
        depthTest = ParseComparison(OnlyWord(words));
    } else if (setting == "depthWrite") {
        depthWrite = Choose<bool>(OnlyWord(words), {"off", "on"});
    } else if (setting == "depthOffset") {
        depthOffset = ParseDepthOffset(words);
    } else if (setting == "colorMask") {
        colorMask = ParseColorMask(OnlyWord(words));
    } else if (setting == "stencil") {
        stencil = ParseStencil(words);
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
