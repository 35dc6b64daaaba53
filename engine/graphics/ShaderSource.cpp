/*
 * Turns shader text into passes of GLSL lines with their render state, keywords, property defaults
 * and numbered buffers. `Parser` walks the lines once: directives change its state, and other
 * lines go to the current pass with the stage, file and number then in force. What comes before
 * the first `#pass` or `#kernel` gathers in a shared pass, and later passes start as copies of it.
 * Quoted includes have to be put in place by `Inliner` before parsing; includes in angle brackets
 * come from a process-wide table that the parser consults itself.
 */
#include "engine/graphics/ShaderSource.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <map>

#include "engine/base/Error.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Words.h"

namespace engine {
namespace {

constexpr int MaxIncludes = 256;
// Leaves `line.number` room to count on from the largest `#origin` without overflowing.
constexpr int MaxLineNumber = INT_MAX / 2;

using Words = std::span<const std::string_view>;

// A local static exists from the first call on, so includes can be added while other static
// objects are still being initialised. `std::less<>` lets a `string_view` be looked up without
// making a string.
std::map<std::string, std::string_view, std::less<>>& EngineIncludes() {
    static std::map<std::string, std::string_view, std::less<>> includes;
    return includes;
}

// The lines are views into `text`, which must outlive them. Blank lines are kept so that counting
// stays right, but a final newline adds none: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        lines.push_back(text.substr(0, text.find('\n')));
        // The last line may have no newline to remove, hence the minimum.
        text.remove_prefix(std::min(text.size(), lines.back().size() + 1));
    }
    return lines;
}

/// What stands between `open` and `close` when they are the word's ends; otherwise empty.
std::string_view Enclosed(std::string_view word, char open, char close) {
    if (word.size() < 2 || word.front() != open || word.back() != close) return {};
    return word.substr(1, word.size() - 2);
}

// `"Lit"` and `Lit` both give Lit, while a word whose opening quote is never closed gives an empty
// name.
std::string_view Unquoted(std::string_view word) {
    return word.starts_with('"') ? Enclosed(word, '"', '"') : word;
}

std::string_view FirstWord(Words words) {
    if (words.empty()) throw Error("a word is missing");
    return words.front();
}

int ParseQueue(std::string_view word) {
    if (word == "background") return RenderQueue::Background;
    if (word == "opaque") return RenderQueue::Opaque;
    if (word == "alphaTest") return RenderQueue::AlphaTest;
    if (word == "transparent") return RenderQueue::Transparent;
    if (word == "overlay") return RenderQueue::Overlay;
    return WordAsInteger(word, 0, RenderQueue::Last);
}

// Serves for one text only: the state builds up in the members, and `Parse` moves the result out.
class Parser {
public:
    ShaderSource Parse(std::string_view text) {
        source.queue = RenderQueue::Opaque;
        try {
            ReadLines(text);
        } catch (const Error& error) {
            // `line` is not put back when an include throws, so the place is the one inside the
            // include where reading stopped.
            throw Error("Shader '{}', {}: {}", source.name, line.Place(), error.what());
        }
        if (source.passes.empty()) throw Error("Shader '{}' has no #pass and no #kernel", source.name);
        return std::move(source);
    }

private:
    /// An engine include and the text that sees it.
    struct Included {
        std::string name;
        std::size_t passCount;  ///< 0: all passes.
        ShaderStage stage;
    };

    // Settings made before the first pass go to `shared`. Once a pass exists, `shared` no longer
    // changes.
    ShaderSource::Pass& CurrentPass() { return source.passes.empty() ? shared : source.passes.back(); }

    void ReadLines(std::string_view text) {
        for (const std::string_view lineText : SplitLines(text)) {
            // Counted before anything can skip the line or throw, so blank lines and directives
            // count too and errors name the right one.
            ++line.number;
            const std::vector<std::string_view> words = SplitWords(lineText);
            if (words.empty()) continue;
            // A directive that `ReadDirective` turns down falls through and is stored like any
            // other GLSL line.
            if (words[0].starts_with('#') && ReadDirective(words[0].substr(1), Words(words).subspan(1)))
                continue;
            // The macro must be in the first word with its parenthesis attached. Its expansion has
            // no newline, so one source line remains one stored line.
            line.text =
                words[0].find("BUFFER(") != words[0].npos ? DeclareBuffer(lineText) : std::string(lineText);
            CurrentPass().lines.push_back(line);
        }
    }

    /// False for the directives that are GLSL's own.
    bool ReadDirective(std::string_view directive, Words words) {
        if (directive == "shader") {
            source.name = Unquoted(FirstWord(words));
        } else if (directive == "queue") {
            source.queue = ParseQueue(FirstWord(words));
        } else if (directive == "property") {
            ReadProperty(words);
        } else if (directive == "keywords") {
            ReadKeywords(words);
        } else if (directive == "pass" || directive == "kernel") {
            // A copy, so state, keywords and lines added to this pass leave the others alone.
            source.passes.push_back(shared);
            source.passes.back().tag = words.empty() ? Shader::DefaultTag : Unquoted(words[0]);
            // Without this, the new pass would begin in the stage that ended the one before.
            line.stage = ShaderStage::Any;
        } else if (directive == "vertex" || directive == "fragment") {
            line.stage = directive == "vertex" ? ShaderStage::Vertex : ShaderStage::Fragment;
        } else if (directive == "include") {
            Include(FirstWord(words));
        } else if (directive == "origin") {
            // One less, because `ReadLines` counts up before it reads the next line: `#origin 5`
            // stores 4 and the following line becomes 5.
            line.number = WordAsInteger(FirstWord(words), 1, MaxLineNumber) - 1;
            // With no file given, the lines belong to the shader's own text again.
            line.file = words.size() > 1 ? words[1] : "";
        } else {
            // Any other directive is offered to the render state, whose answer decides whether the
            // line is kept as GLSL.
            return CurrentPass().state.Parse(directive, fmt::to_string(fmt::join(words, " ")));
        }
        return true;
    }

    void ReadProperty(Words words) {
        const ShaderName name = FirstWord(words);
        // `FirstWord` has already thrown if there are no words, which `subspan(1)` relies on.
        const Words value = words.subspan(1);
        const std::string_view first = FirstWord(value);
        if (first == "white" || first == "black" || first == "clear") {
            // Only the function is stored, so parsing creates no texture and needs no GL.
            const auto texture = first == "white"   ? Texture::White
                                 : first == "black" ? Texture::Black
                                                    : Texture::Clear;
            source.defaultTextures.emplace_back(name, texture);
            source.defaults.SetTexture(name, {});
            return;
        }
        std::vector<float> numbers;
        for (const std::string_view word : value) {
            const std::optional<float> number = WordAsNumber(word);
            if (!number) throw Error("'{}' is no number, nor white, black or clear", word);
            numbers.push_back(*number);
        }
        source.defaults.SetFloats(name, numbers);
    }

    void ReadKeywords(Words words) {
        std::vector<ShaderName>& keywords = CurrentPass().keywords;
        for (const ShaderName keyword : words) {
            if (std::ranges::find(keywords, keyword) == keywords.end()) keywords.push_back(keyword);
        }
        // Checked after duplicates are dropped, and it includes what was copied from `shared`: 60
        // shared keywords and 4 new ones make 64, one more than allowed.
        if (keywords.size() > ShaderSource::MaxKeywords)
            throw Error("more than {} keywords", ShaderSource::MaxKeywords);
    }

    void Include(std::string_view word) {
        const auto found = EngineIncludes().find(Enclosed(word, '<', '>'));
        if (found == EngineIncludes().end()) throw Error("there is no include {}", word);
        // Text read before the first pass is in every pass, and text read for any stage is seen by
        // both. An include read under `#vertex` is therefore read again under `#fragment`, but not
        // if it already came before `#vertex`.
        const auto isSeenHere = [&](const Included& earlier) {
            return earlier.name == found->first &&
                   (earlier.passCount == 0 || earlier.passCount == source.passes.size()) &&
                   (earlier.stage == ShaderStage::Any || earlier.stage == line.stage);
        };
        if (std::ranges::any_of(included, isSeenHere)) return;
        if (included.size() == MaxIncludes) throw Error("too many includes");
        // Recorded before its lines are read, so an include that names itself is found here and
        // skipped instead of recursing.
        included.push_back({found->first, source.passes.size(), line.stage});

        const std::string outerFile = std::exchange(line.file, word);
        const int outerNumber = std::exchange(line.number, 0);
        ReadLines(found->second);
        line.file = outerFile;
        line.number = outerNumber;
    }

    // Buffers are numbered for the whole shader, so a name has the same binding in all passes.
    // Entries are only appended, which keeps the numbers already written into lines valid.
    std::size_t BindingOf(const ShaderSource::Buffer& buffer) {
        if (std::ranges::find(source.buffers, buffer) == source.buffers.end())
            source.buffers.push_back(buffer);
        return std::ranges::find(source.buffers, buffer) - source.buffers.begin();
    }

    /// GLSL ES fixes binding points in the text, so they are numbered here and not by a macro.
    std::string DeclareBuffer(std::string_view text) {
        // Turning the punctuation into spaces makes `BUFFER(vec4, points);` the three words
        // BUFFER, vec4 and points. They are views into `spaced`.
        std::string spaced(text);
        std::ranges::replace_if(
            spaced,
            [](char letter) { return std::string_view("(,);").find(letter) != std::string_view::npos; }, ' ');
        const std::vector<std::string_view> words = SplitWords(spaced);
        if (words.size() != 3) throw Error("a buffer is declared with its type and its name");
        const std::string_view kind = words[0];
        const std::string_view type = words[1];
        const std::string_view name = words[2];

        std::string declaration =
            fmt::format("layout(std430, binding = {0}) {1} buffer Elements{3} {{ {2} {3}[]; }};",
                        BindingOf({name, false}), kind == "BUFFER" ? "readonly" : "", type, name);
        // The counter takes a binding of its own. `Append` claims a slot atomically and, when the
        // buffer is full, pulls the count back: with room for 4 and a count of 4, slot 4 is
        // refused and the count goes from 5 to 4.
        if (kind == "APPEND_BUFFER") {
            declaration += fmt::format(
                "layout(std430, binding = {0}) buffer Counter{2} {{ uint count{2}; }};"
                "void Append{2}({1} value) {{"
                "  uint room = uint({2}.length()), slot = atomicAdd(count{2}, 1u);"
                "  if (slot < room) {2}[slot] = value; else atomicMin(count{2}, room);"
                "}}",
                BindingOf({name, true}), type, name);
        }
        return declaration;
    }

    ShaderSource source;
    ShaderSource::Pass shared;
    // Both the pattern for the next stored line and the position that errors report.
    ShaderSource::Line line;
    std::vector<Included> included;
};

/// Puts a game's own include files in place. It marks their lines with `#origin LINE [FILE]` for the parser.
struct Inliner {
    void Add(std::string_view text, const std::filesystem::path& file) {
        int number = 0;
        for (const std::string_view line : SplitLines(text)) {
            ++number;
            const std::vector<std::string_view> words = SplitWords(line);
            // Includes in angle brackets do not match and pass through for the parser.
            const bool isInclude = words.size() == 2 && words[0] == "#include" && words[1].starts_with('"');
            if (!isInclude) {
                result.append(line).push_back('\n');
                continue;
            }
            // Counts the quoted includes of the whole text, nested or not, which also ends a
            // cycle.
            if (++includeCount > MaxIncludes) throw Error("{} includes itself", words[1]);
            // From "common/light.glsl", "../noise.glsl" becomes "noise.glsl".
            const std::filesystem::path inner = (file.parent_path() / Unquoted(words[1])).lexically_normal();
            result += fmt::format("#origin 1 {}\n", inner.string());
            Add(read(inner.string()), inner);
            // Resumes after the include line. For the shader's own text `file` is empty, so only
            // the number is written.
            result += fmt::format("#origin {} {}\n", number + 1, file.string());
        }
    }

    const std::function<std::string(const std::string&)>& read;
    std::string result{};
    int includeCount = 0;
};

}  // namespace

std::string ShaderSource::Line::Place() const {
    return file.empty() ? fmt::format("line {}", number) : fmt::format("line {} of {}", number, file);
}

ShaderSource ShaderSource::Parse(std::string_view text) {
    return Parser().Parse(text);
}

// The name is copied but the text is kept as a view, so its characters must outlive every later
// parse.
void ShaderSource::AddInclude(std::string_view name, std::string_view text) {
    EngineIncludes().insert_or_assign(std::string(name), text);
}

std::string_view DeclaredShaderName(std::string_view text) {
    // The first named `#shader` line wins, and nothing else in the text has to be valid.
    for (const std::string_view line : SplitLines(text)) {
        const std::vector<std::string_view> words = SplitWords(line);
        if (words.size() > 1 && words[0] == "#shader") return Unquoted(words[1]);
    }
    return {};
}

std::string InlineShaderIncludes(std::string_view text,
                                 const std::function<std::string(const std::string&)>& read) {
    Inliner inliner{read};
    inliner.Add(text, {});
    return std::move(inliner.result);
}

}  // namespace engine
