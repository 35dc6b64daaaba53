/*
 * Checks the struct library that scripts use to pack values into bytes and read them back. The
 * fixture opens the library in a fresh Lua state. One test then runs assertions written in Lua,
 * and the other collects error messages from single calls and compares them in C++.
 */
#include <gmock/gmock.h>

#include "engine/script/CModules.h"
#include "tests/support/script/TestScript.h"

namespace engine {
namespace {

class StructModuleTest : public testing::Test {
protected:
    StructModuleTest() { OpenStructAndLpeg(script.state); }

    TestScript script;
};

// Unpacking also returns the next read position, so table.remove takes that off before the values
// are compared: 8 bytes for ">L" give 9. Alignment shows in size("!bdc3i2"): 1 byte, 7 of padding,
// 8, 3, 1 of padding and 2 make 22. With c0 the number before it is the length and is not
// returned.
TEST_F(StructModuleTest, PacksAndUnpacksEachLetter) {
    script.Run(R"(
        local cases = {
            {">bBhH", {-2, 254, -2, 258}, "\254\254\255\254\1\2"},
            {"<i I3", {-2, 66051}, "\254\255\255\255\3\2\1"},
            {">i3<l", {-8388608, -2^53}, "\128\0\0\0\0\0\0\0\0\224\255"},
            {">L", {2^63}, "\128\0\0\0\0\0\0\0"},
            {">fd", {1.5, -2}, "\63\192\0\0\192\0\0\0\0\0\0\0"},
            {"sxc2", {"ab", "\0z"}, "ab\0\0\0z"},
            {">!4bic1h", {1, 2, "z", 3}, "\1\0\0\0\0\0\0\2z\0\0\3"},
        }
        for _, case in ipairs(cases) do
            local format, values, bytes = unpack(case)
            assert(struct.pack(format, unpack(values)) == bytes, format)
            local results = {struct.unpack(format, bytes)}
            assert(table.remove(results) == #bytes + 1, format)
            assert(table.concat(results, "|") == table.concat(values, "|"), format)
        end

        assert(struct.size("!bdc3i2") == 22)
        assert(struct.pack("Bc0", 3, "abc") == "\3abc")
        local text, after = struct.unpack("Bc0", "..\3abc..", 3)
        assert(text == "abc" and after == 7)
    )");
}

TEST_F(StructModuleTest, WhatLeadsOutOfBoundsIsAnError) {
    // The doubled backslashes leave the escape to Lua. There "\255" read as b is -1, and eight of
    // them read as d are not a number, so neither can serve as a length for c0.
    const std::pair<const char*, const char*> cases[] = {
        {"unpack('i', 'abc')", "too short"},
        {"unpack('s', 'no end')", "too short"},
        {"unpack('!4bi', '1234567')", "too short"},
        {"unpack('c4000000000', '')", "too short"},
        {"unpack('bc0', '\\255abc')", "too short"},
        {"unpack('>dc0', '\\255\\255\\255\\255\\255\\255\\255\\255')", "too short"},
        {"unpack('c0', 'abc', 1)", "needs a number"},
        {"unpack('b', 'abc', 0)", "outside"},
        {"unpack('b', 'abc', 0/0)", "outside"},
        {"unpack(('b'):rep(1e5), ('x'):rep(1e5))", "too many"},
        {"pack('i', 0/0)", "does not fit"},
        {"pack('L', 2^64)", "does not fit"},
        {"pack('c0c0', ('x'):rep(1e5))", "more values"},
        {"pack('c4', 'abc')", "too short"},
        {"pack('s', 'a\\0b')", "zero byte"},
        {"pack('i9', 1)", "1 to 8"},
        {"pack('i0', 1)", "1 to 8"},
        {"pack('!0b', 1)", "power of 2"},
        {"size('c99999999999')", "too large"},
        {"size('s')", "no fixed size"},
        {"size('?')", "not a format letter"},
    };
    for (const auto& [call, complaint] : cases) {
        EXPECT_THAT(script.ErrorOf(std::string("struct.") + call), testing::HasSubstr(complaint)) << call;
    }
}

}  // namespace
}  // namespace engine
