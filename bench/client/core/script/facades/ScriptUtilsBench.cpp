/*
 * Checks that scripts can set and read positions without allocating, neither in native code nor on
 * the script heap. One Lua function makes 100,000 round trips, and both kinds of growth are added
 * into one figure that must be zero.
 */
#include "bench/support/Bench.h"
#include "client/core/script/facades/Types.h"
#include "engine/reflect/ScriptFunction.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace lumora {
namespace {

using namespace engine;

TEST(ScriptUtils, PlacesAreSetAndReadFromScriptsWithoutAllocating) {
    RegisterFacadeTypes();
    TestScene scene;
    TestScript lua;
    lua.Set("hero", scene.Add("Hero")->GetTransform());
    // The functions are fetched once into locals, so the loop measures the calls and not table
    // lookups. Each step feeds the position read back into the next one, so x ends at 100,000 only
    // if every round trip is exact.
    const ScriptFunction walk(lua.Run(R"(
        local hero, SetPosition, GetPosition = hero, ScriptUtils.SetPosition, ScriptUtils.GetPosition
        return function()
            local x, y, z = 0, 0, 0
            for step = 1, 1e5 do
                SetPosition(hero, x + 1, y, z + 0.5)
                x, y, z = GetPosition(hero)
            end
            assert(x == 1e5)
        end
    )"));
    // A first walk outside the count takes the allocations that happen only once.
    walk();
    // A collection during the walk could free memory and hide what the walk allocated.
    lua.Run("collectgarbage('stop')");
    const size_t heapBefore = lua.state.BytesInUse();
    const size_t allocations = bench::CountAllocations([&] { walk(); });
    bench::AtMost("ScriptUtils: allocations and script heap bytes of 100,000 SetPosition and GetPosition",
                  static_cast<double>(allocations + lua.state.BytesInUse() - heapBefore), 0);
}

}  // namespace
}  // namespace lumora
