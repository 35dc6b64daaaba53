#include "client/core/net/SequenceMsg.h"

namespace lumora {

void SequenceMsg::Add(MsgObject message) {
    LinkMsg& block = *writeMsg;
    const std::size_t slot = block.count.load(std::memory_order_relaxed);
    block.msgList[slot] = std::move(message);
    if (slot + 1 == LinkMsg::Slots) {
        block.next = std::make_unique<LinkMsg>();
        writeMsg = block.next.get();
    }
    block.count.store(slot + 1, std::memory_order_release);
}

std::optional<MsgObject> SequenceMsg::Pop() {
    // A block is left only when all its slots are read. Leaving it as soon as it has a successor would lose
    // the messages that were added between the look at `count` and the look at `next`.
    if (readMsg->pos == LinkMsg::Slots) {
        readMsg = std::move(readMsg->next);
        ++Listcount;
    }
    if (readMsg->pos == readMsg->count.load(std::memory_order_acquire)) return std::nullopt;
    return std::move(readMsg->msgList[readMsg->pos++]);
}

void SequenceMsg::Clear() {
    // One block at a time: dropping the head of a long chain would recurse as deep as the chain is long.
    while (readMsg->next) readMsg = std::move(readMsg->next);
    readMsg = std::make_unique<LinkMsg>();
    writeMsg = readMsg.get();
}

}  // namespace lumora
