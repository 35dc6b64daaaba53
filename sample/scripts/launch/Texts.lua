--- Picks a module's texts in the current language:
---
---     local T = require "Texts" { CN = { bag = "背包" }, English = { bag = "Bag" } }
---
--- A change of language restarts the scripts, so the choice holds for as long as they run.
return function(byLanguage)
    return byLanguage[Lang.CurrentLang] or byLanguage.English
end
