// A format, a line feed, and bytes from a peer. What unpacks is packed again; either may fail, but only as a
// script error.

#include "engine/script/CModules.h"
#include "engine/script/ScriptState.h"

namespace {

constexpr std::string_view exercise = R"(
    return function(input)
        local format, bytes = input:match("^([^\n]*)\n(.*)$")
        pcall(struct.size, format)
        pcall(function() return struct.pack(format, struct.unpack(format, bytes)) end)
    end
)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::ScriptState state;
    static const engine::ScriptFunction run = [] {
        engine::OpenStructAndLpeg(state);
        return engine::ScriptFunction(state.RunChunk(exercise, "fuzz"));
    }();
    run(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
