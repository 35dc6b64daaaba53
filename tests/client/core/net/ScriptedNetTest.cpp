#include <gtest/gtest.h>

#include "client/core/net/Types.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

TEST(ByteBuffer, ServesTheScriptsWithoutLosingBits) {
    const engine::TestScene scene;
    RegisterGameSocketTypes();
    engine::TestScript().Run(R"(
        local written = ByteBuffer.New()
        written:WriteLong("-9223372036854775807")
        written:WriteULong("18446744073709551615")
        written:WriteVoiceString(VoiceString.New("hi"))
        assert(not pcall(written.WriteString, written, ("x"):rep(65536)))
        assert(written:GetSize() == 26 and ByteBuffer.New(written):GetSize() == 26)

        local read = ByteBuffer.New(written:ToBytes():sub(7))
        assert(tostring(read:ReadLong()) == "-9223372036854775807")
        assert(tostring(read:ReadULong()) == "18446744073709551615")
        assert(read:ReadVoiceString().value == "hi")
        assert(not pcall(read.ReadByte, read))

        assert(ByteArrayHelper.write("abcde", 258) == "\0\0\1\2e")
        assert(ByteArrayHelper.write("abc", 258, 2) == "\1\2c")
        assert(ByteArrayHelper.write("a", true) == "\1")
        assert(ByteArrayHelper.toShort("a\255\254", 1) == -2)

        local client = GameSocketClient.GetInstance()
        client:SetCallBackFunc(function(code) lastCode = code end, function(command, body)
            sum = command + body:ReadByte() + GameSocketClient.NowBuff:ReadByte()
        end)
        client:dispatchMsgByLua(1000, "0a 01")
        client:SendMessage(1001, nil)
        assert(sum == 1011 and lastCode == GameSocketClient.ErrorCode.SendMessageFailed and not client.isConnect)
    )");
}

}  // namespace
}  // namespace lumora
