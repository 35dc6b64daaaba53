/*
 * Registers the physics types first, and then the five navigation classes, each under its full
 * name within `Engine.AI`. A new navigation class that is to be found by name needs its own line
 * here.
 */
#include "engine/navigation/Types.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshLink.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Types.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterNavigationTypes() {
    RegisterPhysicsTypes();
    RegisterType<NavMesh>("Engine.AI.NavMesh");
    RegisterType<NavMeshAgent>("Engine.AI.NavMeshAgent");
    RegisterType<NavMeshLink>("Engine.AI.NavMeshLink");
    RegisterType<NavMeshObstacle>("Engine.AI.NavMeshObstacle");
    RegisterType<NavMeshSurface>("Engine.AI.NavMeshSurface");
}

}  // namespace engine
