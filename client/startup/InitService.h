#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Json.h"
#include "engine/net/WebForm.h"

/// What the launcher and the publisher's init service say to each other (docs/protocols.md).
namespace lumora {

/// The signed form, for a time in seconds since 1970.
engine::WebForm InitForm(std::int32_t time);

/// The data object of a reply; null when its code is not "200" or it has none. With a key, the reply holds
/// the object's text encrypted. Throws when that cannot be decrypted or parsed.
engine::Json InitDataOf(const engine::Json& reply, const std::string& key);

/// Only data with a login address is used.
bool HasLoginAddress(const engine::Json& data);

/// Throws unless the data has the lowest version and language maps that can be read.
void CheckInitData(const engine::Json& data);

/// Stores checked data in `GameURL`, `GameSetting` and `Lang`. A language code that could lead outside the
/// cache, where it names files, is logged and left out.
void ApplyInitData(const engine::Json& data);

/// The lowest package version that may start.
int LowestVersionOf(const engine::Json& data);

}  // namespace lumora
