#pragma once

#include <optional>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/Routine.h"

namespace lumora {

/// Pings `GameURL::pingIp` and sends the round trip to the active platform facade as a statistics event: the
/// object `fields` with "ping" added, or else a `PingInfo`. Without an address, or without an answer in about
/// 2.2 s, nothing is sent. Each step is logged.
engine::Routine ReportPing(std::string eventName, std::optional<engine::Json> fields);

}  // namespace lumora
