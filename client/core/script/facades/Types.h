#pragma once

namespace lumora {

/// Registers `ScriptUtils` and the small facades, and all that they take and give.
void RegisterFacadeTypes();

}  // namespace lumora
