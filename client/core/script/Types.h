#pragma once

namespace lumora {

/// Registers what every game's scripts need: settings, languages, events, the socket client and the bundles.
void RegisterScriptHostTypes();

}  // namespace lumora
