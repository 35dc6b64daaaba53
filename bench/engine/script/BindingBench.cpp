/*
 * Compares a method bound through the type registry with the same method bound by hand through the
 * plain Lua API. Both bindings reach one Mover, and the same script loop calls each a million
 * times. Time is compared first; then the collector is stopped and the bound call must allocate
 * nothing.
 */
#include <lua.hpp>

#include "bench/support/Bench.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace engine {
namespace {

struct Mover : Component {
    Vec3 place;

    void Move(float x, float y, float z) { place += Vec3(x, y, z); }
    static void Describe(TypeBuilder<Mover>& type) { type.Method("Move", &Mover::Move); }
};

int MoveByHand(lua_State* lua) {
    // The userdata holds a pointer to the Mover, hence the double dereference. Argument 1 is the
    // object before the colon, so the floats start at 2; a wrong type raises a Lua error.
    Mover& mover = **static_cast<Mover**>(luaL_checkudata(lua, 1, "HandWritten"));
    const auto number = [&](int index) { return static_cast<float>(luaL_checknumber(lua, index)); };
    mover.Move(number(2), number(3), number(4));
    return 0;
}

// The userdata borrows the Mover and does not keep it alive, so the Mover must outlive the calls.
// The Lua stack ends as it began.
void BindByHand(lua_State* lua, Mover& mover) {
    *static_cast<Mover**>(lua_newuserdata(lua, sizeof(Mover*))) = &mover;
    luaL_newmetatable(lua, "HandWritten");
    lua_newtable(lua);
    lua_pushcfunction(lua, &MoveByHand);
    lua_setfield(lua, -2, "Move");
    // The function is already popped, so -2 is now the metatable and the methods table becomes its
    // __index.
    lua_setfield(lua, -2, "__index");
    lua_setmetatable(lua, -2);
    lua_setglobal(lua, "byHand");
}

}  // namespace

TEST(Binding, MethodCall) {
    TestScene scene;
    RegisterType<Mover>("Mover");
    TestScript lua;
    const auto mover = scene.Add<Mover>();
    lua.Set("bound", mover);
    BindByHand(lua.state.Raw(), *mover);
    const auto loopOver = [&](const std::string& global) {
        // The local keeps the lookup of the global out of the timed loop.
        return ScriptFunction(lua.Run("local mover = " + global +
                                      " return function() for i = 1, 1e6 do mover:Move(1, 2, 3) end end"));
    };
    const ScriptFunction bound = loopOver("bound");
    const ScriptFunction byHand = loopOver("byHand");

    bench::AtMost("binding: a bound method with three floats / a hand-written lua_CFunction",
                  bench::BestSeconds([&] { bound(); }, 9) / bench::BestSeconds([&] { byHand(); }, 9), 1.25);
    // With collection stopped, garbage made by the calls stays in the heap and shows in
    // BytesInUse. The call after this takes first-use allocations out of the count.
    lua_gc(lua.state.Raw(), LUA_GCSTOP, 0);
    bound();
    const size_t heapBefore = lua.state.BytesInUse();
    const size_t allocations = bench::CountAllocations([&] { bound(); });
    bench::AtMost("binding: allocations and script heap bytes of a million such calls",
                  static_cast<double>(allocations + lua.state.BytesInUse() - heapBefore), 0);
}

}  // namespace engine
