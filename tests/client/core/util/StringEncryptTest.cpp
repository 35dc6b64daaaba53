#include "client/core/util/StringEncrypt.h"

#include <gmock/gmock.h>

#include "client/core/settings/GameSetting.h"
#include "engine/base/Error.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/content/TestContent.h"

namespace lumora {
namespace {

using engine::Error;
using testing::ThrowsMessage;

// In the alphabet, "q" is 0, "7" is 1, "m" is 2, and "u" is the last.
TEST(StringEncrypt, ShiftsAlongTheAlphabetAndSpendsAKeyPositionOnEveryUnit) {
    const struct {
        const char *word, *key, *stored;
    } cases[] = {
        {"qqqu", "7m", "7m77"}, {"qqq", "Q7", "q7q"},   {"q/A.q_q", "7m", "7/A.7_7"},
        {"中qq", "7m", "中m7"}, {"😀qq", "7m", "😀7m"},
    };
    for (const auto& [word, key, stored] : cases) {
        EXPECT_EQ(StringEncrypt::Encrypt(word, key), std::string(stored) + ".assetbundle");
        EXPECT_EQ(StringEncrypt::Decode(stored, key), word);
    }

    const std::string alphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (const char letter : alphabet) {
        const std::string key(1, letter);
        EXPECT_EQ(StringEncrypt::Decode(*StringEncrypt::Encrypt(alphabet, key, ""), key), alphabet);
    }
}

TEST(StringEncrypt, EmptyAndUnfitArguments) {
    engine::LogCapture log;
    EXPECT_EQ(StringEncrypt::Encrypt("word", ""), "word");
    EXPECT_EQ(StringEncrypt::Encrypt("word", "", ".x"), "word.x");
    EXPECT_EQ(StringEncrypt::Encrypt("", "k"), std::nullopt);
    EXPECT_THAT(log.Messages(), testing::ElementsAre("加密内容或密钥不能为空！word =   key = k"));
    EXPECT_THAT([] { StringEncrypt::Encrypt("w", "a-b"); },
                ThrowsMessage<Error>("密钥必须是数字或大小写字母！word = w  key = a-b"));
    EXPECT_THAT([] { StringEncrypt::Decode("w", "é"); },
                ThrowsMessage<Error>("密钥必须是数字或大小写字母！"));
    EXPECT_THAT([] { StringEncrypt::Decode("", "k"); }, ThrowsMessage<Error>("加密内容或密钥不能为空！"));
}

TEST(StringEncrypt, TheNameMapIsLoadedOnceItParses) {
    engine::TestScene scene;
    engine::TestContent content;
    content.Write("builtin/broken.json", R"([{"fileName": "a"}])");
    content.Write("builtin/sound.json",
                  R"([{"fileName": "a", "realName": "first"}, {"fileName": "a", "realName": "second"}])");
    GameSetting::isUseRandomWord = true;
    EXPECT_EQ(StringEncrypt::Encrypt("a", ""), "a.assetbundle");
    for (const char* name : {"missing", "broken"}) {
        StringEncrypt::fileNameToRandomWordFile = name;
        EXPECT_THROW(StringEncrypt::Encrypt("a", "k"), Error);
    }

    StringEncrypt::fileNameToRandomWordFile = "sound";
    EXPECT_EQ(StringEncrypt::Encrypt("a", "k"), "first");
    StringEncrypt::fileNameToRandomWordFile = "missing";
    EXPECT_EQ(StringEncrypt::Encrypt("b", "k"), "b.assetbundle");
    GameSetting::isUseRandomWord = false;
}

TEST(StringEncrypt, StoredNamesKeepTheirFoldersOnlyWhenAsked) {
    EXPECT_EQ(StringEncrypt::GetAssetNameByObfucation("ui/chat/a.ab", "x"), "x");
    GameSetting::isOnlyObfuAssetName = true;
    EXPECT_EQ(StringEncrypt::GetAssetNameByObfucation("ui/chat/a.ab", "x"), "ui/chat/x");
    EXPECT_EQ(StringEncrypt::GetAssetNameByObfucation("a.ab", "x"), "x");
    EXPECT_EQ(StringEncrypt::GetAssetNameByObfucation("ui/a.ab", ""), "");
}

TEST(StringEncrypt, Base64GoesThroughTheNamedEncoding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "YeS4rQ=="}, {"gbk", "YdbQ"}, {"utf-16", "YQAtTg=="}};
    for (const auto& [encoding, base64] : cases) {
        EXPECT_EQ(StringEncrypt::Base64Encode("a中", encoding), base64);
        EXPECT_EQ(StringEncrypt::Base64Decode(base64, encoding), "a中");
    }
    EXPECT_EQ(StringEncrypt::Base64Decode(StringEncrypt::Base64Encode("a中z", "ascii"), ""), "a?z");
    EXPECT_EQ(StringEncrypt::Base64Encode("a", "no such"), "a");
    EXPECT_EQ(StringEncrypt::Base64Decode("YQ==", "no such"), "YQ==");
    EXPECT_THROW(StringEncrypt::Base64Decode("Y*==", "no such"), Error);
}

TEST(StringEncrypt, DesUsesTheKeyAsItsVectorToo) {
    // printf 你好 | openssl enc -des-cbc -provider legacy -provider default -K 6b33792d3230323f -iv (the
    // same) -a
    const std::string encrypted = "11F5Nyz+VrM=";
    EXPECT_EQ(StringEncrypt::EncryptStr("你好", "k3y-202?"), encrypted);
    EXPECT_EQ(StringEncrypt::DecryptStr(encrypted, "k3y-202中"), "你好");
    EXPECT_EQ(StringEncrypt::DecryptStr("", "k3y-202?"), std::nullopt);
    EXPECT_THROW(StringEncrypt::EncryptStr("text", "7 chars"), Error);
}

}  // namespace
}  // namespace lumora
