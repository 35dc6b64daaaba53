--- Brings the scene "Meadow" to life: sows its grass and flowers, has them give way to the hero, and starts the day.
local Weather = require "Weather"

local Meadow = {}

local Vec3, Vec4 = Engine.Vec3, Engine.Vec4

local GrassSpacing = 0.42
local FlowerSpacing = 16 -- between patches
local FlowersInPatch = 40

--- Gives a function that tells the ground's height at a place, and how thickly grass grows there.
local function Survey(ground)
    local corners, size = ground.sharedMesh.positions, ground.sharedMesh.bounds.size.x
    local colors = ground.sharedMaterial:GetTexture("_TerrainMap")
    local texels = colors.width
    local cells = math.sqrt(#corners) - 1
    local heights = {}
    for _, corner in ipairs(corners) do
        local column, row = (corner.x / size + 0.5) * cells, (corner.z / size + 0.5) * cells
        heights[math.floor(row + 0.5) * (cells + 1) + math.floor(column + 0.5)] = corner.y
    end

    return function(x, z)
        local u, v = x / size + 0.5, z / size + 0.5
        local column, across = math.modf(u * cells)
        local row, along = math.modf(v * cells)
        local function Along(first)
            return heights[first] * (1 - along) + heights[first + cells + 1] * along
        end
        local first = row * (cells + 1) + column
        local height = Along(first) * (1 - across) + Along(first + 1) * across
        return height, colors:GetPixel(math.floor(u * texels), math.floor(v * texels)).a
    end
end

local function SowGrass(grass, groundAt)
    local tree = CullingTreeNode.New(grass.m_bounds, grass.maxDepth)
    local reach = grass.m_bounds.extents.x - GrassSpacing
    local tufts = {}
    for row = -reach, reach, GrassSpacing do
        for column = -reach, reach, GrassSpacing do
            local x, z = column + GrassSpacing * math.random(), row + GrassSpacing * math.random()
            local y, thickness = groundAt(x, z)
            if thickness > 0.5 and tree:SetLeaf(x, y, z, #tufts) then
                tufts[#tufts + 1] = Vec4.New(x, y, z, thickness * (0.65 + 0.6 * math.random()))
            end
        end
    end
    tree:ClearEmptyNode()
    grass.cullingComputeShader:SetFloat("_ViewMargin", 1.5)
    grass.cullingTree, grass._grassPositionInfoList = tree, tufts
    grass:RuntimeInit()
end

local function SowPatch(patch, center, groundAt)
    local matrices = {}
    for _ = 1, FlowersInPatch do
        local x = center.x + FlowerSpacing * (math.random() - 0.5)
        local z = center.z + FlowerSpacing * (math.random() - 0.5)
        local y, thickness = groundAt(x, z)
        if thickness > 0.9 then
            local turn = Engine.Quat.Euler(0, 90 * math.random() - 45, 0)
            matrices[#matrices + 1] = Engine.Mat4.Compose(Vec3.New(x, y, z), turn, Vec3.New(1, 1, 1))
        end
    end
    patch.transform.position = center
    patch.Bounds = { center = center, extents = Vec3.New(FlowerSpacing / 2, 4, FlowerSpacing / 2) }
    patch.matrices = matrices
end

local function SowFlowers(root, groundAt, hero)
    local model, patches = root:Child(0), {}
    for row = -2, 2 do
        for column = -2, 2 do
            local x, z = column * FlowerSpacing, row * FlowerSpacing
            patches[#patches + 1] = model:Clone(root):GetComponent(GrassInstanceVolume)
            SowPatch(patches[#patches], Vec3.New(x, (groundAt(x, z)), z), groundAt)
        end
    end
    local grader = Engine.SceneObject.FindWithTag("MainCamera"):AddComponent(SceneVolumeLOD)
    grader.grassInstanceVolumes = patches
    grader.InstanceLevel = 1
    grader:SetRole(hero)
    return patches[1].grassMaterial
end

--- Call it once the scene is loaded, with the object that walks in it.
function Meadow.Start(hero)
    local Find = Engine.SceneObject.Find
    local groundAt = Survey(Find("/Ground"):GetComponent(Engine.MeshRenderer))
    local grass = Find("/Grass"):GetComponent(InstancedIndirectGrassRenderer)
    math.randomseed(1)
    SowGrass(grass, groundAt)
    local flowerMaterial = SowFlowers(Find("/Flowers"), groundAt, hero)

    local bending = GrassBendRenderer.GetInstance()
    bending.followTarget = hero.transform
    bending.grassMaterials = { flowerMaterial, grass.instanceGrassMaterial }
    Find("/Benders"):SetParent(hero, false)

    Weather.Start(hero)
end

return Meadow
