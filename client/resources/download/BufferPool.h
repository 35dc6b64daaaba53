#pragma once

#include <memory>
#include <vector>

namespace lumora {

constexpr int DefaultDownloadBufferBytes = 204800;

/// `bytes` when a download buffer can have that size; otherwise throws.
int CheckedBufferSize(int bytes);

/// A receive buffer on loan from a `BufferPool`. Returning it leaves it empty, so whoever kept it cannot
/// disturb the next download.
struct ByteCacheStruct {
    std::vector<char> byteCache;
};

/// Receive buffers waiting for their next download. The one returned last is lent first.
class BufferPool {
public:
    bool IsEmpty() const { return buffers.empty(); }

    /// Makes a buffer of `newSize` bytes when none is waiting.
    std::shared_ptr<ByteCacheStruct> Pop(int newSize);
    /// Fills the buffer with zeros. None, or one that was returned before, is ignored.
    void Push(const std::shared_ptr<ByteCacheStruct>& loan);
    void Clear() { buffers.clear(); }

private:
    std::vector<std::vector<char>> buffers;
};

}  // namespace lumora
