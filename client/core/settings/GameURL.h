#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/reflect/Object.h"

namespace lumora {

/// Server addresses and the init reply. The built-in addresses are on loopback; config.txt and the init reply
/// replace them. The scripts may read and write every field.
struct GameURL {
    static void Describe(engine::TypeBuilder<GameURL>& type);

    static inline engine::Json data;    ///< The data object of the init reply; null before it.
    static inline engine::Json pcData;  ///< config.txt; null before it is read.

    static inline std::string getURL = "https://127.0.0.1/?s=game/index/init";
    static inline std::string getINITIP = getURL;  ///< The fallback init address.
    static inline std::string gameId = "1001";
    static inline std::string phpLossURL = "http://127.0.0.1/API2/?s=game/index/loss";
    static inline std::string getVerifyInit;  ///< The init address during a store review.
    static inline std::optional<std::string> pingIp;

    // For each environment, the content root and the package download.
    static inline std::string inNet = "http://127.0.0.1/";
    static inline std::string inApk = "http://127.0.0.1/wexo_develop.apk";
    static inline std::string outNet = "http://127.0.0.1:8001/";
    static inline std::string outApk = "http://127.0.0.1:8001/wexo_develop.apk";
    static inline std::string outNet_wd = "http://127.0.0.1:8011/";
    static inline std::string outApk_wd = "http://127.0.0.1:8011/wexo_wd.apk";
    static inline std::string outNet_wd2 = "http://127.0.0.1:8070/";
    static inline std::string outApk_wd2 = "http://127.0.0.1:8090/wexo_wd.apk";
    static inline std::string cdn = "http://127.0.0.1/cdn/";
    static inline std::string apk = "http://127.0.0.1/wexo_online.apk";

    // What `Lang` is given: system-language number to code, the offered numbers, and number to display name.
    static inline std::string MultiLangMap = R"({"10":"English","40":"CN"})";
    static inline std::string AvailableLanguage = "10,40";
    static inline std::string Language2Local =
        R"({"10":"English","14":"Français","15":"Deutsch","28":"Português",)"
        R"("34":"Español","37":"Türkçe","40":"简体中文","30":"русский"})";

    // Only the scripts read these.
    static inline std::string getURL2 = "http://127.0.0.1/wexo/API/?game/init";
    static inline bool isVerify = false;
    static inline bool verifyUseFormal = false;
};

}  // namespace lumora
