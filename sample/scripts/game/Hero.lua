--- The player's character. He runs where the keys or the pad point, as the camera sees it, or finds his own way
--- to a tapped place.
local Hero = {}

local Input, Quat, Vec3 = Engine.Input, Engine.Quat, Engine.Vec3

local RunSpeed, JumpSpeed, Gravity = 4.6, 6.5, 18
local WalksBelow = 0.6 -- of the pad's full push
local TurnRate, FadeSeconds = 14, 0.12
local CornerReach, TapReach = 0.3, 200
local Still = Vec3.New(0, 0, 0)

local object, controller, animator
local padX, padY = 0, 0
local corners = {}
local upwardSpeed, wantsJump = 0, false
local action -- the animator's state of a skill that is under way

local function IsTyping()
    local selected = Engine.EventSystem.selected
    return selected ~= nil and selected:GetComponent(Engine.InputField) ~= nil
end

local function Level(vector)
    return Vec3.New(vector.x, 0, vector.z)
end

local function AlongPath()
    while corners[1] do
        local way = Level(corners[1] - object.transform.position)
        if way.length > CornerReach then return way.normalized end
        table.remove(corners, 1)
    end
    return Still
end

--- At most one unit long.
local function Heading()
    local x, y = padX, padY
    if not IsTyping() then x, y = x + Input.Axis("Horizontal"), y + Input.Axis("Vertical") end
    if x == 0 and y == 0 then return AlongPath() end

    corners = {}
    local heading = Quat.Euler(0, Engine.Camera.main.transform.eulerAngles.y, 0) * Vec3.New(x, 0, y)
    return heading.length > 1 and heading.normalized or heading
end

local function Fall(deltaTime)
    local jumps = wantsJump or (Input.WasButtonPressed("Jump") and not IsTyping())
    wantsJump = false
    if controller.isGrounded then
        upwardSpeed = (jumps and not action) and JumpSpeed or 0
    else
        upwardSpeed = upwardSpeed - Gravity * deltaTime
    end
end

local function Gait()
    if not controller.isGrounded then return "jump_001" end
    local pace = Level(controller.velocity).length / RunSpeed
    if pace < 0.1 then return "idle_001" end
    return pace < WalksBelow and "walk_001" or "run_001"
end

local function Update(deltaTime)
    if action and animator:CurrentState() ~= action then action = nil end
    local heading = action and Still or Heading()
    Fall(deltaTime)
    controller:Move((heading * RunSpeed + Vec3.New(0, upwardSpeed, 0)) * deltaTime)

    if heading.length > 0 then
        local transform = object.transform
        transform.rotation = Quat.Slerp(transform.rotation, Quat.LookRotation(heading), TurnRate * deltaTime)
    end
    if not action then animator:CrossFade(Gait(), FadeSeconds) end
end

--- Puts him at the origin, and returns his object.
function Hero.Create()
    object = AssetBundleManager.LoadAsset("characters/hero.ab", "Hero", Engine.Template):Instantiate()
    object.name = "Hero"
    for _, part in ipairs(object:GetComponentsInChildren(Engine.Transform)) do
        part.sceneObject.layer = Engine.Layers.NumberOf("MainPlayer")
    end
    animator = object:GetComponent(Engine.Animator)
    controller = object:AddComponent(Engine.CharacterController)
    controller.radius, controller.height, controller.center = 0.35, 1.5, Vec3.New(0, 0.77, 0)
    UpdateBeat:Add(Update)
    return object
end

--- How far the pad is pushed to the right and up, each from -1 to 1.
function Hero.Steer(x, y)
    padX, padY = x, y
end

function Hero.Jump()
    wantsJump = true
end

function Hero.WalkToScreenPoint(point)
    local ray = Engine.Camera.main:ScreenPointToRay(point)
    local hit = Engine.Physics.Raycast(ray.origin, ray.direction, TapReach, bit.lshift(1, Engine.Layers.NumberOf("Terrain")))
    if hit then corners = Engine.AI.NavMesh.FindPath(object.transform.position, hit.point) end
end

--- Plays a state of his animator, during which he stands still. False while he is busy with another.
function Hero.Act(state)
    if action then return false end
    action = state
    animator:Play(state, 0, 0)
    return true
end

return Hero
