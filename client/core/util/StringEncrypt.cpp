#include "client/core/util/StringEncrypt.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "client/core/settings/GameSetting.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Base64.h"
#include "engine/base/Des.h"
#include "engine/base/Encodings.h"
#include "engine/base/Error.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {
namespace {

using engine::Error;
using engine::Log;

/// Packages that are already built depend on this order.
constexpr std::string_view keyWords = "q7m2xk9bw4hfz0tr6dn1yjc8vpa5slg3eoiu";
constexpr int keyWordLength = keyWords.size();
constexpr int notInAlphabet = -1;
constexpr auto keyPoints = [] {
    std::array<int, 128> points{};
    points.fill(notInAlphabet);
    for (int position = 0; position < keyWordLength; ++position) points[keyWords[position]] = position;
    return points;
}();

const std::string bundleExtension = ".assetbundle";

enum Direction { Forward = 1, Back = -1 };

using NameMap = std::unordered_map<std::string, std::string>;
std::optional<NameMap> decodeFileNameToObconfuseNameDic;

int PositionOf(char16_t character) {
    return character < keyPoints.size() ? keyPoints[character] : notInAlphabet;
}

bool IsValidKey(std::string_view key) {
    return engine::ToLower(key).find_first_not_of(keyWords) == std::string::npos;
}

/// The key moves on with every UTF-16 unit, also with those that are only copied.
std::string Substitute(std::string_view word, std::string_view key, Direction direction) {
    std::u16string units = engine::ToUtf16(word);
    for (std::size_t index = 0; index < units.size(); ++index) {
        const int position = PositionOf(units[index]);
        if (position == notInAlphabet) continue;
        const int shift = std::max(PositionOf(key[index % key.size()]), 0);
        units[index] = keyWords[(position + direction * shift + keyWordLength) % keyWordLength];
    }
    return engine::ToUtf8(units);
}

std::string DesKey(std::string_view key) {
    std::string bytes;
    for (const char16_t unit : engine::ToUtf16(key)) bytes += unit < 0x80 ? static_cast<char>(unit) : '?';
    return bytes;
}

std::string_view EncodingOrDefault(const std::string& name) {
    return name.empty() ? std::string_view("UTF-8") : name;
}

}  // namespace

void StringEncrypt::Describe(engine::TypeBuilder<StringEncrypt>& type) {
    using Text = const std::string&;
    type.StaticField("fileNameToRandomWordFile", &fileNameToRandomWordFile)
        .StaticMethod("Encrypt", [](Text word, Text key) { return Encrypt(word, key); })
        .StaticMethod("Encrypt",
                      [](Text word, Text key, Text extension) { return Encrypt(word, key, extension); })
        .StaticMethod("EncryptRandomWord", &EncryptRandomWord)
        .StaticMethod("ReadObconfuseFile", &ReadObconfuseFile)
        .StaticMethod("Decode", &Decode)
        .StaticMethod("GetAssetNameByObfucation", &GetAssetNameByObfucation)
        .StaticMethod("Base64Encode", &Base64Encode, {""})
        .StaticMethod("Base64Decode", &Base64Decode, {""})
        .StaticMethod("EncryptStr", &EncryptStr)
        .StaticMethod("DecryptStr", &DecryptStr)
        .StaticMethod("GetTransferAssetName", &GetTransferAssetName);
}

std::optional<std::string> StringEncrypt::Encrypt(const std::string& word, const std::string& key) {
    if (GameSetting::isUseRandomWord) return EncryptRandomWord(word, key);
    return Encrypt(word, key, key.empty() ? "" : bundleExtension);
}

std::optional<std::string> StringEncrypt::Encrypt(const std::string& word, const std::string& key,
                                                  const std::string& extensionEx) {
    if (key.empty()) return word + extensionEx;
    if (word.empty()) {
        Log::Info("加密内容或密钥不能为空！word = {}  key = {}", word, key);
        return std::nullopt;
    }
    if (!IsValidKey(key)) throw Error("密钥必须是数字或大小写字母！word = {}  key = {}", word, key);
    return Substitute(word, key, Forward) + extensionEx;
}

std::optional<std::string> StringEncrypt::EncryptRandomWord(const std::string& word, const std::string& key) {
    if (!GameSetting::isUseRandomWord || key.empty()) return word + bundleExtension;
    if (word.empty()) {
        Log::Info("加密内容不能为空！word = {}", word);
        return std::nullopt;
    }
    if (!decodeFileNameToObconfuseNameDic) ReadObconfuseFile();
    const NameMap& names = *decodeFileNameToObconfuseNameDic;
    return names.contains(word) ? names.at(word) : word + bundleExtension;
}

void StringEncrypt::ReadObconfuseFile() {
    const auto resource = engine::Resources::Load<engine::TextAsset>(fileNameToRandomWordFile);
    if (!resource) throw Error("there is no name map \"{}\"", fileNameToRandomWordFile);
    const auto records = engine::Json::Parse(resource->Text());
    if (!records.IsArray()) throw Error("the name map \"{}\" is not an array", fileNameToRandomWordFile);

    NameMap names;
    for (const engine::Json& record : records.Items()) {
        names.try_emplace(record["fileName"].AsText(), record["realName"].AsText());
    }
    decodeFileNameToObconfuseNameDic = std::move(names);
}

std::string StringEncrypt::Decode(const std::string& word, const std::string& key) {
    if (word.empty() || key.empty()) throw Error("加密内容或密钥不能为空！");
    if (!IsValidKey(key)) throw Error("密钥必须是数字或大小写字母！");
    return Substitute(word, key, Back);
}

std::string StringEncrypt::GetAssetNameByObfucation(const std::string& assetName,
                                                    const std::string& md5ObfucationPath) {
    const auto lastSlash = assetName.rfind('/');
    if (!GameSetting::isOnlyObfuAssetName || md5ObfucationPath.empty() || lastSlash == assetName.npos) {
        return md5ObfucationPath;
    }
    return assetName.substr(0, lastSlash + 1) + md5ObfucationPath;
}

std::string StringEncrypt::Base64Encode(const std::string& info, const std::string& code_type) {
    const auto bytes = engine::EncodeAs(info, EncodingOrDefault(code_type));
    return bytes ? engine::ToBase64(*bytes) : info;
}

std::string StringEncrypt::Base64Decode(const std::string& info, const std::string& code_type) {
    return engine::DecodeFrom(engine::FromBase64(info), EncodingOrDefault(code_type)).value_or(info);
}

std::optional<std::string> StringEncrypt::EncryptStr(const std::string& text, const std::string& key) {
    if (text.empty() || key.empty()) return std::nullopt;
    return engine::ToBase64(engine::DesEncrypt(text, DesKey(key), DesKey(key)));
}

std::optional<std::string> StringEncrypt::DecryptStr(const std::string& text, const std::string& key) {
    if (text.empty() || key.empty()) return std::nullopt;
    return engine::ToValidUtf8(engine::DesDecrypt(engine::FromBase64(text), DesKey(key), DesKey(key)));
}

}  // namespace lumora
