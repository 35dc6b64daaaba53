--- The meadow's clock and weather. The day passes slowly by itself, and the player can skip to another outlook.
local Weather = {}

local T = require "Texts" {
    CN = { Morning = "清晨", Sunset = "黄昏", Night = "夜晚", Storm = "雷雨", Snow = "飞雪" },
    English = { Morning = "Morning", Sunset = "Sunset", Night = "Night", Storm = "Storm", Snow = "Snow" },
}

local Outlooks = {
    { name = "Morning", hour = 8.4 },
    { name = "Sunset", hour = 17.1 },
    { name = "Night", hour = 18.8 },
    { name = "Storm", hour = 15, rain = 0.95 },
    { name = "Snow", hour = 10, snow = 0.9 },
}

local HoursPerSecond = 1 / 90
local Dawn, Sunset, Bedtime = 5, 18, 23
local LampReach, LampHeight = 7, 2.2

local current = 1
local hour = Outlooks[current].hour
local sky, clouds, air, lamps

--- The sun starts behind the player's right shoulder and sets ahead; the moon rises to the right of that.
local function Bearing()
    if hour >= Sunset or hour < Dawn + 1 then return 205 end
    return -30 + (hour - Dawn - 1) * 16
end

local function Glow(position, height, reach)
    return Engine.Vec4.New(position.x, position.y + height, position.z, reach)
end

local function FindLamps()
    local found = {}
    for _, prop in ipairs(Engine.SceneObject.Find("/Props").children) do
        if prop.name == "LampGlass" then found[#found + 1] = Glow(prop.transform.position, LampHeight, LampReach) end
    end
    return found
end

local function Apply(hero)
    sky.sunDirection = Bearing()
    sky:UpdateTimeLine(hour, 0)

    local fog, atmosphere = sky.FogColor, Engine.Atmosphere.current
    atmosphere.ambientSky = fog * 0.56 + Engine.Color.New(0.14, 0.14, 0.17)
    atmosphere.ambientGround = fog * 0.36 + Engine.Color.New(0.12, 0.13, 0.1)

    local globals, position = Engine.ShaderGlobals.properties, hero.transform.position
    globals:SetVectors("_Lamps", { Glow(position, 1, LampReach * 0.6), unpack(lamps) })
    globals:SetColor("_LampColor", sky.EmissionColor)
    air.position = position
end

local function Show(outlook)
    hour = outlook.hour
    -- The weather that ends goes first, so that it does not bring back what the new one hides.
    sky:StopRain()
    sky:StopSnow()
    sky:UpdateTimeLine(hour, 0)
    sky:UpdateRainTime(outlook.rain or 0, 0)
    sky:UpdateSnowTime(outlook.snow or 0, 0)
    -- Rain and snow switch the clouds' shadows off, and only enabling them again brings them back.
    clouds.enabled = not (outlook.rain or outlook.snow)
end

--- The name of the outlook that was last chosen, in the player's language.
function Weather.Name()
    return T[Outlooks[current].name]
end

--- Skips to the next outlook and returns its name.
function Weather.Next()
    current = current % #Outlooks + 1
    Show(Outlooks[current])
    return Weather.Name()
end

function Weather.Start(hero)
    local object = Engine.SceneObject.Find("/Sky")
    sky, clouds = object:GetComponent(SkyDemo), object:GetComponent(CloudShadow)
    air, lamps = object:FindChild("Air").transform, FindLamps()
    Show(Outlooks[current])

    local function Tick(deltaTime)
        if not Engine.Object.IsAlive(hero) then return UpdateBeat:Remove(Tick) end
        hour = hour + deltaTime * HoursPerSecond
        if hour > Bedtime then hour = Dawn end
        Apply(hero)
    end
    UpdateBeat:Add(Tick)
end

return Weather
