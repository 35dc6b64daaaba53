#include "client/core/script/facades/ScriptUtils.h"

#include "client/core/util/StringEncrypt.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Clipboard.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using namespace engine;

void ScriptUtils::DescribeTexts(Builder& type) {
    type.StaticMethod("EncryptStr", &EncryptStr)
        .StaticMethod("DecryptStr", &DecryptStr)
        .StaticMethod("Base64Decode", &Base64Decode)
        .StaticMethod("BytesToStr", &BytesToStr)
        .StaticMethod("StrToBytes", &StrToBytes)
        .StaticMethod("SetClipboard", &SetClipboard)
        .StaticMethod("GetClipboard", &GetClipboard)
        .StaticMethod("TestBigNumber", &TestBigNumber);
}

std::optional<std::string> ScriptUtils::EncryptStr(const std::string& text, const std::string& key) {
    return StringEncrypt::EncryptStr(text, key);
}

std::optional<std::string> ScriptUtils::DecryptStr(const std::string& text, const std::string& key) {
    return StringEncrypt::DecryptStr(text, key);
}

std::string ScriptUtils::Base64Decode(const std::string& text, const std::string& encoding) {
    return StringEncrypt::Base64Decode(text, encoding);
}

std::string ScriptUtils::BytesToStr(const std::string& bytes) {
    return ToValidUtf8(bytes);
}

std::string ScriptUtils::StrToBytes(const std::string& text) {
    return ToValidUtf8(text);
}

void ScriptUtils::SetClipboard(const std::string& text) {
    Clipboard::SetText(text);
}

std::string ScriptUtils::GetClipboard() {
    return Clipboard::Text();
}

std::int64_t ScriptUtils::TestBigNumber(const std::string& text) {
    const std::optional<std::int64_t> number = ParseInt64(text);
    if (!number) throw Error("\"{}\" is not a 64-bit integer", text);
    Log::Info("==TestBigNumber:{} str:{}", *number, text);
    return *number;
}

}  // namespace lumora
