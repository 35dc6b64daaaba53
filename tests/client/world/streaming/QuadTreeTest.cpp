/*
 * Tests the quad tree that finds scene nodes by their ground position, mainly against a plain
 * search over the same points. At makes a node from x and z. CellNames names the root and lists
 * the cells that hold objects; each level down adds an underscore and a digit to the name.
 */
#include "client/world/streaming/QuadTree.h"

#include "client/world/streaming/SceneNode.h"
#include "engine/base/Random.h"

using namespace engine;
using testing::ElementsAre;

namespace lumora {
namespace {

using Tree = QuadTree<SceneNode>;

const Rect everywhere{-1000, -1000, 2000, 2000};

Tree::Item At(float x, float z) {
    return std::make_shared<SceneNode>("", "", Vec3(x, 0, z));
}

std::vector<std::string> CellNames(Tree& tree) {
    tree.SetCellName("root");
    std::vector<std::string> names;
    return tree.RetrieveCellNamesInArea(everywhere, names);
}

TEST(QuadTree, QueriesEqualAPlainSearch) {
    Random random(7);
    // Whole numbers, so that many points lie on the edges of cells and areas.
    const auto coordinate = [&] { return static_cast<float>(random.Range(-128, 128)); };
    for (float minWidth : {0.0f, 10.0f}) {
        Tree tree(3, minWidth, MapSquare(256));
        SceneNodeList all;
        // The draws must stay below 128: a split drops a point on the maximum edge, while the
        // plain list would keep it.
        for (int count = 0; count < 2000; ++count)
            tree.Insert(all.emplace_back(At(coordinate(), coordinate())));
        for (int count = 0; count < 500; ++count) {
            tree.Remove(all.back());
            all.pop_back();
        }
        for (int query = 0; query < 200; ++query) {
            const Rect area{coordinate(), coordinate(), std::abs(coordinate()), std::abs(coordinate())};
            SceneNodeList expected;
            std::ranges::copy_if(all, std::back_inserter(expected),
                                 [&](const Tree::Item& item) { return area.Contains(item->GetPosition()); });
            SceneNodeList found = tree.RetrieveObjectsInArea(area);
            // Sorting by pointer makes the order of the results irrelevant, yet still tells apart
            // two nodes at one point.
            std::ranges::sort(expected);
            std::ranges::sort(found);
            ASSERT_EQ(found, expected);
        }
    }
}

TEST(QuadTree, SplitsAboveItsLimitNamesItsCellsAndDropsTheMaximumEdge) {
    Tree tree(4, 5, MapSquare(256));
    for (const Tree::Item& item : {At(1, -1), At(-1, -1), At(-128, 1), At(128, 1)}) tree.Insert(item);
    EXPECT_THAT(CellNames(tree), ElementsAre("root"));
    EXPECT_EQ(tree.RetrieveObjectsInArea(everywhere).size(), 4u);

    // The fifth object exceeds the limit of 4 and splits the root. The point at x = 128 lies on
    // the maximum edge and fits no child cell, so 4 of the 5 remain; -128 is on the minimum edge
    // and stays. The fourth quadrant, root_3, is empty and not listed.
    tree.Insert(At(-2, 2));
    EXPECT_THAT(CellNames(tree), ElementsAre("root_0", "root_1", "root_2"));
    EXPECT_EQ(tree.RetrieveObjectsInArea(everywhere).size(), 4u);

    tree.Clear();
    EXPECT_TRUE(tree.cells().empty() && tree.storedObjects().empty());
}

TEST(QuadTree, KeepsObjectsAtOnePointTogetherWithOrWithoutAMinimumWidth) {
    // Splitting can never part equal points, so something other than the limit of 1 must end it.
    // With a minimum of 5 the widths go 128, 64, 32, 16, 8, 4, which is depth 6; with 0 only
    // MaxDepth ends it.
    for (auto [minWidth, depth] : {std::pair(5.0f, 6), {0.0f, Tree::MaxDepth}}) {
        Tree tree(1, minWidth, MapSquare(256));
        for (int count = 0; count < 3; ++count) tree.Insert(At(100.3f, -7.7f));
        EXPECT_EQ(tree.RetrieveObjectsInArea(everywhere).size(), 3u);
        const std::vector<std::string> names = CellNames(tree);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_EQ(std::ranges::count(names[0], '_'), depth);
    }
}

}  // namespace
}  // namespace lumora
