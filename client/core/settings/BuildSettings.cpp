#include "client/core/settings/BuildSettings.h"

#include <map>

#include "client/core/settings/GameSetting.h"
#include "engine/base/Error.h"
#include "engine/base/Immortal.h"
#include "engine/base/Pattern.h"
#include "engine/device/Locations.h"
#include "engine/scene/Layers.h"

namespace lumora {
namespace {

using engine::Error;
using engine::Json;

const std::map<std::string, std::string BuildSettings::*> texts = {
    {"formSigningSalt", &BuildSettings::formSigningSalt},
    {"initDataEncryptKey", &BuildSettings::initDataEncryptKey},
    {"assetNameKey", &BuildSettings::assetNameKey},
    {"appId", &BuildSettings::appId},
    {"appSecret", &BuildSettings::appSecret},
    {"crashReportAppId", &BuildSettings::crashReportAppId},
};

const std::map<std::string, std::uint8_t BuildSettings::*> offsets = {
    {"EncryptOffset", &BuildSettings::EncryptOffset},
    {"scriptByteOffset", &BuildSettings::scriptByteOffset},
};

void Require(bool holds, std::string_view name, std::string_view wanted) {
    if (!holds) throw Error("\"build\": \"{}\" must be {}", name, wanted);
}

std::map<std::string, int> ReadLayers(const Json& json) {
    if (!json.IsObject()) throw Error("\"layers\" must be an object of names and numbers");
    std::map<std::string, int> layers;
    for (const auto& [name, layer] : json.Members()) {
        if (!layer.IsInteger() || layer.AsInteger() < 0 || layer.AsInteger() >= engine::Layers::Count) {
            throw Error("\"layers\": \"{}\" must be from 0 to {}", name, engine::Layers::Count - 1);
        }
        layers[name] = static_cast<int>(layer.AsInteger());
    }
    return layers;
}

}  // namespace

BuildSettings& BuildSettings::Current() {
    return engine::Immortal<BuildSettings>();
}

BuildSettings BuildSettings::FromJson(const Json& build) {
    if (!build.IsNull() && !build.IsObject()) throw Error("\"build\" must be an object");
    BuildSettings settings;
    for (const auto& [name, value] : build.Members()) {
        if (texts.contains(name)) {
            Require(value.IsText(), name, "a text");
            settings.*texts.at(name) = value.AsText();
        } else if (offsets.contains(name)) {
            Require(value.IsInteger() && std::in_range<std::uint8_t>(value.AsInteger()), name,
                    "from 0 to 255");
            settings.*offsets.at(name) = static_cast<std::uint8_t>(value.AsInteger());
        } else if (name == "layers") {
            settings.layers = ReadLayers(value);
        } else {
            throw Error("\"build\": there is no setting \"{}\"", name);
        }
    }
    Require(engine::Pattern("[a-zA-Z0-9]*").MatchesWhole(settings.assetNameKey), "assetNameKey",
            "letters and digits");
    Require(engine::Pattern("([[:ascii:]]{8})?").MatchesWhole(settings.initDataEncryptKey),
            "initDataEncryptKey", "empty or 8 ASCII characters");
    return settings;
}

BuildSettings BuildSettings::FromPackage() {
    if (!engine::PackagedFileExists(FileName)) return {};
    return FromJson(Json::Parse(engine::ReadPackagedFile(FileName)));
}

Json BuildSettings::ToJson() const {
    Json build = Json::Object();
    for (const auto& [name, member] : texts) build.Set(name, this->*member);
    for (const auto& [name, member] : offsets) build.Set(name, this->*member);
    Json& layerNumbers = build.Set("layers", Json::Object());
    for (const auto& [name, layer] : layers) layerNumbers.Set(name, layer);
    return build;
}

void BuildSettings::Apply() const {
    Current() = *this;
    for (const auto& [name, layer] : layers) engine::Layers::Define(layer, name);
    GameSetting::assetNameKey = assetNameKey;
    GameSetting::EncryptOffset = EncryptOffset;
    GameSetting::crashReportAppId = crashReportAppId;
}

}  // namespace lumora
