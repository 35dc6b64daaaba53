/*
 * Compares the project's MD5, Base64 and DES with the openssl command on the same bytes, then
 * checks that malformed input throws. The plain bytes go through a temporary folder where the
 * command runs, so openssl has to be installed, with its legacy provider for DES.
 */
#include <gtest/gtest.h>

#include "engine/base/Base64.h"
#include "engine/base/Des.h"
#include "engine/base/Error.h"
#include "engine/base/Hashes.h"
#include "engine/base/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(Ciphers, AgreeWithOpenSsl) {
    const std::string key = "k3y-2024";
    const std::string initVector = "initVec!";
    const std::string desCommand =
        fmt::format("openssl enc -des-cbc -provider legacy -provider default -K {} -iv {}", ToHex(key),
                    ToHex(initVector));
    TempFolder folder;
    // Sizes around the 8-byte DES block matter most: a full block still gets a whole block of
    // padding.
    for (const std::size_t size : {0, 1, 7, 8, 9, 64, 70'001}) {
        SCOPED_TRACE(size);
        std::string plain;
        // The factor is odd, so 256 steps pass through every byte value, and at / 256 shifts the
        // pattern from one round to the next.
        for (std::size_t at = 0; at < size; ++at) plain += static_cast<char>(at * 37 + at / 256);
        const auto file = folder.Write("plain", plain);

        const std::string md5 = folder.Run("openssl md5 -r plain").substr(0, 32);
        EXPECT_EQ(Md5Hex(plain), md5);
        EXPECT_EQ(Md5HexOfFile(file), md5);
        EXPECT_EQ(ToBase64(plain), folder.Run("openssl base64 -A -in plain"));
        // Without -A the command breaks its output into lines, so decoding must skip line ends.
        EXPECT_EQ(FromBase64(folder.Run("openssl base64 -in plain")), plain);

        const std::string encrypted = folder.Run(desCommand + " -in plain");
        EXPECT_EQ(DesEncrypt(plain, key, initVector), encrypted);
        EXPECT_EQ(DesDecrypt(encrypted, key, initVector), plain);
    }
}

TEST(Ciphers, RefuseMalformedInput) {
    for (const char* text : {"a", "YQ", "YQ=", "Y*==", "YQ==YQ==", "中"})
        EXPECT_THROW(FromBase64(text), Error) << text;

    const std::string key = "k3y-2024";
    const std::string encrypted = DesEncrypt("12345678", key, key);
    EXPECT_THROW(DesEncrypt("a", "7 bytes", key), Error);
    // With eight bytes of 1, encrypting twice gives back the input, so DES refuses this key.
    EXPECT_THROW(DesEncrypt("a", std::string(8, '\1'), key), Error);
    // Eight bytes of text encrypt to 16. The first 8 alone decrypt to "12345678", whose last byte
    // is no valid padding.
    for (const std::size_t size : {0, 8, 15})
        EXPECT_THROW(DesDecrypt(encrypted.substr(0, size), key, key), Error);
}

}  // namespace
}  // namespace engine
