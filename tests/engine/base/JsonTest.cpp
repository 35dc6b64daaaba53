/*
 * Checks that JSON keeps order and exact numbers, finds members after edits and refuses bad text.
 */
#include "engine/base/Json.h"

#include <gmock/gmock.h>

#include "engine/base/Error.h"

namespace engine {

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    // The integer is one past 2^53 in size, which a double cannot hold, so integers must not pass
    // through one.
    const std::string text = R"({"z":1.5,"a":[true,null,-9007199254740993],"名":"\"\n\u0001"})";
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF" + text).Dump(), text);
    EXPECT_EQ(Json(0.1f).Dump(), "0.1");
}

TEST(Json, FindsMembersOfLargeObjectsAfterARemoval) {
    Json object;
    for (int i = 0; i < 40; ++i) object.Set(std::to_string(i), i);
    // Removing a member from the middle shifts the later ones, so lookups of "20" and "39" would
    // miss on stale positions.
    object.Remove("3");
    object.Set("new", 1);
    object.Set("39", -1);
    EXPECT_EQ(object.Size(), 40u);
    EXPECT_EQ(object["20"].AsInteger(), 20);
    EXPECT_EQ(object["39"].AsInteger(), -1);
    EXPECT_TRUE(object["3"].IsNull());
}

TEST(Json, RefusesBadTextWithItsLine) {
    EXPECT_THAT([] { Json::Parse("{\n\"a\": 1,\n}"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("line 3")));
    // The deep nesting must be refused before recursion uses up the stack.
    for (const std::string& text : {std::string(), std::string("{} x"), std::string(100000, '[')}) {
        EXPECT_FALSE(Json::TryParse(text));
    }
}

}  // namespace engine
