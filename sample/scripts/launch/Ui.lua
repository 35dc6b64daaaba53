--- The few things that every screen of the sample does.
local Ui = {}

--- Shows a copy of a template under `parent`, or above the other screens, and returns it.
function Ui.Open(bundle, name, parent)
    local template = AssetBundleManager.LoadAsset(bundle, name, Engine.Template)
    assert(template, bundle .. " has no template " .. name)
    local screen = template:Instantiate(parent or Engine.SceneObject.Find("UI_Root/Screens"))
    screen.name = name
    return screen
end

--- The component of a class on the object at `path` below `root`.
function Ui.Get(root, path, class)
    local object = assert(root:FindChild(path), root.name .. " has no child " .. path)
    return assert(object:GetComponent(class), path .. " lacks the component")
end

function Ui.SetText(root, path, text)
    Ui.Get(root, path, Engine.TextLabel).text = text
end

--- Gives the button at `path` its action and, on its child "Label", its text.
function Ui.Button(root, path, text, action)
    if text then Ui.SetText(root, path .. "/Label", text) end
    Ui.Get(root, path, Engine.Button).onClick:Add(action)
end

return Ui
