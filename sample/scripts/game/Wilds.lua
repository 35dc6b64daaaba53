--- The saplings, rocks and ruins of the meadow. The packer has cut their scene into chunks, and only the chunks
--- near the hero exist.
local Wilds = {}

local Bundle, Scene = "scenes/wilds.ab", "Wilds"

function Wilds.Load(onLoaded)
    AssetBundleManager.LoadSceneAsync(Bundle, Scene, true):WhenDone(onLoaded)
end

function Wilds.StreamAround(hero)
    local loader = SceneAssetsManager.Instance
    loader.chunkBundle = AssetBundleManager.GetAssetBundle(Bundle)
    loader.sceneResName = Scene
    Engine.SceneObject.Find("/Wilds"):GetComponent(SceneDynLoadManager).player = hero
end

return Wilds
