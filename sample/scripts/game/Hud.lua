--- What lies over the world: the drag pad, two rows of buttons that other modules fill, and a line of news.
local Ui = require "Ui"

local Hud = {}

local Bundle = "ui/hud.ab"
local PadReach = 64 -- how far the knob leaves the middle
local NewsSeconds, NewsFadeSeconds = 4, 0.5

local screen
local newsEndsAt = 0

local function ConnectPad(onSteer)
    local pad = screen:FindChild("Pad")
    local knob = Ui.Get(pad, "Knob", Engine.RectTransform)

    local function Push(push)
        if push.length > 1 then push = push.normalized end
        knob.anchoredPosition = push * PadReach
        onSteer(push.x, push.y)
    end
    local function Follow(position)
        local finger = pad.transform:PointToLocal(Engine.Vec3.New(position.x, position.y, 0))
        Push(Engine.Vec2.New(finger.x, finger.y) / PadReach)
    end

    LuaUIEventListener.SetOnDown(pad, function(_, _, position) Follow(position) end)
    LuaUIEventListener.SetOnDrag(pad, function(event) Follow(event.position) end)
    LuaUIEventListener.SetOnUp(pad, function() Push(Engine.Vec2.New(0, 0)) end)
end

local function ConnectScene(onLook, onTap)
    local scene = screen:FindChild("Scene")
    LuaUIEventListener.SetOnShieldClickOnDrag(scene, true)
    LuaUIEventListener.SetOnDrag(scene, function(event) onLook(event.delta) end)
    LuaUIEventListener.SetOnClick(scene, function() onTap(Engine.Input.pointerPosition) end)
end

local function FadeNews()
    local left = newsEndsAt - Engine.Time.now
    Ui.Get(screen, "News", Engine.CanvasGroup).alpha = math.max(0, math.min(left / NewsFadeSeconds, 1))
    if left <= 0 then UpdateBeat:Remove(FadeNews) end
end

local function AddButton(row, template, name, text, action)
    local parent = screen:FindChild(row)
    local button = Ui.Open(Bundle, template, parent)
    button.name = name
    Ui.Button(parent, name, text, action)
    return button
end

--- `onSteer` gets the pad's push as x and y, `onLook` the pixels of a drag over the scene, and `onTapScene` the
--- screen point of a tap on it.
function Hud.Open(listeners)
    screen = Ui.Open(Bundle, "Hud")
    ConnectPad(listeners.onSteer)
    ConnectScene(listeners.onLook, listeners.onTapScene)
end

--- Adds a button to the row at the top, as "Hud/Switches/NAME". A text that `action` returns becomes its label.
function Hud.AddSwitch(name, text, action)
    return AddButton("Switches", "Switch", name, text, function()
        local newText = action()
        if type(newText) == "string" then Ui.SetText(screen, "Switches/" .. name .. "/Label", newText) end
    end)
end

--- Adds a round button under the right thumb, as "Hud/Actions/NAME".
function Hud.AddAction(name, text, action)
    return AddButton("Actions", "Action", name, text, action)
end

--- Shows a line for a few seconds.
function Hud.Tell(text)
    Ui.SetText(screen, "News/Label", text)
    newsEndsAt = Engine.Time.now + NewsSeconds
    UpdateBeat:Add(FadeNews)
end

return Hud
