#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/base/Signal.h"
#include "engine/device/SystemInfo.h"
#include "engine/scene/Routine.h"

namespace lumora {

/// The current language and its texts by number. A language code is the system language's name, but "CN" for
/// simplified Chinese. Everything here survives a restart. Main thread only.
///
/// A language table is a JSON object from decimal numbers to texts. Of a repeated number the first text
/// counts, and a table that is no JSON object is logged and leaves the old texts.
class Lang {
public:
    using Texts = std::map<int, std::string>;
    using Names = std::map<std::string, std::string>;

    static void Describe(engine::TypeBuilder<Lang>& type);

    static inline std::string SaveLanguageKey = "VYCurrentLanguage";
    static inline std::string CurrentLang = "CN";
    static inline std::string DefaultLang = "CN";
    static inline std::string CsLangRootPath = "version/Language";  ///< Of downloaded start-up tables.
    static inline bool IsLocalLanguage = false;  ///< The language was taken from the device.
    static inline std::string NS;                ///< What a missing key gives.

    static inline Texts csDic;  ///< The start-up texts, shown before the scripts run.
    static inline Texts uiDic;

    // An index is a system-language number as decimal text; a local name is what a language calls itself.
    static inline Names Index2Lang;
    static inline Names Lang2Index;
    static inline Names Index2Local;
    static inline std::vector<std::string> AvailableLang;

    /// These two throw, and change nothing, unless the text is a JSON object.
    static void InitLanguageMap(const std::string& json);
    static void InitLang2LocalList(const std::string& json);
    /// Takes indexes joined by ",".
    static void InitAvailableLangList(const std::string& indexes);

    /// The local name; the code itself, with a warning, when the maps lack it.
    static std::string GetLanguageLocalDesc(const std::string& code);

    /// These give `DefaultLang` for a language that the maps lack.
    static std::string ConvertSystemLanguageToCode(engine::SystemLanguage language);
    static std::string CheckLanguage(const std::string& code);
    /// The saved language, or the device's when none was ever saved.
    static std::string GetSaveLanguage();

    /// Chooses and saves a language and loads its built-in start-up table. The empty code takes
    /// `GetSaveLanguage` and saves nothing.
    static void SetLanguage(const std::string& code);

    /// Sets the language and restarts the client. While a restart runs, a switch is ignored.
    static void SwitchLanguage(const std::string& code);

    /// Takes the device's language and loads its downloaded start-up table from below `localRoot`.
    static engine::Routine SwitchLang(int unused, std::string localRoot);

    /// Fills the UI texts from the asset, and releases that.
    static void InitUILang(engine::Ref<engine::TextAsset> table);

    /// A start-up text. Before any table is loaded, this loads that of `GetSaveLanguage`, or else the English
    /// one.
    static std::string Get(int key);
    static std::string GetUI(int key);

    /// Lets a restart release what the previous run has left.
    static void ReleaseCacheInfo() { releaseRequested.Emit(); }

    /// The restart, which stands above this class, connects to these.
    static inline engine::Signal<> restartRequested;
    static inline engine::Signal<> releaseRequested;
    /// Set by the restart from its start until it has loaded the first scene again.
    static inline bool isRestarting = false;
};

}  // namespace lumora
