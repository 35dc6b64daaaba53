#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Bundle.h"

namespace lumora {

/// The store of script bundles, from which the Lua state reads every script. The first read opens the launch
/// bundle and the current language's; the scripts add the rest. Main thread only.
class LuaManager {
public:
    static inline float checkUnloadLuaABOffset = 3.0f;  ///< Seconds of game time between two unload passes.

    /// The script from the first bundle that has it, or else its "language_CODE_" form. None, with two error
    /// lines, when there is neither.
    static std::optional<std::string> ReadFile(const std::string& fileName);

    /// Adds a bundle last, or replaces the one of that name in its place. Throws for none.
    static void AddLuaAssetBundle(const std::string& name, engine::Ref<engine::Bundle> bundle);

    /// Replaces the names of the bundles that may be unloaded once they have served as many reads as they
    /// have scripts.
    static void AddCanUnloadLuaAssetBundleList(const std::vector<std::string>& names);

    static int GetLuaABListSize();

    /// Once a frame: releases one script text that has been read, and now and then unloads bundles.
    static void Update();

    /// Unloads every bundle. The next read starts afresh, in the language that is current then.
    static void DisposeLua();
};

}  // namespace lumora
