/*
 * Keeps an array of elements, and for append buffers a counter of four bytes, in separate GL
 * buffers that are made when their ids are first asked for. The public methods check kind and size
 * before they ask whether anything can be drawn, so a wrong call throws in the no-draw mode too.
 * All transfers use the copy binding points and leave the array and element bindings of a mesh
 * alone.
 */
#include "engine/graphics/GpuBuffer.h"

#include <GLES3/gl31.h>

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/graphics/Graphics.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
namespace {

constexpr std::size_t MaxBytes = std::size_t{1} << 30;
constexpr int WordBytes = sizeof(GLuint);

GLuint RequireBuffer(GlObject& buffer, std::size_t bytes) {
    if (!buffer) {
        buffer = GlObject(GlObject::Kind::Buffer);
        // GL leaves a buffer made without data undefined, so the zeros are really sent. For a
        // moment this takes as much main memory as the buffer is large.
        const std::vector<std::byte> zeros(bytes);
        glBindBuffer(GL_COPY_WRITE_BUFFER, buffer.Id());
        glBufferData(GL_COPY_WRITE_BUFFER, std::ssize(zeros), zeros.data(), GL_DYNAMIC_DRAW);
    }
    return buffer.Id();
}

void WriteBuffer(GLuint buffer, std::span<const std::byte> bytes) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
    glBufferSubData(GL_COPY_WRITE_BUFFER, 0, std::ssize(bytes), bytes.data());
}

void ReadBuffer(GLuint buffer, std::span<std::byte> bytes) {
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    // Mapping without the unsynchronized flag waits until the GPU has finished writing the buffer.
    // GL refuses to map zero bytes, so `bytes` must not be empty.
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, 0, std::ssize(bytes), GL_MAP_READ_BIT);
    if (mapped == nullptr) throw Error("A GPU buffer cannot be read back");
    std::copy_n(static_cast<const std::byte*>(mapped), bytes.size(), bytes.begin());
    glUnmapBuffer(GL_COPY_READ_BUFFER);
}

}  // namespace

void GpuBuffer::Describe(TypeBuilder<GpuBuffer>& type) {
    type.Property("count", &GpuBuffer::Count)
        .Property("stride", &GpuBuffer::Stride)
        .Method("ReadCounter", &GpuBuffer::ReadCounter);
}

GpuBuffer::GpuBuffer(int count, int stride, GpuBufferKind kind) : count(count), stride(stride), kind(kind) {
    // The signs are tested before ByteSize, where a negative number would turn into a huge one. A
    // stride of 6 fails, while 1000 elements of 8 bytes give 8000 bytes.
    if (count < 1 || stride < 1 || stride % WordBytes != 0 || ByteSize() > MaxBytes) {
        throw Error("There is no GPU buffer of {} elements of {} bytes", count, stride);
    }
}

std::size_t GpuBuffer::ByteSize() const {
    // The cast makes the product a std::size_t. As an int, 100000 elements of 32000 bytes would
    // overflow.
    return static_cast<std::size_t>(count) * stride;
}

void GpuBuffer::RequireRoom(std::size_t bytes) const {
    if (bytes > ByteSize()) throw Error("{} bytes do not fit a GPU buffer of {}", bytes, ByteSize());
}

void GpuBuffer::RequireCounter() const {
    if (kind != GpuBufferKind::Append) throw Error("Only an append buffer has a counter");
}

unsigned GpuBuffer::ElementsId() {
    return RequireBuffer(elements, ByteSize());
}

unsigned GpuBuffer::CounterId() {
    RequireCounter();
    return RequireBuffer(counter, WordBytes);
}

void GpuBuffer::Write(std::span<const std::byte> bytes) {
    RequireRoom(bytes.size());
    if (Graphics::CanDraw()) WriteBuffer(ElementsId(), bytes);
}

void GpuBuffer::Read(std::span<std::byte> bytes) {
    RequireRoom(bytes.size());
    // These zeros are the whole answer when nothing can be drawn.
    std::ranges::fill(bytes, std::byte{0});
    if (Graphics::CanDraw() && !bytes.empty()) ReadBuffer(ElementsId(), bytes);
}

void GpuBuffer::SetCounter(unsigned value) {
    RequireCounter();
    if (Graphics::CanDraw()) WriteBuffer(CounterId(), std::as_bytes(std::span(&value, 1)));
}

unsigned GpuBuffer::ReadCounter() {
    RequireCounter();
    unsigned value = 0;
    if (Graphics::CanDraw()) ReadBuffer(CounterId(), std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

void GpuBuffer::CopyCounterTo(GpuBuffer& destination, int byteOffset) {
    RequireCounter();
    // This has to come before the cast: -4 would become a huge number, and adding the 4 bytes of
    // the counter would wrap it round to 0, which fits every buffer.
    if (byteOffset < 0) throw Error("A counter cannot be copied to the offset {}", byteOffset);
    destination.RequireRoom(static_cast<std::size_t>(byteOffset) + WordBytes);
    if (!Graphics::CanDraw()) return;
    // CounterId may have to make its buffer, which binds it to the copy write point. The
    // destination is therefore bound after it.
    glBindBuffer(GL_COPY_READ_BUFFER, CounterId());
    glBindBuffer(GL_COPY_WRITE_BUFFER, destination.ElementsId());
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, byteOffset, WordBytes);
}

}  // namespace engine
