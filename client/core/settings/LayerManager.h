#pragma once

#include <string>
#include <vector>

namespace lumora {

/// The game's layers by name and number, and masks of them.
struct LayerManager {
    static constexpr const char* Default = "Default";
    static constexpr const char* TransparentFX = "TransparentFX";
    static constexpr const char* IgnoreRaycast = "Ignore Raycast";
    static constexpr const char* Water = "Water";
    static constexpr const char* UI = "UI";
    static constexpr const char* UIElement = "UIElement";
    static constexpr const char* MainPlayer = "MainPlayer";
    static constexpr const char* Monster = "Monster";
    static constexpr const char* Player = "Player";
    static constexpr const char* Npc = "Npc";
    static constexpr const char* Ground = "Ground";
    static constexpr const char* Collider = "Collider";
    static constexpr const char* Terrain = "Terrain";
    static constexpr const char* Collection = "Collection";
    static constexpr const char* Stone = "Stone";

    // Each number is looked up once, at its first use; it is -1 for a name that the project does not define.
    static int Default_Layer() { return NumberOf<&Default>(); }
    static int TransparentFX_Layer() { return NumberOf<&TransparentFX>(); }
    static int IgnoreRaycast_Layer() { return NumberOf<&IgnoreRaycast>(); }
    static int Water_Layer() { return NumberOf<&Water>(); }
    static int UI_Layer() { return NumberOf<&UI>(); }
    static int UIElement_Layer() { return NumberOf<&UIElement>(); }
    static int MainPlayer_Layer() { return NumberOf<&MainPlayer>(); }
    static int Monster_Layer() { return NumberOf<&Monster>(); }
    static int Player_Layer() { return NumberOf<&Player>(); }
    static int Npc_Layer() { return NumberOf<&Npc>(); }
    static int Ground_Layer() { return NumberOf<&Ground>(); }
    static int Collider_Layer() { return NumberOf<&Collider>(); }
    static int Terrain_Layer() { return NumberOf<&Terrain>(); }
    static int Collection_Layer() { return NumberOf<&Collection>(); }
    static int Stone_Layer() { return NumberOf<&Stone>(); }

    /// One bit for each layer, its number taken modulo 32, so an undefined name sets bit 31.
    static int GetLayerMask(const std::vector<std::string>& names);
    static int GetLayerMask(const std::vector<int>& layers);

    /// Every layer but those.
    static int GetLayerNoMask(const std::vector<std::string>& names);
    static int GetLayerNoMask(const std::vector<int>& layers);

private:
    static int LookUp(const std::string& name);

    template <const char* const* Name>
    static int NumberOf() {
        static const int number = LookUp(*Name);
        return number;
    }
};

}  // namespace lumora
