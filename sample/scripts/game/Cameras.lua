--- The two ways of watching the hero: orbiting close by and staying clear of walls, or following from above.
--- Both move the scene's main camera, and only one of them updates at a time.
local Cameras = {}

local T = require "Texts" {
    CN = { orbit = "环绕视角", follow = "跟随视角" },
    English = { orbit = "Orbit view", follow = "Follow view" },
}

local DegreesPerPixel = 0.2
local FollowDragPerDegree = 10

local orbit, follow

local function AddOrbit(hero, camera)
    NewCameraFollow.DefaultFollowDistance, NewCameraFollow.DefaultFieldofView = 7, 50
    orbit = hero:AddComponent(NewCameraFollow)
    orbit.TargetTransform, orbit.camera = hero.transform, camera
    orbit.CameraPivotLocalPosition = Engine.Vec3.New(0, 1.7, 0)
    orbit.m_YRotate, orbit.DistanceSmoothTime = 11, 0.4

    local frustum = orbit:GetCameraViewFrustum()
    frustum:SetLayerMask(2 ^ Engine.Layers.NumberOf("Terrain") + 2 ^ Engine.Layers.NumberOf("Stone"))
    frustum:SetOccusionTags({ "BlocksView" })
end

local function AddFollow(hero, camera)
    follow = camera.sceneObject:AddComponent(CameraFollow)
    follow.TargetTransform, follow.camera = hero.transform, camera
    follow.minChangeRotateX = 20 -- it looks through hills, so it must stay above them
end

--- The view keeps its compass direction, so that the keys and the pad keep their meaning.
local function Use(chosen)
    local yaw = chosen.camera.transform.eulerAngles.y
    orbit.m_XRotate, follow.m_YRotate = yaw, yaw
    orbit.CanUpdate, follow.CanUpdate = chosen == orbit, chosen == follow
    chosen:UpdateCameraImmediately()
end

function Cameras.Start(hero)
    AddOrbit(hero, Engine.Camera.main)
    AddFollow(hero, Engine.Camera.main)
    Use(orbit)
end

--- The name of the view in use, in the player's language.
function Cameras.Name()
    return orbit.CanUpdate and T.orbit or T.follow
end

--- Changes to the other view and returns its name.
function Cameras.Next()
    Use(orbit.CanUpdate and follow or orbit)
    return Cameras.Name()
end

--- Turns the view by a drag of that many pixels.
function Cameras.Turn(drag)
    local yaw, pitch = drag.x * DegreesPerPixel, -drag.y * DegreesPerPixel
    if orbit.CanUpdate then
        orbit:UpdateCameraRotate(yaw, pitch)
    else
        follow:UpdateCameraRotate(yaw * FollowDragPerDegree, pitch * FollowDragPerDegree)
    end
end

return Cameras
