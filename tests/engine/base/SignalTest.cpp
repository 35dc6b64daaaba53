/*
 * Checks that a signal copes with listeners that change it during an emission: they drop
 * themselves and a later listener, add a new one and finally destroy the signal.
 */
#include "engine/base/Signal.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Signal, ListenersMayChangeItWhileItEmits) {
    auto signal = std::make_unique<Signal<int>>();
    std::string calls;
    Subscription second;
    Subscription first = signal->Subscribe([&](int) {
        calls += "a";
        first.Reset();
        second.Reset();
        signal->Connect([&](int) {
            calls += "c";
            signal.reset();
        });
    });
    second = signal->Subscribe([&](int) { calls += "b"; });
    // Still held when the signal dies in the second emission, so this subscription has to end
    // after its signal.
    const Subscription outliving = signal->Subscribe([](int) {});

    // Neither the dropped b nor the newly connected c runs in the emission that changed them.
    signal->Emit(1);
    EXPECT_EQ(calls, "a");
    signal->Emit(2);
    EXPECT_EQ(calls, "ac");
}

}  // namespace engine
