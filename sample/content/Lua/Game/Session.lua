-- The player's login and the connection to the game server. The game goes on without either.

local Client = TcpGameClientForLua

local QUEUED_SENDS = 2
local PING = 1000 -- orvane-devhost echoes every command that it does not know
local CHECK_SECONDS = 3

local Session = {
    --- "Logging in", "Login failed", "Connecting", "Online" or "No game server".
    state = "Logging in",
    playerName = "Guest",
}

local isConnecting = false

local function SetState(state)
    if state ~= Session.state then print("Session: " .. state) end
    Session.state = state
end

local function Connect()
    local edition = GameConfig.instance.platformData
    isConnecting = true
    Client.Connect(edition.host:match("//([^:/]+)"), edition.port)
end

local function LogIn()
    local sdk = SDKHelper.instance
    sdk:SetLoginHandler(function()
        Session.playerName = sdk:GetUserName()
        print("Session: logged in as " .. Session.playerName)
        SetState("Connecting")
        Connect()
    end, function() SetState("Login failed") end)
    sdk:AutoLogin(false)
end

-- The framework calls these two by name.
SocketClientLua = {}

function SocketClientLua.NetStatuHandler(status)
    isConnecting = false
    if status == "event_connection_succeed" then
        -- At once: the server's time to answer runs from the connect, and may end before the first heartbeat.
        Client.SendMessage(PING)
    else
        SetState("No game server")
    end
end

function SocketClientLua.DataIn(command)
    if command == PING then SetState("Online") end
end

function Session.IsOnline()
    return Session.state == "Online"
end

--- The milliseconds that the last answer took.
function Session.Delay()
    return Client.netDelay
end

--- Measures the delay anew, or tries to get a lost connection back.
function Session.Check()
    if Client.IsConnected() then
        Client.SendMessage(PING)
    elseif Session.state == "No game server" and not isConnecting then
        Connect()
    end
end

--- In a coroutine: logs in and connects, and returns when that has succeeded or failed.
function Session.Start()
    Client.Init(QUEUED_SENDS)
    SceneManager.GetIns():InitGameScene()
    coroutine.waitFrames(1) -- the shell starts the SDK in its first frame
    LogIn()
    coroutine.waitUntil(function() return Session.state ~= "Logging in" and Session.state ~= "Connecting" end)
    coroutine.start(function()
        while true do
            coroutine.waitSeconds(CHECK_SECONDS)
            Session.Check()
        end
    end)
end

function Session.Stop()
    Client.Clear()
end

return Session
