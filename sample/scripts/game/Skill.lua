--- The hero's one skill: a whirling dash that leaves afterimages and ends in a burst of light.
local Hero = require "Hero"

local T = require "Texts" {
    CN = { name = "旋光" },
    English = { name = "Whirl" },
}

local Skill = {}

local Bundle = "effects/skill.ab"
local State = "skill_001"
local LanternPath = "Hips/Chest/ArmR/HandR/Lantern"
local AnimationMessage = -14
local DashStart, DashEnd, DashSpeed = 0.2, 0.7, 5.5

local hero, animator, controller, ghosts
local pools = { Whirl = {}, Burst = {} } -- the hidden effects
local shown = {} -- the time at which each shown effect ends
local elapsed -- seconds into the skill; nil outside it

--- Takes an effect from its pool, or makes one. Showing it again is all it takes to replay it.
local function Take(name)
    local effect = table.remove(pools[name]) or AssetBundleManager.LoadAsset(Bundle, name, Engine.Template):Instantiate()
    effect.name = name
    shown[effect] = Engine.Time.now + effect:GetComponent(EffectInfo).LifeTime
    return effect
end

local function HideSpentEffects()
    for effect, endTime in pairs(shown) do
        if Engine.Time.now >= endTime then
            shown[effect] = nil
            effect:SetActive(false)
            table.insert(pools[effect.name], effect)
        end
    end
end

--- The skill's clip names the moment of the burst.
local function OnAnimationMessage(event)
    if event.stringParameter ~= "burst" then return end
    local burst = Take("Burst")
    burst.transform.position, burst.transform.rotation = hero.transform.position, hero.transform.rotation
    burst:SetActive(true)
end

--- The push downwards keeps him on the ground where it falls away.
local function Dash(deltaTime)
    local heading = hero.transform.forward + Engine.Vec3.New(0, -0.5, 0)
    controller:Move(heading * (DashSpeed * deltaTime))
end

local function Tick(deltaTime)
    HideSpentEffects()
    if not elapsed then return end
    elapsed = elapsed + deltaTime
    if elapsed > DashStart and elapsed < DashEnd then Dash(deltaTime) end
    if animator:CurrentState() ~= State then
        elapsed = nil
        ghosts:SetEnable(false)
    end
end

--- In the player's language.
function Skill.Name()
    return T.name
end

--- Starts the skill, unless the hero is busy.
function Skill.Cast()
    if not Hero.Act(State) then return end
    elapsed = 0
    local whirl = Take("Whirl")
    whirl:SetParent(hero:FindChild(LanternPath), false)
    whirl:SetActive(true)
    ghosts:SetEnable(true)
end

--- Call it once, with the hero's object.
function Skill.Start(heroObject)
    hero = heroObject
    animator, controller = hero:GetComponent(Engine.Animator), hero:GetComponent(Engine.CharacterController)

    ghosts = hero:AddComponent(MoveGhostEffect)
    ghosts.shader = AssetBundleManager.LoadAsset(Bundle, "Ghost", Engine.Shader)
    ghosts.color, ghosts.keepTime = Engine.Color.New(0.55, 0.85, 1, 0.55), 0.55

    hero:AddComponent(EventAnimation)
    EventManagerAgent.addEventListener(AnimationMessage, OnAnimationMessage, 1)
    UpdateBeat:Add(Tick)
end

return Skill
