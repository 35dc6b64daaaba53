#include "client/core/net/FrameSplitter.h"

#include <algorithm>
#include <utility>

#include "client/core/util/DebugLog.h"
#include "engine/base/BigEndian.h"

namespace lumora {
namespace {

constexpr std::size_t commandOffset = 4;
constexpr std::size_t growthFactor = 4;

std::string_view TakeUpTo(std::size_t count, std::string_view& bytes) {
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(taken.size());
    return taken;
}

}  // namespace

FrameSplitter::FrameSplitter(std::function<void(int, std::string)> onFrame,
                             std::function<void(int)> onRefused)
    : onFrame(std::move(onFrame)), onRefused(std::move(onRefused)) {}

void FrameSplitter::SplitPackage(std::string_view bytes) {
    while (!bytes.empty()) {
        header += TakeUpTo(HeaderSize - header.size(), bytes);
        if (header.size() < HeaderSize) return;

        AppendToBody(TakeUpTo(BodySize() - cacheBytes.size(), bytes));
        if (cacheBytes.size() < BodySize()) {
            DebugLog::Info("包的长度不够：{}_{}", HeaderSize + cacheBytes.size(), HeaderSize + BodySize());
            return;
        }
        FinishFrame();
    }
}

std::size_t FrameSplitter::BodySize() const {
    return std::max<std::size_t>(engine::FromBigEndian<std::uint32_t>(header), HeaderSize) - HeaderSize;
}

void FrameSplitter::AppendToBody(std::string_view bytes) {
    const std::size_t needed = cacheBytes.size() + bytes.size();
    if (needed > cacheBytes.capacity()) {
        // The steps end exactly on the declared size, so a long body is moved little and wastes no room.
        std::size_t capacity = BodySize();
        while (capacity / growthFactor >= needed) capacity /= growthFactor;
        cacheBytes.reserve(capacity);
    }
    cacheBytes += bytes;
}

void FrameSplitter::FinishFrame() {
    const auto length = engine::FromBigEndian<std::uint32_t>(header);
    const int command = engine::FromBigEndian<std::uint16_t>(header, commandOffset);
    std::string body = std::exchange(cacheBytes, {});
    header.clear();

    if (command < LowestCommand) {
        onRefused(command);
    } else if (length < HeaderSize) {
        throw engine::Error("the frame of command {} declares only {} bytes", command, length);
    } else {
        onFrame(command, std::move(body));
    }
}

}  // namespace lumora
