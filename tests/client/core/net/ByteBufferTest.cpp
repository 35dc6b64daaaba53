/*
 * Checks the byte format of the game's messages: big-endian numbers, and texts in UTF-8 behind a
 * two-byte length. A buffer made empty writes and keeps six bytes in front for the header, while
 * one made from bytes reads from their start. Each kind refuses the other's calls by throwing, and
 * a text that is refused leaves the buffer as it was.
 */
#include "client/core/net/ByteBuffer.h"

#include <gtest/gtest.h>

#include "client/core/net/ByteArrayHelper.h"
#include "tests/support/LogCapture.h"

namespace lumora {
namespace {

using engine::Error;

ByteBuffer Reading(std::string_view hex) {
    return ByteBuffer(ByteArrayHelper::StringToByte(hex));
}

TEST(ByteBuffer, WritesAndReadsBigEndianAfterTheHeader) {
    // One byte each for true and -2, then two, four and eight, then the two texts: 23 bytes, which
    // make 29 with the header.
    const std::string body = "01 FE FF FE 00 00 00 01 80 00 00 00 00 00 00 01 00 03 E4 B8 AD 00 00 ";
    ByteBuffer written;
    EXPECT_EQ(written.ToBytes(), "");
    written.WriteBoolean(true);
    written.WriteSByte(-2);
    written.WriteShort(-2);
    written.WriteInt(1);
    written.WriteLong(INT64_MIN + 1);
    written.WriteString("中");
    written.WriteVoiceString({""});
    EXPECT_EQ(ByteArrayHelper::ByteToString(written.ToBytes()), "00 00 00 00 00 00 " + body);
    EXPECT_EQ(written.GetSize(), 29);

    ByteBuffer read = Reading(body);
    EXPECT_TRUE(read.ReadBoolean());
    EXPECT_EQ(read.ReadSByte(), -2);
    EXPECT_EQ(read.ReadUShort(), 65534);
    EXPECT_EQ(read.ReadInt(), 1);
    EXPECT_EQ(read.ReadULong(), 0x8000000000000001u);
    EXPECT_EQ(read.ReadString(), "中");
    EXPECT_EQ(read.ReadVoiceString().value, "");
    EXPECT_THROW(read.ReadByte(), Error);
    read.Reset();
    EXPECT_EQ(read.ReadShort(), 0x01FE);
    EXPECT_EQ(read.GetM_dataStr(), body);
}

TEST(ByteBuffer, ATextOutsideTheFormatIsRefusedAndChangesNothing) {
    ByteBuffer written;
    EXPECT_THROW(written.WriteString(std::string(65536, 'x')), Error);
    EXPECT_EQ(written.GetSize(), 6);
    written.WriteString(std::string(65535, 'x'));

    ByteBuffer tooLong(written.ToBytes().substr(6));
    // The reader draws the line lower than the writer: a length of FF FF can be written but not
    // read.
    EXPECT_THROW(tooLong.ReadString(), Error);
    ByteBuffer cut = Reading("00 05 61 62");
    // The length says 5 and two bytes follow; the position goes back before the length, so
    // ReadShort gets the 5.
    EXPECT_THROW(cut.ReadString(), Error);
    EXPECT_EQ(cut.ReadShort(), 5);
    EXPECT_EQ(Reading("00 02 61 ff").ReadString(), "a�");
}

TEST(ByteBuffer, KeepsToItsMode) {
    ByteBuffer read = Reading("0a ff 00 1");
    read.Close();
    EXPECT_EQ(read.GetM_data(), std::string("\x0A\xFF\0", 3));
    EXPECT_THROW(read.WriteByte(1), Error);
    EXPECT_THROW(read.GetSize(), Error);
    EXPECT_THROW(Reading("0g"), Error);

    ByteBuffer written;
    EXPECT_THROW(written.ReadByte(), Error);
    // With the position behind the header at 6, a step of -7 would end before the start and
    // INT64_MAX would overflow the sum.
    for (const std::int64_t offset : {std::int64_t{-7}, INT64_MIN, INT64_MAX, std::int64_t{INT32_MAX} - 7}) {
        EXPECT_THROW(written.Seek(offset, SeekOrigin::Current), Error) << offset;
    }
    written.Close();
    EXPECT_THROW(written.ToBytes(), Error);
}

TEST(ByteBuffer, ASharingBufferWritesIntoTheOthersBytesAndCannotGrow) {
    ByteBuffer first;
    first.WriteShort(1);
    ByteBuffer second = ByteBuffer::Sharing(first);
    // The sharing buffer starts where the first one stands, so one step back lands on the last
    // byte and 00 01 becomes 00 09.
    second.Seek(-1, SeekOrigin::Current);
    second.WriteByte(9);
    EXPECT_EQ(first.ToBytes().back(), 9);
    second.Seek(0, SeekOrigin::End);
    EXPECT_THROW(second.WriteByte(1), Error);

    engine::LogCapture log;
    first.Close();
    EXPECT_THROW(ByteBuffer::Sharing(first).GetSize(), Error);
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace lumora
