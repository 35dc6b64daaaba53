#pragma once

#include <string>

#include "client/core/settings/Singleton.h"

namespace lumora {

/// Gameplay constants, names of shared scene objects, preferences keys and debug switches, for a game's
/// native code.
class SystemGlobalSetting : public Singleton<SystemGlobalSetting> {
public:
    /// Whether the device model contains "huawei" in any case.
    static bool IsHuaWei();

    static inline bool Debug_Timebias = true;
    static inline bool Debug_HideHpBar = false;
    static inline bool Debug_Flash = false;
    static inline bool Debug_Mat = false;
    static inline bool Debug_UI = false;
    static inline bool Debug_Gc = false;
    static inline bool open_charge = true;
    static inline bool UseTimeScale = true;

    // Names of scene objects.
    static inline std::string GAMESTORY = "GameStory";
    static inline std::string SCENE_MANAGER = "GameManager";  ///< Hosts the manager singletons.
    static inline std::string SCENEOBJEXPLODER = "SceneExploder";
    static inline std::string SCENEOBJSHADOWS = "SceneObjShadows";
    static inline std::string EXITCONTAINER = "ExitContainer";
    static inline std::string WEATHERRAIN = "WeatherRain";
    static inline std::string WEATHERGROUND = "RainGround";
    static inline std::string EFFECT_ROOT_NAME = "EffectRoot";
    static inline std::string SOUND_ROOT_NAME = "SoundRoot";

    static constexpr float Gravity = -9.8f;
    static constexpr float NpcFindDistance = 2.0f;
    static constexpr float MonsterAIFindDistance = 2.0f;
    static constexpr float PlayerMoveSpeed = 4.6f;
    static constexpr float ConveyPointRadius = 3.0f;
    static constexpr float JumpPointRadius = 0.5f;
    static constexpr float MonsterMoveSpeed = 2.0f;
    static constexpr float HorseMoveSpeed = 6.26f;
    static constexpr float HitTimeScale = 0.1f;
    static constexpr float PlayTimeScale = 1.0f;
    static constexpr float TimeScaleDuration = 3.0f;

    // Preferences keys. They are stored on players' devices, so their spelling must stay.
    static constexpr const char* Debug_Ip = "Debug_Ip";
    static constexpr const char* Debug_Port = "Debug_Port";
    static constexpr const char* Debug_Id = "Debug_Id";
    static constexpr const char* Debug_SkillList = "Debug_SkillList";
    static constexpr const char* Debug_DanjiSceneId = "Debug_DanjiSceneId";
    static constexpr const char* HideFlyWord = "HideFlyWord";
    static constexpr const char* HideSound = "HideSound";
    static constexpr const char* HideSceneSound = "HideSceneSound";
    static constexpr const char* HideSceneEffect = "HideSceneEffect";
    static constexpr const char* HideEquipEffect = "HideEquipEffect";
    static constexpr const char* ShowLightShadow = "ShowLightShadow";
    static constexpr const char* HideOtherPlayer = "HideOtherPlayer";
    static constexpr const char* HideSkillEffect = "HideSkillEffect";
    static constexpr const char* HPPoolSetting = "HPPoolSetting";
    static constexpr const char* GameQuality = "GameQuality";
    static constexpr const char* HidePrivateChat = "HidePrivateChat";
    static constexpr const char* HideTeamInvitate = "HideTeamInvitate";
    static constexpr const char* NoLookTarget = "NoLookTarget";
    static constexpr const char* UseSystemKeyBoard = "UseSystemKeyBoard";
    static constexpr const char* HidePlayerWing = "HidePlayerWing";
    static constexpr const char* Debug_Account = "Debug_Account";
    static constexpr const char* Debug_Passworld = "Debug_Passworld";
    static constexpr const char* BiaoCarLootFirst = "BiaoCarLootFirst";
    static constexpr const char* AgreeUserProtocol = "AgreeUserProtocol";
    static constexpr const char* IsCopyWxPublicNumber = "IsCopyWxPublicNumber";
    static constexpr const char* SelectLoginSsign = "SelectLoginSsign";
    static constexpr const char* PlayerMaxLevel = "Pruo_PlayerMaxLevel";

    bool isOnLine = true;
    int m_maxPlayerNum = -1;
    float SkillClickTimeOut = 0.2f;  ///< Seconds.
};

}  // namespace lumora
