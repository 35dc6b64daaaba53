#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/BigEndian.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// A text that the protocol calls a voice text. It travels like any other.
struct VoiceString {
    static void Describe(engine::TypeBuilder<VoiceString>& type);

    std::string value;
};

enum class SeekOrigin { Begin, Current, End };

/// The body of a game-server message: big-endian integers, and texts as a 16-bit count and UTF-8 bytes.
///
/// A buffer is either written or read, as its constructor decides. Using it the other way, writing after
/// `Close` and reading past the end are Errors that leave it as it was.
class ByteBuffer {
public:
    static void Describe(engine::TypeBuilder<ByteBuffer>& type);

    /// Bytes kept free at the front of a written buffer for the frame's length and command.
    static constexpr int HeaderSize = 6;

    /// For writing.
    ByteBuffer();

    /// For reading; 16 zero bytes when none are given.
    explicit ByteBuffer(std::optional<std::string> bytes);

    /// For writing over the bytes of `other`, from where that one stands. It cannot grow. When `other` is not
    /// open for writing, that is logged and the result is closed.
    static ByteBuffer Sharing(const ByteBuffer& other);

    void WriteBoolean(bool value) { Write(value); }
    void WriteByte(std::uint8_t value) { Write(value); }
    void WriteSByte(std::int8_t value) { Write(value); }
    void WriteShort(std::int16_t value) { Write(value); }
    void WriteUShort(std::uint16_t value) { Write(value); }
    void WriteInt(std::int32_t value) { Write(value); }
    void WriteUInt(std::uint32_t value) { Write(value); }
    void WriteLong(std::int64_t value) { Write(value); }
    void WriteULong(std::uint64_t value) { Write(value); }

    /// Refuses a text of more than 65535 bytes.
    void WriteString(std::string_view text);
    void WriteVoiceString(const VoiceString& text) { WriteString(text.value); }

    /// The write position, which counts the header.
    int GetSize() const;
    void Seek(std::int64_t offset, SeekOrigin origin);

    /// The underlying array, which may be longer than what was written; `ToBytes` is exact.
    std::string GetBuffer() const;
    std::string ToBytes() const;

    /// Ends writing. It means nothing to a buffer that is read.
    void Close() { stream.reset(); }

    bool ReadBoolean() { return Read<bool>(); }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int8_t ReadSByte() { return Read<std::int8_t>(); }
    std::int16_t ReadShort() { return Read<std::int16_t>(); }
    std::uint16_t ReadUShort() { return Read<std::uint16_t>(); }
    std::int32_t ReadInt() { return Read<std::int32_t>(); }
    std::uint32_t ReadUInt() { return Read<std::uint32_t>(); }
    std::int64_t ReadLong() { return Read<std::int64_t>(); }
    std::uint64_t ReadULong() { return Read<std::uint64_t>(); }

    /// Refuses a count above 32767.
    std::string ReadString();
    VoiceString ReadVoiceString() { return {ReadString()}; }

    /// Reads from the start again.
    void Reset() { index = 0; }

    /// The bytes being read, and the same as hexadecimal text.
    const std::string& GetM_data() const { return m_data; }
    std::string GetM_dataStr() const;

private:
    struct Stream {
        std::shared_ptr<std::string> bytes;
        std::size_t length = 0;
        std::size_t position = HeaderSize;
        bool canGrow = true;
    };

    template <class T>
    void Write(T value) {
        Append(engine::ToBigEndian(value));
    }

    template <class T>
    T Read() {
        const T value = engine::FromBigEndian<T>(Readable(), index);
        index += sizeof(T);
        return value;
    }

    void Append(std::string_view bytes);
    void RequireStream() const;
    std::string_view Readable() const;

    bool isForReading = false;
    std::optional<Stream> stream;
    std::string m_data;
    std::size_t index = 0;
};

}  // namespace lumora
