/*
 * Checks the dispatcher that holds the listeners of each event id. A listener is an object paired
 * with one of its methods, and adding or removing goes by that pair. Each Ear appends to one
 * shared string, so a single comparison shows who was called and in which order.
 */
#include "client/core/events/EventManager.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"

namespace lumora {
namespace {

constexpr auto id = EventName::LoginStart;

struct Ear {
    void Plain() {
        *heard += name;
        if (then) then();
    }
    void WithNumber(int number) { *heard += std::to_string(number); }

    std::string* heard;
    std::string name;
    // Runs inside the call, so a test can change the table or throw halfway through a dispatch.
    std::function<void()> then;
};

class EventDispatcherTest : public testing::Test {
protected:
    template <class... Args>
    std::string Heard(const Args&... arguments) {
        heard.clear();
        table.DispatchEvent(id, arguments...);
        return heard;
    }

    EventDispatcher table;
    std::string heard;
    Ear a{&heard, "a"}, b{&heard, "b"}, c{&heard, "c"};
};

TEST_F(EventDispatcherTest, AListenerThatIsAddedAgainMovesToTheEnd) {
    for (Ear* ear : {&a, &b, &a}) table.AddEventListener(id, {*ear, &Ear::Plain});
    EXPECT_EQ(Heard(), "ba");
    table.RemoveAll();
    EXPECT_EQ(Heard(), "");
}

TEST_F(EventDispatcherTest, AnIdKeepsOneArityUntilItsLastListenerLeaves) {
    table.AddEventListener(id, {a, &Ear::WithNumber});
    // Refused, because the id holds a listener for one number; dispatches with none or two then
    // reach nobody.
    table.AddEventListener(id, {a, &Ear::Plain});
    table.RemoveEventListener(id, {a, &Ear::Plain});
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(Heard(7, 8), "");
    EXPECT_EQ(Heard(7), "7");

    table.RemoveEventListener(id, {a, &Ear::WithNumber});
    table.AddEventListener(id, {a, &Ear::Plain});
    EXPECT_EQ(Heard(), "a");
}

TEST_F(EventDispatcherTest, ChangesDuringADispatchCountFromTheNextAndAnErrorEndsIt) {
    for (Ear* ear : {&a, &b}) table.AddEventListener(id, {*ear, &Ear::Plain});
    a.then = [&] {
        table.RemoveEventListener(id, {b, &Ear::Plain});
        table.AddEventListener(id, {c, &Ear::Plain});
    };
    // The first dispatch still calls b, which a has just removed, and not c, which a has just
    // added.
    EXPECT_EQ(Heard(), "ab");
    EXPECT_EQ(Heard(), "ac");

    a.then = [] { throw engine::Error("failed"); };
    EXPECT_THROW(Heard(), engine::Error);
    EXPECT_EQ(heard, "a");
}

}  // namespace
}  // namespace lumora
