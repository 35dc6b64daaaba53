#include "client/core/events/Types.h"

#include "client/core/events/EventManagerAgent.h"
#include "client/core/events/EventName.h"
#include "client/core/events/EventRelays.h"
#include "client/core/util/Types.h"
#include "engine/physics/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace lumora {

void RegisterEventTypes() {
    using enum EventName;

    engine::RegisterPhysicsTypes();
    RegisterUtilTypes();
    engine::RegisterType<EventManagerAgent>("EventManagerAgent");
    engine::RegisterType<EventAnimation>("EventAnimation");
    engine::RegisterType<EventCollision>("EventCollision");
    engine::RegisterType<EventCollision2D>("EventCollision2D");
    engine::RegisterEnum<EventName>("EventName",
                                    {{"LoginStart", LoginStart},
                                     {"LoadLoginViewComplete", LoadLoginViewComplete},
                                     {"SpriteAtlasCallback", SpriteAtlasCallback},
                                     {"AnimationMessage", AnimationMessage},
                                     {"CollisionEnter", CollisionEnter},
                                     {"CollisionExit", CollisionExit},
                                     {"CollisionStay", CollisionStay},
                                     {"CollisionEnter2D", CollisionEnter2D},
                                     {"CollisionExit2D", CollisionExit2D},
                                     {"CollisionStay2D", CollisionStay2D},
                                     {"TriggerEnter", TriggerEnter},
                                     {"TriggerExit", TriggerExit},
                                     {"TriggerStay", TriggerStay},
                                     {"TriggerEnter2D", TriggerEnter2D},
                                     {"TriggerExit2D", TriggerExit2D},
                                     {"TriggerStay2D", TriggerStay2D},
                                     {"ParseCommandLineArgs", ParseCommandLineArgs},
                                     {"ExcuteCustomCommand", ExcuteCustomCommand},
                                     {"GameLoop", GameLoop},
                                     {"GameLoopLaterUpdate", GameLoopLaterUpdate},
                                     {"RequestDownloadAssetBundle", RequestDownloadAssetBundle}},
                                    engine::UnnamedValues::Taken);
}

}  // namespace lumora
