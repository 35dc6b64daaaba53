/*
 * Checks a dictionary that keeps insertion order, in memory and when stored as JSON, and the
 * helpers that add and delete array elements. The stored form goes through the reflection of a
 * small record type.
 */
#include <gmock/gmock.h>

#include "client/core/util/ArrayHelper.h"
#include "client/core/util/SerializableDictionary.h"
#include "engine/reflect/Storage.h"
#include "engine/reflect/TypeBuilder.h"
#include "tests/support/LogCapture.h"

namespace lumora {
namespace {

using testing::ElementsAre;
using Prices = SerializableDictionary<std::string, int>;

TEST(SerializableDictionary, KeepsItsOrderThroughChanges) {
    // Set on an existing key keeps its place, while a removed key that is added again goes to the
    // end: c, b, a becomes b, a, c.
    Prices prices({{"c", 1}, {"b", 2}, {"a", 3}});
    EXPECT_TRUE(prices.Remove("c"));
    EXPECT_FALSE(prices.Remove("c"));
    prices.Set("b", 20);
    prices.Add("c", 10);
    EXPECT_THROW(prices.Add("a", 0), engine::Error);
    EXPECT_THAT(prices.Keys(), ElementsAre("b", "a", "c"));
    EXPECT_THAT(prices.Values(), ElementsAre(20, 3, 10));
    EXPECT_EQ(prices["a"], 3);

    // Three pairs do not fit into four slots from index 2, but they do from index 1, where they
    // fill 1 to 3 and c comes last.
    std::vector<Prices::Pair> array(4);
    EXPECT_THROW(prices.CopyTo(array, 2), engine::Error);
    prices.CopyTo(array, 1);
    EXPECT_EQ(array[3].Key, "c");

    prices.Clear();
    EXPECT_EQ(prices.TryGetValue("a"), std::nullopt);
    EXPECT_THROW(prices["a"], engine::Error);
    prices.Add("a", 1);
    EXPECT_EQ(prices.Count(), 1);
    // A repeated key in the initial list takes the later value, whereas Add throws on one.
    EXPECT_EQ(Prices({{"twice", 1}, {"twice", 2}})["twice"], 2);
}

struct Shop {
    // Describe tells the reflection which member to store and under which name; RegisterType has
    // to run before records are read or written.
    static void Describe(engine::TypeBuilder<Shop>& type) {
        type.Field("prices", &Shop::prices, engine::Stored);
    }

    Prices prices;
};

TEST(SerializableDictionary, IsStoredInItsOrder) {
    engine::RegisterType<Shop>("Shop");
    // The keys stand in reverse alphabetical order, so sorting them on the way would change the
    // text.
    const std::string stored = R"({"prices":{"z":1,"a":2}})";
    const Shop shop = engine::ReadRecord<Shop>(engine::Json::Parse(stored));
    EXPECT_EQ(shop.prices["a"], 2);
    EXPECT_EQ(engine::WriteRecord(shop).Dump(), stored);
}

TEST(ArrayHelper, OnlyWarnsOfAnIndexOutsideTheArray) {
    engine::LogCapture log;
    std::vector<int> array = {7};
    // Without a value a default element is appended, so {7} grows to {7, 0} and then {7, 0, 9}.
    // Index 3 equals the size and is refused like -1, and index 0 removes the 7.
    ArrayHelper::AddArrayElement(array);
    ArrayHelper::AddArrayElement(array, 9);
    for (const int index : {3, -1, 0}) ArrayHelper::DeleteArrayElement(array, index);
    EXPECT_THAT(array, ElementsAre(0, 9));
    EXPECT_THAT(log.Messages(), ElementsAre("invalid index in DeleteArrayElement: 3",
                                            "invalid index in DeleteArrayElement: -1"));
}

}  // namespace
}  // namespace lumora
