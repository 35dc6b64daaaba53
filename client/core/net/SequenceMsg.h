#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "client/core/net/ByteBuffer.h"

namespace lumora {

struct MsgObject {
    int cmd = 0;
    std::shared_ptr<ByteBuffer> buffer;  ///< None for a frame without a body.
};

/// The queue of received messages: a chain of blocks that one thread adds to and one other pops from, without
/// locks.
class SequenceMsg {
public:
    /// One more than the blocks that readers have used up; for diagnostics.
    static inline std::atomic<int> Listcount = 1;

    ~SequenceMsg() { Clear(); }

    void Add(MsgObject message);
    std::optional<MsgObject> Pop();

    /// Only while no thread can add.
    void Clear();

private:
    struct LinkMsg {
        static constexpr std::size_t Slots = 100;

        std::array<MsgObject, Slots> msgList;
        std::atomic<std::size_t> count = 0;  ///< Slots written; it publishes them, and `next` with the last.
        std::size_t pos = 0;                 ///< The next slot to read.
        std::unique_ptr<LinkMsg> next;
    };

    std::unique_ptr<LinkMsg> readMsg = std::make_unique<LinkMsg>();
    LinkMsg* writeMsg = readMsg.get();
};

}  // namespace lumora
