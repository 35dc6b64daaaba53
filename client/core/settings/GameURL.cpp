#include "client/core/settings/GameURL.h"

#include "engine/reflect/TypeBuilder.h"

namespace lumora {
namespace {

using engine::Json;

/// The scripts see a node that is null as nil.
template <Json* Node>
std::optional<Json> GetNode() {
    return Node->IsNull() ? std::nullopt : std::optional(*Node);
}

template <Json* Node>
void SetNode(const std::optional<Json>& value) {
    *Node = value.value_or(Json());
}

}  // namespace

void GameURL::Describe(engine::TypeBuilder<GameURL>& type) {
    type.StaticProperty("data", &GetNode<&data>, &SetNode<&data>)
        .StaticProperty("pcData", &GetNode<&pcData>, &SetNode<&pcData>)
        .StaticField("getURL", &getURL)
        .StaticField("getINITIP", &getINITIP)
        .StaticField("gameId", &gameId)
        .StaticField("getURL2", &getURL2)
        .StaticField("inNet", &inNet)
        .StaticField("inApk", &inApk)
        .StaticField("outNet", &outNet)
        .StaticField("outApk", &outApk)
        .StaticField("outNet_wd", &outNet_wd)
        .StaticField("outApk_wd", &outApk_wd)
        .StaticField("outNet_wd2", &outNet_wd2)
        .StaticField("outApk_wd2", &outApk_wd2)
        .StaticField("cdn", &cdn)
        .StaticField("apk", &apk)
        .StaticField("phpLossURL", &phpLossURL)
        .StaticField("getVerifyInit", &getVerifyInit)
        .StaticField("isVerify", &isVerify)
        .StaticField("verifyUseFormal", &verifyUseFormal)
        .StaticField("pingIp", &pingIp)
        .StaticField("MultiLangMap", &MultiLangMap)
        .StaticField("AvailableLanguage", &AvailableLanguage)
        .StaticField("Language2Local", &Language2Local);
}

}  // namespace lumora
