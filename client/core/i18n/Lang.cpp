#include "client/core/i18n/Lang.h"

#include "client/core/util/RoutineRunner.h"
#include "engine/assets/Resources.h"
#include "engine/base/Error.h"
#include "engine/base/JsonMembers.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/net/WebRequest.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {
namespace {

using engine::Json;
using engine::Log;
using engine::Preferences;
using engine::Resources;
using engine::SystemInfo;
using engine::TextAsset;

using Members = std::vector<Json::Member>;

Lang::Names NamesOf(const Members& members) {
    Lang::Names names;
    for (const auto& [index, name] : members) names.emplace(index, name.ToText());
    return names;
}

void ReplaceTexts(Lang::Texts& texts, std::string_view table, std::string_view tableName) {
    Members members;
    try {
        members = engine::ParseMembers(table);
    } catch (const engine::Error& failure) {
        Log::Error("the language table {} is ignored: {}", tableName, failure.what());
        return;
    }
    texts.clear();
    for (const auto& [name, text] : members) {
        if (const auto key = engine::ParseInt(name)) {
            texts.try_emplace(*key, text.ToText());
        } else {
            Log::Info("key parse error : {}", name);
        }
    }
}

void TakeTexts(Lang::Texts& texts, engine::Ref<TextAsset> table) {
    ReplaceTexts(texts, table->Text(), table->Name());
    Resources::UnloadAsset(table);
}

/// False when the package has no table for the language.
bool LoadStartUpTexts(const std::string& code) {
    const auto table = Resources::Load<TextAsset>("Language/" + code);
    if (!table) return false;
    TakeTexts(Lang::csDic, table);
    return true;
}

std::string TextOf(const Lang::Texts& texts, int key) {
    const auto found = texts.find(key);
    return found == texts.end() ? Lang::NS : found->second;
}

std::string SystemLanguageCode() {
    return SystemInfo::Language() == engine::SystemLanguage::ChineseSimplified ? "CN"
                                                                               : SystemInfo::LanguageName();
}

}  // namespace

void Lang::Describe(engine::TypeBuilder<Lang>& type) {
    type.StaticField("SaveLanguageKey", &SaveLanguageKey)
        .StaticField("CurrentLang", &CurrentLang)
        .StaticField("DefaultLang", &DefaultLang)
        .StaticField("CsLangRootPath", &CsLangRootPath)
        .StaticField("IsLocalLanguage", &IsLocalLanguage)
        .StaticField("NS", &NS)
        .StaticField("csDic", &csDic)
        .StaticField("uiDic", &uiDic)
        .StaticField("Index2Lang", &Index2Lang)
        .StaticField("Lang2Index", &Lang2Index)
        .StaticField("Index2Local", &Index2Local)
        .StaticField("AvailableLang", &AvailableLang)
        .StaticMethod("InitLanguageMap", &InitLanguageMap)
        .StaticMethod("InitLang2LocalList", &InitLang2LocalList)
        .StaticMethod("InitAvailableLangList", &InitAvailableLangList)
        .StaticMethod("GetLanguageLocalDesc", &GetLanguageLocalDesc)
        .StaticMethod("ConvertSystemLanguageToCode", &ConvertSystemLanguageToCode)
        .StaticMethod("CheckLanguage", &CheckLanguage)
        .StaticMethod("GetSaveLanguage", &GetSaveLanguage)
        .StaticMethod("SetLanguage", &SetLanguage)
        .StaticMethod("SwitchLanguage", &SwitchLanguage)
        .StaticMethod(
            "SwitchLang",
            [](int unused, const std::string& root) { RoutineRunner::Start(SwitchLang(unused, root)); })
        .StaticMethod("InitUILang", &InitUILang)
        .StaticMethod("Get", &Get)
        .StaticMethod("GetUI", &GetUI)
        .StaticMethod("ReleaseCacheInfo", &ReleaseCacheInfo);
}

void Lang::InitLanguageMap(const std::string& json) {
    const Members members = engine::ParseMembers(json);
    Index2Lang = NamesOf(members);
    Lang2Index.clear();
    for (const auto& [index, value] : members) {
        const std::string code = value.ToText();
        if (!Lang2Index.try_emplace(code, index).second) Log::Info("Lang2Index Key:{} is exist", code);
        Log::Info("Lang2Index key:{}  value:{}", code, index);
    }
}

void Lang::InitLang2LocalList(const std::string& json) {
    Index2Local = NamesOf(engine::ParseMembers(json));
}

void Lang::InitAvailableLangList(const std::string& indexes) {
    Log::Info("AvailableLanguage:{}", indexes);
    AvailableLang = engine::Split(indexes, ',');
    Log::Info("AvailableLang.Count:{}", AvailableLang.size());
}

std::string Lang::GetLanguageLocalDesc(const std::string& code) {
    if (!Lang2Index.contains(code)) {
        Log::Warning("Lang2Index 不包含:{}", code);
        return code;
    }
    const std::string& index = Lang2Index.at(code);
    if (!Index2Local.contains(index)) {
        Log::Warning("Index2Local 不包含:{}", index);
        return code;
    }
    return Index2Local.at(index);
}

std::string Lang::ConvertSystemLanguageToCode(engine::SystemLanguage language) {
    const std::string index = std::to_string(static_cast<int>(language));
    Log::Info("lang:{} key:{}", engine::NameOf(language), index);
    return Index2Lang.contains(index) ? Index2Lang.at(index) : DefaultLang;
}

std::string Lang::CheckLanguage(const std::string& code) {
    return Lang2Index.contains(code) ? code : DefaultLang;
}

std::string Lang::GetSaveLanguage() {
    std::string saved = Preferences::GetString(SaveLanguageKey);
    std::string system = SystemLanguageCode();
    const bool isSystemSupported = Lang2Index.contains(system);
    Log::Info("saveLang:{}, localLang:{} 是否支持:{}", saved, system, engine::FormatBool(isSystemSupported));

    if (saved.empty() && isSystemSupported && system != DefaultLang) {
        IsLocalLanguage = true;
        return system;
    }
    if (saved.empty() || !Lang2Index.contains(saved)) return DefaultLang;
    Log::Info("return saveLang:{}", saved);
    return saved;
}

void Lang::SetLanguage(const std::string& code) {
    if (code.empty()) {
        CurrentLang = GetSaveLanguage();
    } else {
        CurrentLang = CheckLanguage(code);
        Preferences::SetString(SaveLanguageKey, CurrentLang);
        Preferences::Save();
    }
    Log::Info("CurrentLang:{}", CurrentLang);
    LoadStartUpTexts(CurrentLang);
    ReleaseCacheInfo();
}

void Lang::SwitchLanguage(const std::string& code) {
    if (isRestarting) {
        Log::Info("The client is restarting, so the switch to {} is ignored", code);
        return;
    }
    SetLanguage(code);
    restartRequested.Emit();
}

engine::Routine Lang::SwitchLang(int /*unused*/, std::string localRoot) {
    CurrentLang = ConvertSystemLanguageToCode(SystemInfo::Language());
    Log::Info("CurrentLang:{}", CurrentLang);
    const std::string path = fmt::format("{}/{}/{}.json", localRoot, CsLangRootPath, CurrentLang);
    Log::Info("assetInfoPath:{}", path);

    const auto request = engine::WebRequest::Get(path);
    co_await request->Send();
    if (request->Succeeded()) {
        ReplaceTexts(csDic, request->Text(), path);
    } else {
        Log::Error("assetInfoPath error:{} : {}", path, request->ErrorText());
    }
}

void Lang::InitUILang(engine::Ref<TextAsset> table) {
    Log::Info("InitUILang:{}", table ? table->Text() : "");
    if (table) TakeTexts(uiDic, table);
}

std::string Lang::Get(int key) {
    if (csDic.empty() && !LoadStartUpTexts(GetSaveLanguage())) LoadStartUpTexts("English");
    return TextOf(csDic, key);
}

std::string Lang::GetUI(int key) {
    return TextOf(uiDic, key);
}

}  // namespace lumora
