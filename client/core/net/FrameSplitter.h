#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumora {

/// Cuts the game server's byte stream into frames, wherever the reads happen to end (docs/game-server.md).
/// Time and memory follow the bytes that have arrived, whatever length a frame declares.
class FrameSplitter {
public:
    static constexpr std::size_t HeaderSize = 7;
    static constexpr int LowestCommand = 1000;

    /// `onRefused` gets the command of a frame that was skipped for a command below `LowestCommand`.
    FrameSplitter(std::function<void(int command, std::string body)> onFrame,
                  std::function<void(int command)> onRefused);

    /// Takes the next bytes and reports each frame that they complete. Throws at a frame that declares less
    /// than its own header, after which the stream makes no more sense.
    void SplitPackage(std::string_view bytes);

private:
    std::size_t BodySize() const;
    void AppendToBody(std::string_view bytes);
    void FinishFrame();

    std::function<void(int, std::string)> onFrame;
    std::function<void(int)> onRefused;
    std::string header;
    std::string cacheBytes;  ///< The body so far, once the header is whole.
};

}  // namespace lumora
