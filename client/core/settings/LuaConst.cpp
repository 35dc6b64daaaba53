#include "client/core/settings/LuaConst.h"

#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

using engine::Application;

void LuaConst::Describe(engine::TypeBuilder<LuaConst>& type) {
    type.StaticMethod("TransPath", &TransPath)
        .StaticProperty("luaDir", &luaDir, [](const std::string& path) { luaDir() = path; })
        .StaticProperty("luaResDir", &luaResDir, [](const std::string& path) { luaResDir() = path; })
        .StaticProperty("zbsDir", &zbsDir, [](const std::string& path) { zbsDir() = path; })
        .StaticField("runtimeLuaDir", &runtimeLuaDir)
        .StaticField("osDir", &osDir)
        .StaticField("openLuaSocket", &openLuaSocket)
        .StaticField("openZbsDebugger", &openZbsDebugger)
        .StaticField("openLuaDebugger", &openLuaDebugger)
        .StaticField("abExt", &abExt)
        .StaticField("luaABName", &luaABName)
        .StaticField("luaLauncnABName", &luaLauncnABName)
        .StaticField("socketByteSize", &socketByteSize);
}

std::string LuaConst::TransPath(const std::string& path) {
    return engine::ReplaceAll(path, "/Assets", "");
}

std::string& LuaConst::luaDir() {
    static std::string path = TransPath(Application::DataPath() + "/Lua");
    return path;
}

std::string& LuaConst::luaResDir() {
    static std::string path = fmt::format("{}/{}/Lua", Application::PersistentDataPath(), osDir);
    return path;
}

std::string& LuaConst::zbsDir() {
    static std::string path = luaResDir() + "/mobdebug/";
    return path;
}

}  // namespace lumora
