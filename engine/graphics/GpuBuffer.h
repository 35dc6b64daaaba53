#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/graphics/GlObject.h"
#include "engine/scene/Asset.h"

namespace engine {

enum class GpuBufferKind {
    Structured,
    Append,             ///< Has a counter, which a compute shader raises for each element that it adds.
    IndirectArguments,  ///< Holds the five numbers of an indirect draw.
};

/// An array of equal elements that shaders read and compute shaders write. It starts as zeros. Where nothing
/// can be drawn it ignores writes and reads as zeros.
class GpuBuffer : public Asset {
public:
    static void Describe(TypeBuilder<GpuBuffer>& type);

    /// Throws unless `count` is positive, `stride` is a positive multiple of 4 bytes, and the whole is at
    /// most 1 GiB.
    GpuBuffer(int count, int stride, GpuBufferKind kind = GpuBufferKind::Structured);

    int Count() const { return count; }
    int Stride() const { return stride; }
    GpuBufferKind Kind() const { return kind; }

    /// Overwrites the start of the buffer and keeps the rest. Throws when the bytes do not fit.
    void Write(std::span<const std::byte> bytes);
    /// Waits for the GPU and fills `bytes` from the start of the buffer.
    void Read(std::span<std::byte> bytes);

    /// The counter of an append buffer; these throw for the other kinds. Reading waits for the GPU, copying
    /// does not.
    void SetCounter(unsigned value);
    unsigned ReadCounter();
    void CopyCounterTo(GpuBuffer& destination, int byteOffset);

    /// The GL buffers, made on first need. For the engine's drawing code.
    unsigned ElementsId();
    unsigned CounterId();

private:
    std::size_t ByteSize() const;
    void RequireRoom(std::size_t bytes) const;
    void RequireCounter() const;

    int count;
    int stride;
    GpuBufferKind kind;
    GlObject elements;
    GlObject counter;
};

}  // namespace engine
