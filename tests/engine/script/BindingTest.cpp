/*
 * Registers C++ types with the script side and checks that scripts reach their members, get clear
 * errors for misuse, lose no integer bits and can outlive or end their state. The types cover the
 * kinds of member a description can hold: fields, statics, events, methods, overloads and
 * inheritance. The fixture creates a horse from a script and keeps a handle to it, so a test can
 * act on one side and look from the other.
 */
#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestScene.h"
#include "tests/support/script/TestScript.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

enum class Mood { Calm, Wild = 5 };

struct Purse {
    // 64 bits wide, to hold values that a double cannot represent exactly.
    int64_t coins = 0;

    static void Describe(TypeBuilder<Purse>& type) {
        // Common returns a reference to one static purse, so a script that changes it finds the
        // change on its next call, while New gives a fresh purse with 0 coins.
        type.Constructor<>().Field("coins", &Purse::coins, Scripted).StaticMethod("Common", []() -> Purse& {
            static Purse common;
            return common;
        });
    }
};

struct Animal : Component {
    static inline int herds = 1;
    Mood mood = Mood::Calm;
    uint64_t tagNumber = 0;
    uint8_t legs = 4;
    // Described twice below: scripts can read it as "age" but not assign it, and under its own
    // name it is only stored, so scripts do not see it at all.
    int secret = 0;
    std::vector<Vec3> trail;
    std::map<std::string, int> meals;
    std::function<int(int)> onFed;
    Signal<int, const std::string&> called;
    Value keepsake;

    // The reference parameters become further results in a script: Weigh(2) returns three values.
    // Without a factor the default 10 from the description applies, so the weight is 10 * 4 = 40.
    bool Weigh(float factor, float& weight, std::string& unit) const {
        weight = factor * legs;
        unit = "kg";
        return true;
    }
    // The cast cuts towards zero: -3 steps at pace 0.5 make -1.5, then -1, and with 4 legs the
    // result is 3.
    int Trot(int steps, float pace) const {
        return static_cast<int>(static_cast<float>(steps) * pace) + legs;
    }

    static void Describe(TypeBuilder<Animal>& type) {
        // The four forms of Say are told apart by the arguments: 1 is whole, 1.5 a fraction, '1' a
        // text although it looks like a number, and a table of three a vector, whose optional
        // second argument may be left out. Outruns takes any Object, so its errors speak of an
        // Object and not of an Animal.
        type.StaticField("herds", &herds)
            .Field("mood", &Animal::mood, Scripted)
            .Field("tagNumber", &Animal::tagNumber, Scripted)
            .Field("legs", &Animal::legs, Scripted)
            .Field("age", &Animal::secret, Scripted | ReadOnly)
            .Field("secret", &Animal::secret, Stored)
            .Field("trail", &Animal::trail, Scripted)
            .Field("meals", &Animal::meals, Scripted)
            .Field("onFed", &Animal::onFed, Scripted)
            .Field("keepsake", &Animal::keepsake, Scripted)
            .Event("called", &Animal::called)
            .Method("Weigh", &Animal::Weigh, {10})
            .Method("Trot", &Animal::Trot)
            .Method("Outruns", [](const Object& self, double pace) { return self.IsAlive() && pace > 1; })
            .Method("Feed", [](Animal& self, int amount) { return self.onFed(amount); })
            .Method("Say", [](Animal&, int) { return "whole"; })
            .Method("Say", [](Animal&, float) { return "fraction"; })
            .Method("Say", [](Animal&, const std::string&) { return "text"; })
            .Method("Say", [](Animal&, Vec3, std::optional<bool>) { return "vector"; });
    }
};

struct Horse : Animal {
    // Naming the base is enough for scripts to reach the Animal's members, statics included,
    // through a Horse.
    static void Describe(TypeBuilder<Horse>& type) { type.Base<Animal>(); }
};

// A transform of another type. A script that fetched the object's transform before this one was
// added must find "depth" through the handle it already has.
struct Anchor : Transform {
    int depth = 3;
    static void Describe(TypeBuilder<Anchor>& type) {
        type.Base<Transform>().Field("depth", &Anchor::depth, Scripted);
    }
};

class Binding : public testing::Test {
protected:
    Binding() {
        RegisterEnum<Mood>("Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
        RegisterType<Purse>("Purse");
        RegisterType<Animal>("Animal");
        RegisterType<Horse>("Farm.Horse");
        RegisterType<Anchor>("Anchor");
        // The state is made only after the types are registered. It is optional so that a test can
        // end it early.
        lua.emplace();
        horse = FromValue<Ref<Horse>>(lua->Run(R"(
            stable = Engine.SceneObject.New("Stable")
            horse = stable:AddComponent(Farm.Horse)
            return horse)"));
    }

    // Members are destroyed in reverse order, so the handle and the script state go before the
    // scene.
    TestScene scene;
    std::optional<TestScript> lua;
    Ref<Horse> horse;
};

}  // namespace

TEST_F(Binding, MembersAreReachedAsTheContractSays) {
    // All of these run on the same horse and state, so what one line assigns is still there for
    // the next. Enum values read as their numbers, hence the 5 for Wild. Vec3.New(1) leaves y and
    // z at zero: (2, 4, 6) - (1, 0, 0) = (1, 4, 6). Tables turn into vectors by position or by
    // name, so the trail line gives 5 + 2 = 7.
    const char* truths[] = {
        "stable:GetComponent(Animal) == horse and ({[horse] = true})[stable:GetComponent('Horse')]",
        "horse.sceneObject.name == 'Stable' and stable:FindChild('none') == nil",
        "(function() horse.mood = Mood.Wild return horse.mood end)() == 5",
        "(function() Animal.herds = 7 return Farm.Horse.herds end)() == 7",
        "select('#', horse:Weigh(2)) == 3 and select(2, horse:Weigh()) == 40 and select(3, horse:Weigh()) == "
        "'kg'",
        "horse:Trot(2, 1.5) == 7 and horse:Trot(-3, 0.5) == 3 and horse:Trot('2', 1) == 6 and "
        "Animal.Trot(horse, 1, 1) == 5 and horse:Outruns(2) and not horse:Outruns(1)",
        "horse:Say(1) .. horse:Say(1.5) .. horse:Say('1') .. horse:Say({1, 2, 3}) == "
        "'wholefractiontextvector'",
        "Engine.Vec3.New(1, 2, 3) * 2 - Engine.Vec3.New(1) == -Engine.Vec3.New(-1, -4, -6)",
        "(function() horse.trail = {{1, 2, 3}, {y = 5}} return horse.trail[2].y + #horse.trail end)() == 7",
        "(function() horse.meals = {hay = 2} return horse.meals.hay end)() == 2",
        "(function() local t = {} horse.keepsake = t return horse.keepsake == t end)()",
        "(function() Purse.Common().coins = 3 return Purse.Common().coins + Purse.New().coins end)() == 3",
        "(function() local t = stable.transform stable:AddComponent(Anchor) return t.depth end)() == 3",
        "coroutine.wrap(function() horse.onFed = function(n) return n + 1 end return horse:Feed(1) end)() == "
        "2",
    };
    for (const char* truth : truths) EXPECT_TRUE(lua->Evaluate<bool>(truth)) << truth;
}

TEST_F(Binding, MisuseIsAScriptErrorThatNamesTheMember) {
    // The order matters: from the case that destroys the stable onwards, the horse is gone and its
    // members must report a destroyed object. Ranges follow the C++ type, so 256 does not fit the
    // 8-bit legs and 2^32 does not fit an int. One case replaces the global "type" for a while, to
    // show that the argument check does not depend on it.
    const struct {
        const char *code, *message;
    } cases[] = {
        {"horse:Weigh('much')", "test:1: Horse.Weigh: expected a number, got a text"},
        {"horse:Weigh(0/0)", "Horse.Weigh: expected a number, got NaN"},
        {"horse.Weigh(2)", "Horse.Weigh: expected a Animal, got a number"},
        {"horse:Feed()", "Horse.Feed: 1 argument(s) too few"},
        {"horse:Trot(0/0, 1)", "Horse.Trot: expected a number, got NaN"},
        {"horse:Trot(1, 0/0)", "Horse.Trot: expected a number, got NaN"},
        {"horse:Trot(2^32, 1)", "test:1: Horse.Trot: 4294967296 is out of range"},
        {"horse:Trot(1, '1')", "test:1: Horse.Trot: expected a number, got a text"},
        {"local t = type type = function() return 'number' end "
         "local _, e = pcall(horse.Trot, horse, 1, '1') type = t error(e, 0)",
         "Horse.Trot: expected a number, got a text"},
        {"horse:Trot(1)", "Horse.Trot: 1 argument(s) too few"},
        {"horse:Trot(1, 2, 3)", "Horse.Trot: 1 argument(s) too many"},
        {"horse.Trot(stable, 1, 1)", "Horse.Trot: expected a Animal, got a SceneObject"},
        {"horse:Outruns(0/0)", "Horse.Outruns: expected a number, got NaN"},
        {"horse:Say(true)", "Horse.Say: no form takes (a Horse, a boolean)"},
        {"horse.legs = 256", "test:1: Horse.legs: 256 is out of range"},
        {"horse.tagNumber = math.huge", "Horse.tagNumber: inf is out of range"},
        {"horse.mood = 3", "Horse.mood: Mood has no value 3"},
        {"horse.age = 1", "Horse has no member \"age\" to assign"},
        {"return horse.secret", "Horse has no member \"secret\""},
        {"horse.trail = {{q = 1}}", "Horse.trail: a Vec3 has no field \"q\""},
        {"stable:AddComponent(Purse)", "SceneObject.AddComponent: a Purse cannot be added"},
        {"stable:SetParent(io.stdout)", "SceneObject.SetParent: expected a SceneObject, got a script value"},
        {"stable:SetParent(horse)", "SceneObject.SetParent: expected a SceneObject, got a Horse"},
        {"horse.onFed = function() return horse:Feed(1) end horse:Feed(1)", "too deeply"},
        {"stable:Destroy() return horse.legs", "Horse.legs: expected a Animal, got a destroyed object"},
        {"horse:Weigh(1)", "Horse.Weigh: expected a Animal, got a destroyed object"},
        {"horse:Trot(1, 1)", "test:1: Horse.Trot: expected a Animal, got a destroyed object"},
        {"horse:Outruns(1)", "Horse.Outruns: expected a Object, got a destroyed object"},
        {"horse.legs = 3", "Horse.legs: expected a Animal, got a destroyed object"},
    };
    // A case matches if the message contains the expected text, so only some of them pin down the
    // "test:1:" position.
    for (auto [code, message] : cases) EXPECT_THAT(lua->ErrorOf(code), HasSubstr(message)) << code;
    EXPECT_FALSE(lua->Evaluate<bool>("Engine.Object.IsAlive(horse)"));
}

TEST_F(Binding, WideIntegersLoseNoBits) {
    // The wide values are given as text because a double is exact only up to 2^53 =
    // 9007199254740992. Reading, comparing, subtracting and joining to a string must all keep the
    // last digit, while a small value such as 42 still equals a plain number.
    lua->Run(R"(
        horse.tagNumber = "18446744073709551615"
        local largest = horse.tagNumber
        assert(tostring(largest) == "18446744073709551615" and largest == horse.tagNumber)
        horse.tagNumber = largest - 1
        assert(horse.tagNumber < largest and "#" .. horse.tagNumber == "#18446744073709551614")
        local purse = Purse.New()
        purse.coins = "-9007199254740993"
        assert(tostring(purse.coins) == "-9007199254740993")
        purse.coins = 42
        assert(purse.coins == 42))");
    // Looks from the C++ side, so that two errors in the conversions there and back cannot cancel
    // out.
    EXPECT_EQ(horse->tagNumber, UINT64_MAX - 1);
}

TEST_F(Binding, ScriptsListenToSignalsAndTheirErrorsCarryATraceback) {
    lua->Run(R"(
        function hear(times, name) heard = name:rep(times) end
        horse.called:Add(hear))");
    horse->called.Emit(2, "ho");
    // Removal goes by the function itself, so "hear" must still be the same value that was added.
    lua->Run(
        "horse.called:Remove(hear); horse.called:Add(function() local function inner() error('shy') end "
        "inner() end)");
    try {
        horse->called.Emit(3, "hi");
        ADD_FAILURE();
    } catch (const ScriptError& error) {
        EXPECT_THAT(error.what(), HasSubstr("shy"));
        // The name of the inner function appears only in the traceback, which has to be taken
        // before the error unwinds the script's stack.
        EXPECT_THAT(error.traceback, HasSubstr("inner"));
    }
    // Still from the first signal: had the removal failed, the second could have left "hihihi".
    EXPECT_EQ(lua->Evaluate<std::string>("heard"), "hoho");
}

TEST_F(Binding, AFunctionHandleOutlivesItsStateInert) {
    lua->Run("Game = {Rules = {Double = function(n) return 2 * n end}}; horse.onFed = Game.Rules.Double");
    const ScriptFunction twice = lua->state.FindFunction("Game.Rules.Double");
    EXPECT_EQ(twice(4), Value(8));
    // A gap in the path gives an empty handle and no error.
    EXPECT_FALSE(lua->state.FindFunction("Game.Missing.Double"));
    // A copy of the field, so it still holds the script function after onFed is replaced below.
    const std::function<int(int)> callback = horse->onFed;
    EXPECT_EQ(callback(4), 8);

    // The state ends from inside one of its own calls.
    horse->onFed = [&](int) { return lua.reset(), 0; };
    // Feed resets the state while this very function is running. The call must still come back and
    // finish, and its result must reach C++.
    EXPECT_EQ(ScriptFunction(lua->Run("return function() horse:Feed(1) return 'finished' end"))(),
              Value("finished"));
    // With the state gone, the handle tests false and a call gives an empty value. The typed
    // callback cannot return that, so it gives 0.
    EXPECT_FALSE(twice);
    EXPECT_TRUE(twice(4).IsNone());
    EXPECT_EQ(callback(4), 0);
}

TEST_F(Binding, ScriptsComeFromTheLoaderAndPrintToTheLog) {
    const LogCapture log;
    // A required module arrives with its dots turned into slashes and without an extension, while
    // RunFile passes its name on unchanged. No value means that there is no such script.
    lua->state.SetLoader([](const std::string& name) -> std::optional<std::string> {
        if (name == "ui/login") return "return {title = 'Login'}";
        if (name == "Main.lua") return "print(require('ui.login').title, 2, nil)";
        return std::nullopt;
    });
    lua->state.RunFile("Main.lua");
    // Print joins its arguments with tabs, writes nil as a word and makes one log message of the
    // whole.
    EXPECT_THAT(log.Messages(), testing::ElementsAre("Login\t2\tnil"));
    // The message must not list native libraries among the places that were searched.
    EXPECT_THAT(lua->ErrorOf("require 'gone'"),
                AllOf(HasSubstr("module 'gone' not found"), testing::Not(HasSubstr(".so"))));
    EXPECT_THAT([&] { lua->state.RunFile("Gone.lua"); },
                testing::ThrowsMessage<ScriptError>("cannot open Gone.lua"));
}

}  // namespace engine
