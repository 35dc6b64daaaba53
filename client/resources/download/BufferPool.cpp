#include "client/resources/download/BufferPool.h"

#include <algorithm>
#include <utility>

#include "engine/base/Error.h"

namespace lumora {

int CheckedBufferSize(int bytes) {
    constexpr int Largest = 64 << 20;
    if (bytes < 1 || bytes > Largest)
        throw engine::Error("A download buffer has 1 to {} bytes, not {}", Largest, bytes);
    return bytes;
}

std::shared_ptr<ByteCacheStruct> BufferPool::Pop(int newSize) {
    if (buffers.empty()) buffers.emplace_back(CheckedBufferSize(newSize));
    auto loan = std::make_shared<ByteCacheStruct>(std::move(buffers.back()));
    buffers.pop_back();
    return loan;
}

void BufferPool::Push(const std::shared_ptr<ByteCacheStruct>& loan) {
    if (!loan || loan->byteCache.empty()) return;
    std::ranges::fill(loan->byteCache, 0);
    buffers.push_back(std::exchange(loan->byteCache, {}));
}

}  // namespace lumora
