#pragma once

namespace engine {

/// Registers web requests and forms, their results, the streamed request and the ping.
void RegisterNetTypes();

}  // namespace engine
