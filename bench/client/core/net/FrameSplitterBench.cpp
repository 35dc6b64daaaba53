#include "bench/support/Bench.h"
#include "client/core/net/FrameSplitter.h"
#include "standins/server/GameServer.h"

namespace lumora {
namespace {

constexpr std::size_t totalSize = 16 << 20;
constexpr std::size_t pieceSize = 16 << 10;

/// The bodies are kept until the end of a run, as the receive queue keeps them until the next frame.
double SecondsToSplit(std::size_t frameSize) {
    const std::string frame =
        standin::ServerFrame(1001, std::string(frameSize - FrameSplitter::HeaderSize, 'x'));
    std::string stream;
    while (stream.size() < totalSize) stream += frame;

    return bench::BestSeconds([&] {
        std::vector<std::string> bodies;
        FrameSplitter splitter([&](int, std::string body) { bodies.push_back(std::move(body)); }, [](int) {});
        for (std::size_t at = 0; at < stream.size(); at += pieceSize) {
            splitter.SplitPackage(std::string_view(stream).substr(at, pieceSize));
        }
        EXPECT_EQ(bodies.size(), totalSize / frameSize);
    });
}

TEST(FrameSplitter, IsLinear) {
    const double small = SecondsToSplit(64 << 10);
    bench::AtMost("one 16 MB frame / 64 KB frames, in 16 KB pieces", SecondsToSplit(totalSize) / small, 3);
}

}  // namespace
}  // namespace lumora
