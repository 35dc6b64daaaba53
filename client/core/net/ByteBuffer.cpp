#include "client/core/net/ByteBuffer.h"

#include <algorithm>
#include <utility>

#include "client/core/net/ByteArrayHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {
namespace {

using engine::Error;

constexpr std::size_t defaultDataSize = 16;
constexpr std::size_t firstCapacity = 256;
/// A frame declares its length as a signed 32-bit number.
constexpr std::size_t largestFrame = INT32_MAX;
/// The next write fills the gap that a seek leaves, so one stray offset must not be able to claim gigabytes.
constexpr std::int64_t largestGap = 1 << 20;

}  // namespace

void VoiceString::Describe(engine::TypeBuilder<VoiceString>& type) {
    type.Constructor<std::string>().Field("value", &VoiceString::value, engine::Scripted);
}

void ByteBuffer::Describe(engine::TypeBuilder<ByteBuffer>& type) {
    type.Constructor<>()
        .Constructor<std::optional<std::string>>()
        .StaticMethod("New", &Sharing)
        .Method("WriteBoolean", &ByteBuffer::WriteBoolean)
        .Method("WriteByte", &ByteBuffer::WriteByte)
        .Method("WriteSByte", &ByteBuffer::WriteSByte)
        .Method("WriteShort", &ByteBuffer::WriteShort)
        .Method("WriteUShort", &ByteBuffer::WriteUShort)
        .Method("WriteInt", &ByteBuffer::WriteInt)
        .Method("WriteUInt", &ByteBuffer::WriteUInt)
        .Method("WriteLong", &ByteBuffer::WriteLong)
        .Method("WriteULong", &ByteBuffer::WriteULong)
        .Method("WriteString", &ByteBuffer::WriteString)
        .Method("WriteVoiceString", &ByteBuffer::WriteVoiceString)
        .Method("GetSize", &ByteBuffer::GetSize)
        .Method("Seek", &ByteBuffer::Seek)
        .Method("GetBuffer", &ByteBuffer::GetBuffer)
        .Method("ToBytes", &ByteBuffer::ToBytes)
        .Method("Close", &ByteBuffer::Close)
        .Method("ReadBoolean", &ByteBuffer::ReadBoolean)
        .Method("ReadByte", &ByteBuffer::ReadByte)
        .Method("ReadSByte", &ByteBuffer::ReadSByte)
        .Method("ReadShort", &ByteBuffer::ReadShort)
        .Method("ReadUShort", &ByteBuffer::ReadUShort)
        .Method("ReadInt", &ByteBuffer::ReadInt)
        .Method("ReadUInt", &ByteBuffer::ReadUInt)
        .Method("ReadLong", &ByteBuffer::ReadLong)
        .Method("ReadULong", &ByteBuffer::ReadULong)
        .Method("ReadString", &ByteBuffer::ReadString)
        .Method("ReadVoiceString", &ByteBuffer::ReadVoiceString)
        .Method("Reset", &ByteBuffer::Reset)
        .Method("GetM_data", &ByteBuffer::GetM_data)
        .Method("GetM_dataStr", &ByteBuffer::GetM_dataStr);
}

ByteBuffer::ByteBuffer() : stream(Stream{std::make_shared<std::string>()}), m_data(defaultDataSize, '\0') {}

ByteBuffer::ByteBuffer(std::optional<std::string> bytes)
    : isForReading(true), m_data(bytes ? std::move(*bytes) : std::string(defaultDataSize, '\0')) {}

ByteBuffer ByteBuffer::Sharing(const ByteBuffer& other) {
    ByteBuffer buffer;
    buffer.stream = other.stream;
    if (buffer.stream) {
        buffer.stream->length = buffer.stream->bytes->size();
        buffer.stream->canGrow = false;
    } else {
        engine::Log::Error("a ByteBuffer can only share the bytes of one that is open for writing");
    }
    return buffer;
}

void ByteBuffer::WriteString(std::string_view text) {
    if (!std::in_range<std::uint16_t>(text.size()))
        throw Error("a text of {} bytes is too long to send", text.size());
    Append(engine::ToBigEndian(static_cast<std::uint16_t>(text.size())).append(text));
}

int ByteBuffer::GetSize() const {
    RequireStream();
    return static_cast<int>(stream->position);
}

void ByteBuffer::Seek(std::int64_t offset, SeekOrigin origin) {
    RequireStream();
    const auto length = static_cast<std::int64_t>(stream->length);
    std::int64_t start = 0;
    switch (origin) {
        case SeekOrigin::Begin: break;
        case SeekOrigin::Current: start = GetSize(); break;
        case SeekOrigin::End: start = length; break;
        default: throw Error("{} is not a seek origin", static_cast<int>(origin));
    }
    const std::int64_t last = std::min<std::int64_t>(length + largestGap, largestFrame);
    if (offset < -start || offset > last - start)
        throw Error("the offset {} leads outside the buffer", offset);
    stream->position = static_cast<std::size_t>(start + offset);
}

std::string ByteBuffer::GetBuffer() const {
    RequireStream();
    return *stream->bytes;
}

std::string ByteBuffer::ToBytes() const {
    RequireStream();
    return stream->bytes->substr(0, stream->length);
}

std::string ByteBuffer::ReadString() {
    const auto count = engine::FromBigEndian<std::int16_t>(Readable(), index);
    if (count < 0) throw Error("a text of {} bytes is too long to read", static_cast<std::uint16_t>(count));
    const std::string_view bytes =
        engine::BytesAt(m_data, index + sizeof count, static_cast<std::size_t>(count));
    index += sizeof count + bytes.size();
    return engine::ToValidUtf8(bytes);
}

std::string ByteBuffer::GetM_dataStr() const {
    return ByteArrayHelper::ByteToString(m_data);
}

void ByteBuffer::Append(std::string_view bytes) {
    RequireStream();
    std::string& array = *stream->bytes;
    const std::size_t end = stream->position + bytes.size();
    if (end > (stream->canGrow ? largestFrame : stream->length)) throw Error("the buffer is full");
    if (end > array.size()) array.resize(std::max({end, 2 * array.size(), firstCapacity}));
    array.replace(stream->position, bytes.size(), bytes);
    stream->position = end;
    stream->length = std::max(stream->length, end);
}

void ByteBuffer::RequireStream() const {
    if (!stream) throw Error(isForReading ? "the buffer was made for reading" : "the buffer is closed");
}

std::string_view ByteBuffer::Readable() const {
    if (!isForReading) throw Error("the buffer was made for writing");
    return m_data;
}

}  // namespace lumora
