// What the init service answers, read as the launcher reads it: in the clear and under a key, then checked
// and stored.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "client/core/i18n/Lang.h"
#include "client/core/settings/GameURL.h"
#include "client/startup/InitService.h"
#include "engine/base/Error.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

using namespace lumora;

const std::string Key = "k3yK3y!8";

/// Language codes name files in the cache.
void RequireSafe(const std::string& code) {
    if (!engine::IsSafeRelativePath(code) || engine::Contains(code, "..")) std::abort();
}

void ReadData(const engine::Json& reply, const std::string& key) {
    const engine::Json data = InitDataOf(reply, key);
    if (!data.IsObject() || !HasLoginAddress(data)) return;
    CheckInitData(data);
    ApplyInitData(data);
    RequireSafe(Lang::DefaultLang);
    const engine::Json languages = engine::Json::Parse(GameURL::MultiLangMap);
    for (const auto& [number, code] : languages.Members()) RequireSafe(code.ToText());
    LowestVersionOf(data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::Redirect([](const engine::LogEntry&) {});
    const auto reply = engine::Json::TryParse({reinterpret_cast<const char*>(data), size});
    if (!reply || !reply->IsObject()) return 0;
    for (const std::string& key : {std::string(), Key}) {
        try {
            ReadData(*reply, key);
        } catch (const engine::Error&) {
            // The launcher asks again.
        }
    }
    return 0;
}
