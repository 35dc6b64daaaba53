--- The first screen: signs in through the publisher's SDK, logs in to the game server and enters the world.
local Server = require "Server"
local Ui = require "Ui"
local T = require "LoginTexts" -- from the current language's own script bundle

local Login = {}

local LoadLoginViewComplete = -10
local RetrySeconds = 2

local screen
local playerName

local function ShowStatus(text, isBusy)
    Ui.SetText(screen, "Status", text)
    Ui.Get(screen, "Play", Engine.Button).interactable = not isBusy
end

local function After(seconds, action)
    local due = Engine.Time.now + seconds
    local function Check()
        if Engine.Time.now < due then return end
        UpdateBeat:Remove(Check)
        action()
    end
    UpdateBeat:Add(Check)
end

local function JoinServer()
    local isLost = false
    local function OnLost(code)
        if screen then return ShowStatus(T.unreachable:format(code)) end
        -- The player is in the world, and stays there while the connection is made again.
        if not isLost then After(RetrySeconds, JoinServer) end
        isLost = true
    end
    if Server.Connect(OnLost) then Server.Send(Server.Login, playerName) end
end

local function OnJoined(body)
    print("Logged in as player " .. body:ReadLong())
    if not screen then return end
    screen:Destroy()
    screen = nil
    require("World").Enter()
end

--- `answer` is "0,id,token,name", or "1,code,reason".
local function OnSignedIn(answer)
    local result, last = answer:match("^(%d),.*,(.*)$")
    if result ~= "0" then return ShowStatus(T.refused:format(last)) end
    playerName = last
    JoinServer()
end

local function SignIn()
    ShowStatus(T.signingIn, true)
    local sdk = PlatformSdkManager.getInstance()
    sdk.loginCallbackEvent = OnSignedIn
    sdk:qzsdk_login()
end

function Login.Open()
    screen = Ui.Open("ui/login.ab", "Login")
    Ui.Get(screen, "Picture", Engine.RawImage).texture = GameSetting.loadingTexture
    Ui.SetText(screen, "Tagline", T.tagline)
    Ui.SetText(screen, "Version", T.version:format(ScriptUtils.GetVersionCode()))
    Ui.Button(screen, "Play", T.start, SignIn)
    Ui.Button(screen, "Language", T.otherLanguage, function()
        Lang.SwitchLanguage(Lang.CurrentLang == "CN" and "English" or "CN")
        screen:SetActive(false)
    end)
    Server.On(Server.Login, OnJoined)
    EventManagerAgent.dispatchEvent(LoadLoginViewComplete)
end

return Login
