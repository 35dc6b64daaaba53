/*
 * Fires a beat, a list of script listeners, from C++ and checks what changing the list or failing
 * during a beat does. The fixture runs the base script first, because that defines the beats that
 * it then looks up by name.
 */
#include "engine/script/Beat.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"
#include "engine/script/BaseScript.h"
#include "tests/support/script/TestScript.h"

namespace engine {
namespace {

class BeatTest : public testing::Test {
protected:
    BeatTest() {
        script.Run(BaseScriptSource());
        beat = {script.state, "UpdateBeat"};
    }

    // Empties the script's global, fires once with 7 and returns what the listeners wrote.
    std::string Heard() {
        script.Run("heard = ''");
        beat.Fire(7);
        return script.Evaluate<std::string>("heard");
    }

    TestScript script;
    // Declared after the script so that it is destroyed before the state it refers to.
    Beat beat;
};

TEST_F(BeatTest, ListenersMayBeAddedAndRemovedDuringABeat) {
    script.Run(R"(
        local function Listener(name) return function(value) heard = heard .. name .. value end end
        local b, c, d = Listener("b"), Listener("c"), Listener("d")
        local function a()
            heard = heard .. "a"
            UpdateBeat:Remove(a)
            UpdateBeat:Remove(b)
            UpdateBeat:Add(d)
        end
        for _, listener in ipairs({a, b, c, a}) do UpdateBeat:Add(listener) end
        LateUpdateBeat:Add(b)
    )");
    // Removed by a before their turn, b and the second a stay silent. The added d waits for the
    // next beat.
    EXPECT_EQ(Heard(), "ac7");
    EXPECT_EQ(Heard(), "c7d7");
}

TEST_F(BeatTest, AnErrorIsThrownAndTheNextBeatRunsAgain) {
    script.Run(R"(
        UpdateBeat:Add(function() if not failed then failed = true; error("once") end end)
        UpdateBeat:Add(function() heard = "second" end)
    )");
    EXPECT_THAT([&] { Heard(); }, testing::ThrowsMessage<ScriptError>(testing::HasSubstr("once")));
    // The failed beat must not leave the list stuck: both listeners run now, and the first no
    // longer throws.
    EXPECT_EQ(Heard(), "second");
    EXPECT_THAT(script.ErrorOf("UpdateBeat:Add(nil)"), testing::HasSubstr("expected a function"));
}

}  // namespace
}  // namespace engine
