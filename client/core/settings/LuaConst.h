#pragma once

#include <string>

#include "engine/reflect/Object.h"

namespace lumora {

/// Script paths, script bundle names and the socket's receive size. The scripts may read and write every
/// field.
struct LuaConst {
    static void Describe(engine::TypeBuilder<LuaConst>& type);

    /// The path without any "/Assets".
    static std::string TransPath(const std::string& path);

    // These follow the application's folders, so each gets its default at its first use.
    static std::string& luaDir();     ///< Script sources of development builds.
    static std::string& luaResDir();  ///< Scripts in the persistent data folder.
    static std::string& zbsDir();     ///< The remote debugger's scripts.

    static inline std::string runtimeLuaDir;
    static inline std::string osDir = "AssetBundles/Android";
    static inline bool openLuaSocket = true;
    static inline bool openZbsDebugger = false;  ///< Only the scripts read the two debugger switches.
    static inline bool openLuaDebugger = false;
    static inline std::string abExt = ".assetbundle";
    static inline std::string luaABName = "luascript" + abExt;
    static inline std::string luaLauncnABName =
        "luascript/launch" + abExt;         ///< Scripts know it by this spelling.
    static inline int socketByteSize = 64;  ///< KiB.
};

}  // namespace lumora
