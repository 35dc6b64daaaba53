// The server's bytes, through the splitter and the message buffer. Cutting them must never change the frames.

#include <cstdlib>

#include "client/core/net/ByteBuffer.h"
#include "client/core/net/FrameSplitter.h"

namespace {

using Frames = std::vector<std::pair<int, std::string>>;

// Each piece is `pieceSize` bytes, the last perhaps shorter. The size must not be zero, or the
// loop would never advance.
Frames Split(std::string_view stream, std::size_t pieceSize) {
    Frames frames;
    lumora::FrameSplitter splitter(
        [&](int command, std::string body) { frames.emplace_back(command, std::move(body)); },
        [&](int command) { frames.emplace_back(command, ""); });
    try {
        for (std::size_t at = 0; at < stream.size(); at += pieceSize)
            splitter.SplitPackage(stream.substr(at, pieceSize));
    } catch (const engine::Error&) {
        // An error becomes a last entry of -1, so two ways of cutting agree only if they fail
        // after the same frames.
        frames.emplace_back(-1, "");
    }
    return frames;
}

/// The body itself says what to read next.
void ReadToTheEnd(const std::string& body) {
    lumora::ByteBuffer buffer(body);
    try {
        // Only an error leaves this loop, so running out of bytes has to end in one.
        while (true) {
            switch (buffer.ReadByte() % 4) {
                case 0: buffer.ReadString(); break;
                case 1: buffer.ReadShort(); break;
                case 2: buffer.ReadUInt(); break;
                default: buffer.ReadLong();
            }
        }
    } catch (const engine::Error&) {
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view stream(reinterpret_cast<const char*>(data) + 1, size - 1);
    // `size` is one more than the stream's length, so this call passes the stream whole.
    const Frames frames = Split(stream, size);
    // The first byte picks a piece size from 1 to 256: 0 cuts the stream into single bytes.
    if (frames != Split(stream, data[0] + 1u)) std::abort();
    for (const auto& [command, body] : frames) ReadToTheEnd(body);
    return 0;
}
