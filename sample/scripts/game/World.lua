--- The game after the login: the meadow, the hero in it, and the HUD over both.
local Cameras = require "Cameras"
local Hero = require "Hero"
local Hud = require "Hud"
local Meadow = require "Meadow"
local Menu = require "Menu"
local Skill = require "Skill"
local Settings = require "Settings"
local Weather = require "Weather"
local Wilds = require "Wilds"

local T = require "Texts" {
    CN = { jump = "跳跃", menu = "菜单", waystone = "路碑上刻着：沿路前行，便是小屋" },
    English = { jump = "Jump", menu = "Menu", waystone = "The waystone says: follow the path to the cottage" },
}

local World = {}

local TriggerEnter = -21

local function ListenForPlaces(hero)
    hero:AddComponent(EventCollision)
    EventManagerAgent.addEventListener(TriggerEnter, function(place, visitor)
        if visitor == hero and place.name == "Waystone" then Hud.Tell(T.waystone) end
    end, 2)
end

local function AddButtons()
    Hud.AddSwitch("Camera", Cameras.Name(), Cameras.Next)
    Hud.AddSwitch("Weather", Weather.Name(), Weather.Next)
    Hud.AddSwitch("Menu", T.menu, Menu.Toggle)
    Hud.AddAction("Skill", Skill.Name(), Skill.Cast)
    Hud.AddAction("Jump", T.jump, Hero.Jump)
end

local function Begin()
    local hero = Hero.Create()
    Meadow.Start(hero)
    Wilds.StreamAround(hero)
    Cameras.Start(hero)
    Settings.Start()
    Skill.Start(hero)
    ListenForPlaces(hero)

    Hud.Open { onSteer = Hero.Steer, onLook = Cameras.Turn, onTapScene = Hero.WalkToScreenPoint }
    AddButtons()
    print("The hero is in the meadow")
end

function World.Enter()
    AssetBundleManager.LoadSceneAsync("scenes/meadow.ab", "Meadow", false):WhenDone(function()
        Wilds.Load(Begin)
    end)
end

return World
