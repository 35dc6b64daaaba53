// Every member that a script can reach, called with what a careless or hostile script might pass.

#include <gmock/gmock.h>

#include <set>

#include <fmt/format.h>

#include "client/core/script/facades/JsonAgent.h"
#include "client/host/Types.h"
#include "engine/animation/AnimationClip.h"
#include "engine/reflect/Convert.h"
#include "engine/reflect/ScriptFunction.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/script/ScriptState.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestScene.h"
#include "tests/support/drawing/TestDrawing.h"

namespace lumora {
namespace {

using namespace engine;

/// Left out whole: what reaches the network, the file system, the platform's other processes or the end
/// of the process. Each of their members does one of these, or is there to set one up.
const std::set<std::string, std::less<>> SkippedClasses = {
    // The network.
    "AssetBundleDownloader",
    "CustomDownloadFileHandler",
    "CustomWebRequest",
    "CustomWebRequestManager",
    "DownloadHandler",
    "Engine.HttpStreamRequest",
    "Engine.Ping",
    "Engine.SimpleDownload",
    "Engine.WebRequest",
    "GameSocketClient",
    "GetRequest",
    "HttpUtil",
    "HttpUtil.DownLoadInfo",
    "LuaHmDownloader",
    "HMDownloadCallback",
    "WebRequestLoader",
    "WebRequestManager",
    "WwwDownLoadFile",
    "WwwDownLoadManager",
    "UpdateManager",
    "VoiceChatManager",
    // The start and the restart of the game, which read the package and post to the init service.
    "Launch",
    "Client_Main",
    "ReStartLuaTool",
    // Files: bundles, the preferences, unpacking, pictures of the screen.
    "AssetBundleManager",
    "AssetBundleRecompress",
    "Recompression",
    "Engine.Bundle",
    "Engine.Preferences",
    "ScreenCaptrueNow",
    "ZazizoZirAgent",
    "ZazizoZirCallback",
    // The phone's SDKs and its picture gallery, which run beside the game.
    "PlatformSdkManager",
    "AndroidSdkManager",
    "GameCenterSDK",
    "GalleryAgent",
    "Engine.VoiceChat",
};

/// Left out of classes that stay in, for the same reasons.
const std::set<std::string, std::less<>> SkippedMembers = {
    // End the process, or start another.
    "Engine.Application.Quit",
    "Engine.Application.OpenURL",
    "SystemAgent.OpenFile",
    // Read, write, move or delete files at the paths that they are given.
    "ScriptUtils.FileExists",
    "ScriptUtils.ReadFileText",
    "ScriptUtils.ReadFileTextByResources",
    "ScriptUtils.WriteFileText",
    "ScriptUtils.FileWriteBytes",
    "ScriptUtils.MoveFile",
    "ScriptUtils.DeleteFile",
    "ScriptUtils.DeleteDirectory",
    "ScriptUtils.ReadFile",
    "ScriptUtils.ReadPackFile",
    "ScriptUtils.ClearServerAssetInfoFile",
    "ScriptUtils.WriteAssetInfoImmediately",
    "ScriptUtils.UpdateAssetInfos",
    "ScriptUtils.SetLocalAssetInfos",
    "ScriptUtils.AddLuaAssetBundle",
    "ScriptUtils.SetPlayerMaxLevelToPrefs",
    // Reach the network.
    "ScriptUtils.GetWebRequestObj",
    "ScriptUtils.GetWWWObj",
    "ScriptUtils.SendAFCommonInfo",
};

/// Calls a member through the script binding: for a method, each overload's plausible arguments, and then
/// those with each value of `odd`, and with a destroyed object of the right class, in each place in turn.
/// Returns how many calls got past the checks.
constexpr std::string_view Prober = R"(
local other = Engine.SceneObject.New("Bystander")
local gone = Engine.SceneObject.New("Gone")
gone:Destroy()
local odd = {n = 20, nil, true, false, "", "text", {}, {1, 2, x = 3}, 0 / 0, math.huge, -math.huge, 2 ^ 63,
    -2 ^ 63, 1e308, -1, 2 ^ 31, 0.5, 2 ^ 31 - 1, function() error("called") end, gone, other}
local returned = 0

local function try(...)
    if pcall(...) then returned = returned + 1 end
end

local function tryOverloads(call, overloads)
    call({}, 0)
    for _, plausible in ipairs(overloads) do
        local n = plausible.n
        call(plausible, n)
        for at = 1, n do
            local arguments = {}
            for i = 1, n do arguments[i] = plausible[i] end
            for i = 1, odd.n do
                arguments[at] = odd[i]
                call(arguments, n)
            end
            if plausible.destroyed[at] ~= nil then
                arguments[at] = plausible.destroyed[at]
                call(arguments, n)
            end
        end
    end
end

-- Leaves each instance property at the odd value with that index, so that the frame's work meets it.
local function assignAll(self, name, last)
    for i = 1, odd.n do try(function() self[name] = odd[i] end) end
    try(function() self[name] = odd[last] end)
end

return function(class, name, kind, overloads, live, dead, last)
    if kind == "static" then
        local method = class[name]
        tryOverloads(function(arguments, n) try(method, unpack(arguments, 1, n)) end, overloads)
    elseif kind == "staticProperty" then
        try(function() return class[name] end)
        for i = 1, odd.n do try(function() class[name] = odd[i] end) end
    elseif live ~= nil then  -- A component that allows one of its kind may have refused to be made.
        local selves = {n = 5, live, dead, other, 5, nil}
        local method = kind == "method" and live[name]
        for s = 1, selves.n do
            local self = selves[s]
            if kind == "method" then
                tryOverloads(function(arguments, n) try(method, self, unpack(arguments, 1, n)) end, overloads)
            elseif self ~= nil and type(self) ~= "number" then
                try(function() return self[name] end)
                assignAll(self, name, last)
            end
        end
    end
    return returned
end
)";

std::string ClassName(const Type& type) {
    return type.scriptName.empty() ? type.name : type.scriptName;
}

/// A component goes with its object.
void DestroyObject(ObjectId id) {
    Object* object = Object::Find(id);
    if (auto* component = dynamic_cast<Component*>(object)) {
        component->Owner().Destroy();
    } else if (object) {
        object->Destroy();
    }
}

/// Of the classes whose instances only the engine makes, made as the engine makes them.
Value MadeByTheEngine(const Type& type) {
    if (&type == &TypeOf<Template>())
        return Template::FromJson(Json::Parse(R"({"name": "Probe", "children": [{"name": "Part"}]})"))->Id();
    if (&type == &TypeOf<Tween>()) {
        const TweenChannel channel{SceneObject::New("Tweened")->GetTransform(), [] { return Vec4(); }, {}};
        return Tween::Start(channel, Vec4(1), 1)->Id();
    }
    if (&type == &TypeOf<AnimationClip>()) return Create<AnimationClip>(std::vector<Track>())->Id();
    if (&type == &TypeOf<JsonNode>()) return Boxed{&type, std::make_shared<JsonNode>(Json::Object())};
    return {};
}

/// A new instance, or none where the type cannot make one.
Value MakeInstance(const Type& type) {
    if (type.Is(TypeOf<SceneObject>())) return SceneObject::New("Probe")->Id();
    if (type.Is(TypeOf<Component>()) && type.makeObject) {
        try {
            return SceneObject::New(type.name)->AddComponent(type)->Id();
        } catch (const std::exception&) {
            return {};
        }
    }
    if (type.Is(TypeOf<Object>()) && type.makeObject) return Object::Adopt(type.makeObject()).Id();
    if (type.makeInstance) return Boxed{&type, type.makeInstance()};
    return MadeByTheEngine(type);
}

/// A living and a destroyed instance, of a subclass where the class itself cannot make one. The second is
/// none for what is not an object.
std::pair<Value, Value> InstancesOf(const Type& type) {
    Value dead = MakeInstance(type);
    for (auto subclass = Type::All().begin(); dead.IsNone() && subclass != Type::All().end(); ++subclass) {
        if (*subclass != &type && (*subclass)->Is(type) && !SkippedClasses.contains(ClassName(**subclass)))
            return InstancesOf(**subclass);
    }
    const auto id = dead.If<ObjectId>();
    if (id) DestroyObject(*id);
    return {MakeInstance(type), id ? dead : Value()};
}

/// What a script that means well might pass. The objects that it makes are added to `made`.
Value PlausibleValue(const ValueShape& shape, std::vector<Value>& made) {
    switch (shape.kind) {
        case ValueShape::Bool: return true;
        case ValueShape::Integer: return 1;
        case ValueShape::Number: return 0.5;
        case ValueShape::Text: return "probe";
        case ValueShape::Enum: return 0;
        case ValueShape::Reference:
        case ValueShape::Record:
        case ValueShape::Shared: return made.emplace_back(MakeInstance(shape.type()));
        case ValueShape::List:
        case ValueShape::Map: return ValueTable{};
        case ValueShape::Class: return TypeOf<Transform>();
        default: return {};
    }
}

/// For each overload, a table of plausible arguments, their count as "n", and as "destroyed" a destroyed
/// object in the places that take objects. The instance is left out.
Value PlausibleArguments(const Method& method, std::vector<Value>& made) {
    ValueTable overloads;
    for (const Callable& overload : method.overloads) {
        ValueTable arguments;
        ValueTable destroyed;
        for (size_t i = method.isStatic ? 0 : 1; i < overload.parameters.size(); ++i) {
            const ValueShape& shape = *overload.parameters[i];
            arguments.items.push_back(PlausibleValue(shape, made));
            if (shape.kind != ValueShape::Reference) {
                destroyed.items.emplace_back();
                continue;
            }
            const auto [live, dead] = InstancesOf(shape.type());
            made.push_back(live);
            destroyed.items.push_back(dead);
        }
        arguments.entries.emplace_back("n", static_cast<int>(arguments.items.size()));
        arguments.entries.emplace_back("destroyed", std::move(destroyed));
        overloads.items.emplace_back(std::move(arguments));
    }
    return overloads;
}

class ScriptSurface : public testing::Test {
protected:
    ScriptSurface() {
        RegisterGameTypes();
        state.BindTypes();
        probe = ScriptFunction(state.RunChunk(Prober, "probe"));
    }

    /// Each member has instances of its own, since those of another may have been destroyed by it. They live
    /// on for two frames, with their properties left at the odd value with the index `last`. Methods are
    /// called only when `withMethods`.
    void ProbeType(const Type& type, int last, bool withMethods) {
        const Value klass = type.scriptName.empty() ? Value() : Value(type);
        std::vector<Value> made;
        const auto run = [&](const std::string& name, std::string_view kind, const Value& overloads) {
            if (SkippedMembers.contains(ClassName(type) + "." + name)) return;
            const bool isStatic = kind.starts_with("static");
            if (isStatic && klass.IsNone()) return;
            const auto [live, dead] = isStatic ? std::pair<Value, Value>() : InstancesOf(type);
            if (!isStatic && live.IsNone()) return;
            fmt::print("Probing {}.{}\n", ClassName(type), name);
            returned = FromValue<int>(probe(klass, name, std::string(kind), overloads, live, dead, last));
            made.push_back(live);
            ++probed;
        };
        for (const Method& method : type.methods) {
            if (!withMethods || !method.scripted || method.name.starts_with("operator")) continue;
            run(method.name, method.isStatic ? "static" : "method", PlausibleArguments(method, made));
        }
        for (const Property& property : type.properties) {
            if ((property.access & Scripted) && (withMethods || !property.isStatic))
                run(property.name, property.isStatic ? "staticProperty" : "property", {});
        }
        // The odd values that were taken now reach the frame's work.
        scene.StepFrames(2);
        for (const Value& instance : made) {
            if (const auto id = instance.If<ObjectId>()) DestroyObject(*id);
        }
        Object::FreeDestroyed();
    }

    TestDrawing drawing;
    TestScene scene;
    ScriptState state;
    ScriptFunction probe;
    int probed = 0;
    int returned = 0;  ///< Calls that did not raise an error, so that got past the checks of arguments.
};

TEST_F(ScriptSurface, EveryMemberSurvivesOddArguments) {
    // Into the frames go NaN, the infinities, a huge number, -1 and the largest 32-bit integer; the
    // properties keep the last of them.
    for (const int last : {8, 9, 10, 13, 14, 17}) {
        for (const Type* type : Type::All()) {
            if (type->isEnum || SkippedClasses.contains(ClassName(*type))) continue;
            ProbeType(*type, last, last == 8);
        }
    }
    EXPECT_GT(probed, 2000);
    EXPECT_GT(returned, 10000);
}

}  // namespace
}  // namespace lumora
