/*
 * Turns a script into steps, line by line. ParseInputScript trims and filters the lines, and
 * ReadStep takes the command word and then its operands from a Words cursor, passing them through
 * converters that throw on words they cannot use. Those errors carry no position; the catch in
 * ParseInputScript adds the line number. One bad line makes the whole parse fail, and the steps
 * read before it are dropped.
 */
#include "engine/ui/player/InputScript.h"

#include "engine/base/Error.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view Blanks = " \t";

/// The words of a line, taken from either end.
class Words {
public:
    explicit Words(std::string_view line) : rest(line) {}

    std::string_view TakeFirst() {
        const std::string_view word = rest.substr(0, rest.find_first_of(Blanks));
        rest = Trim(rest.substr(word.size()));
        return word;
    }

    std::string_view TakeLast() {
        // When no blank is left, npos + 1 wraps to 0 and the whole rest is the word.
        const std::string_view word = rest.substr(rest.find_last_of(Blanks) + 1);
        rest = Trim(rest.substr(0, rest.size() - word.size()));
        return word;
    }

    std::string TakeAll(std::string_view what) {
        if (rest.empty()) throw Error("{} is missing", what);
        // The text is copied because the step outlives the line. Emptying the rest also lets
        // RequireEnd pass afterwards.
        return std::string(std::exchange(rest, {}));
    }

    void RequireEnd() const {
        if (!rest.empty()) throw Error("\"{}\" is too much", rest);
    }

private:
    // A view into the line being parsed, so it must not outlive that line.
    std::string_view rest;
};

int Frames(std::string_view word) {
    const std::optional<int> frames = ParseInt(word);
    if (!frames || *frames < 0) throw Error("\"{}\" is no number of frames", word);
    return *frames;
}

float Pixels(std::string_view word) {
    if (const std::optional<float> pixels = ParseFloat(word)) return *pixels;
    throw Error("\"{}\" is no number of pixels", word);
}

Key NamedKey(std::string_view word) {
    if (const std::optional<Key> key = KeyNamed(word)) return *key;
    throw Error("\"{}\" is no key", word);
}

InputStep ReadStep(Words& words) {
    using Kind = InputStep::Kind;
    const std::string_view command = words.TakeFirst();
    if (command == "wait") return {.kind = Kind::Wait, .frames = Frames(words.TakeFirst())};
    if (command == "tap") return {.kind = Kind::Tap, .text = words.TakeAll("the path")};
    if (command == "type") return {.kind = Kind::Type, .text = words.TakeAll("the text")};
    if (command == "shot") return {.kind = Kind::Shot, .text = words.TakeAll("the file")};
    if (command == "quit") return {.kind = Kind::Quit};
    if (command == "key") {
        // The key is taken in a statement of its own because initializers run in member order,
        // where frames comes before key; inside the braces the words would be read the wrong way
        // round.
        const Key key = NamedKey(words.TakeFirst());
        return {.kind = Kind::Key, .frames = Frames(words.TakeFirst()), .key = key};
    }
    if (command == "drag") {
        // The numbers are taken from the end, the vertical one first, since the path may hold
        // spaces. "drag Main Menu/List 0 -200" gives up -200, right 0 and the path "Main
        // Menu/List".
        const float up = Pixels(words.TakeLast());
        const float right = Pixels(words.TakeLast());
        return {.kind = Kind::Drag, .text = words.TakeAll("the path"), .offset = {right, up}};
    }
    throw Error("\"{}\" is no command", command);
}

}  // namespace

std::vector<InputStep> ParseInputScript(std::string_view script) {
    std::vector<InputStep> steps;
    for (int number = 1; const std::string& written : Split(script, '\n')) {
        const std::string_view line = Trim(written);
        try {
            if (!line.empty() && !line.starts_with('#')) {
                Words words(line);
                steps.push_back(ReadStep(words));
                // Catches leftovers of commands with a fixed number of operands: "wait 5 6" leaves
                // "6" and throws.
                words.RequireEnd();
            }
        } catch (const Error& error) {
            throw Error("line {}: {}", number, error.what());
        }
        // Skipped lines are counted too, so the number matches the line in the file.
        ++number;
    }
    return steps;
}

}  // namespace engine
