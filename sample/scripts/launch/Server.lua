--- The connection to the game server, with one handler for each command.
local Server = { Login = 1001, Echo = 1002, Chat = 1003 }

local Connected = 0

local socket = GameSocketClient.GetInstance()
local handlers = {}

--- Connects to the address that the init service gave. `onLost` gets the code of any failure, now or later.
--- Returns whether there is a connection.
function Server.Connect(onLost)
    local host, port = GameURL.data:Get("loginURL").text:match("^tcp://(.+):(%d+)$")
    socket:SetCallBackFunc(function(code)
        if code ~= Connected then onLost(code) end
    end, function(command, body)
        if handlers[command] then handlers[command](body) end
    end)
    socket:connect(host, tonumber(port))
    return socket.isConnect
end

--- `handler` gets the body of each message with that command, as a ByteBuffer.
function Server.On(command, handler)
    handlers[command] = handler
end

--- Sends a message whose body is one text.
function Server.Send(command, text)
    local body = ByteBuffer.New()
    body:WriteString(text)
    socket:SendMessage(command, body)
end

return Server
