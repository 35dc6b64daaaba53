-- The base script. The packer puts it into the launch bundle, and it runs before Main.lua.
--
--   UpdateBeat:Add(function(deltaTime, unscaledDeltaTime) end)    once a frame
--   LateUpdateBeat:Add(function() end)                            after every update of that frame
--   FixedUpdateBeat:Add(function(fixedDeltaTime) end)             once for each fixed step

local Beat = {}
Beat.__index = Beat

-- `entries` is replaced and never changed, so a beat that is under way keeps the list that it began with.
local function NewBeat()
    return setmetatable({ entries = {}, entryOf = {} }, Beat)
end

local function CurrentEntries(beat)
    local entries = {}
    for _, entry in ipairs(beat.entries) do
        if not entry.removed then entries[#entries + 1] = entry end
    end
    return entries
end

--- Calls `listener` from the next beat on, after those added earlier. Adding it again changes nothing.
--- Returns the listener, so that an anonymous one can be kept for `Remove`.
function Beat:Add(listener)
    if type(listener) ~= "function" then
        error("Add: expected a function, got " .. type(listener), 2)
    end
    if not self.entryOf[listener] then
        local entry = { listener = listener }
        local entries = CurrentEntries(self)
        entries[#entries + 1] = entry
        self.entries, self.entryOf[listener] = entries, entry
    end
    return listener
end

--- The listener is not called again, not even later in the beat that is under way.
function Beat:Remove(listener)
    local entry = self.entryOf[listener]
    if entry then
        entry.removed = true
        self.entries, self.entryOf[listener] = CurrentEntries(self), nil
    end
end

--- Called by the engine. An error in a listener ends this beat; the next one starts over.
function Beat:Fire(...)
    local entries = self.entries
    for index = 1, #entries do
        local entry = entries[index]
        if not entry.removed then entry.listener(...) end
    end
end

UpdateBeat = NewBeat()
LateUpdateBeat = NewBeat()
FixedUpdateBeat = NewBeat()
