-- The game's entry. The client calls these globals; all else lives in modules.

local LoginStart = 6

local function OpenScriptBundles()
    AssetBundleManager.Initialize("AssetBundles", true)
    for _, name in ipairs(LuaAssetBundles) do
        ScriptUtils.AddLuaAssetBundle(name, AssetBundleManager.GetAssetBundle(name))
    end
end

function Main()
    OpenScriptBundles()
    ScriptUtils.Init()
    EventManagerAgent.addEventListener(LoginStart, function() require("Login").Open() end, 0)
end

--- Gets every error that the client logs, as the id -2. A real game would send it home.
function DispatchEvent(id, text) end

function AddEventListener() end
function OnLevelWasLoaded(buildIndex) end
function OnApplicationPause(paused) end
function OnApplicationQuit() end
