#pragma once

#include <cstdint>

namespace lumora {

/// The ids of the event table. Numbers without a name are just as valid.
enum class EventName : std::int32_t {
    LoginStart = 6,               ///< Raised once the scripts have started.
    LoadLoginViewComplete = -10,  ///< Raised by the scripts; the game loop then removes the update screen.
    SpriteAtlasCallback = -12,    ///< With the atlas's tag.
    AnimationMessage = -14,       ///< With the animation event.

    // With the collision or the other collider, and the relay's own scene object.
    CollisionEnter = -15,
    CollisionExit = -16,
    CollisionStay = -17,
    CollisionEnter2D = -18,
    CollisionExit2D = -19,
    CollisionStay2D = -20,
    TriggerEnter = -21,
    TriggerExit = -22,
    TriggerStay = -23,
    TriggerEnter2D = -24,
    TriggerExit2D = -25,
    TriggerStay2D = -26,

    // Only the scripts raise these.
    ParseCommandLineArgs = -11,
    ExcuteCustomCommand = -13,  ///< Scripts know it by this spelling.
    GameLoop = 3,
    GameLoopLaterUpdate = 4,
    RequestDownloadAssetBundle = 799,
};

}  // namespace lumora
