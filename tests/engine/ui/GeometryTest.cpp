/*
 * Checks the meshes built for UI images, and the batches that draws are sorted into, on shapes
 * small enough to work out by hand. Build turns a style into a mesh, and the image tests compare
 * its extent, area, vertex count or texture coordinates with worked values. The batcher is tested
 * alone, through the batch index that each Add returns.
 */
#include <gmock/gmock.h>

#include "engine/ui/geometry/Batcher.h"
#include "engine/ui/geometry/ImageMesh.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

const Rect Square{0, 0, 100, 100};
const SpriteShape Framed{.size = {40, 40}, .border = {10, 10, 10, 10}};

UiMesh Build(const ImageStyle& style, const Rect& rect = Square, const SpriteShape& sprite = Framed) {
    UiMesh mesh;
    AddImage(mesh, rect, {}, sprite, style);
    return mesh;
}

float Area(const UiMesh& mesh) {
    const std::vector<UiVertex> stream = mesh.TriangleStream();
    float area = 0;
    for (size_t at = 0; at < stream.size(); at += 3) {
        const Vec3 corner = stream[at].position;
        // The length of a cross product has no sign, so winding does not matter here, and
        // triangles that overlap count twice.
        area +=
            glm::length(glm::cross(stream[at + 1].position - corner, stream[at + 2].position - corner)) / 2;
    }
    return area;
}

// Y points up. Horizontal from origin 1 with 0.3 keeps the right 30 units, 30 * 100 = 3000, and a
// clockwise quarter of Radial360 from origin 2 is the upper right. An amount of 7 acts as 1.
TEST(ImageMesh, FillsTheAskedPartFromTheAskedOrigin) {
    const struct {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        Rect extent;
        float area;
    } cases[] = {
        {FillMethod::Horizontal, 1, true, 0.3f, {70, 0, 30, 100}, 3000},
        {FillMethod::Vertical, 0, true, 0.3f, {0, 0, 100, 30}, 3000},
        {FillMethod::Radial90, 0, true, 0.5f, Square, 5000},
        {FillMethod::Radial180, 0, true, 0.5f, {0, 0, 50, 100}, 5000},
        {FillMethod::Radial180, 3, false, 0.5f, {0, 50, 100, 50}, 5000},
        {FillMethod::Radial360, 2, true, 0.25f, {50, 50, 50, 50}, 2500},
        {FillMethod::Radial360, 0, false, 0.25f, {50, 0, 50, 50}, 2500},
        {FillMethod::Radial360, 0, true, 0, {}, 0},
        {FillMethod::Radial360, 0, true, 7, Square, 10000},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const UiMesh mesh =
            Build({ImageType::Filled, false, true, each.method, each.amount, each.clockwise, each.origin});
        EXPECT_THAT(mesh.Extent().Min(), Near(each.extent.Min()));
        EXPECT_THAT(mesh.Extent().Max(), Near(each.extent.Max()));
        EXPECT_NEAR(Area(mesh), each.area, 0.1f);
    }
}

TEST(ImageMesh, SlicesKeepTheirBordersUntilThereIsNoRoom) {
    const ImageStyle sliced{.type = ImageType::Sliced};
    EXPECT_EQ(Build(sliced).vertices.size(), 9 * 4u);
    EXPECT_FLOAT_EQ(Area(Build({.type = ImageType::Sliced, .fillCenter = false})), 100 * 100 - 80 * 80);
    // Two borders of 10 do not fit into a width of 10, so they shrink, and the area stays 10 * 100
    // instead of overlapping.
    EXPECT_FLOAT_EQ(Area(Build(sliced, {0, 0, 10, 100})), 1000);
    // Halfway through the left border is 5 of the sprite's 40 pixels, 0.125.
    EXPECT_THAT(SpriteShareAt({5, 50}, Square, Framed, sliced), Near(Vec2(0.125f, 0.5f)));
}

TEST(ImageMesh, TilesCoverTheRectangleInABoundedNumber) {
    const ImageStyle tiled{.type = ImageType::Tiled};
    const Rect rect{0, 0, 70, 40};
    // Between the borders lie 50 by 20 units for tiles of 20 by 20: 2.5 columns, rounded up to 3,
    // and 1 row. The borders add two to each.
    EXPECT_EQ(Build(tiled, rect).vertices.size(), 5 * 3 * 4u);
    EXPECT_FLOAT_EQ(Area(Build(tiled, rect)), 70 * 40);
    // 55 is 45 past the border, 5 into the third tile, so sprite pixel 10 + 5 = 15 of 40.
    EXPECT_THAT(SpriteShareAt({55, 15}, rect, Framed, tiled), Near(Vec2(0.375f, 0.375f)));
    EXPECT_LT(Build(tiled, {0, 0, 1e30f, 1e30f}).vertices.size(), 50'000u);
}

TEST(ImageMesh, DrawsATurnedSpriteUprightAndKeepsItsAspect) {
    const UiMesh mesh =
        Build({.preserveAspect = true}, {-50, -50, 100, 100}, {.size = {20, 40}, .turned = true});
    // The stored 20 by 40 is 40 by 20 once upright, and 2:1 fits the square as 100 by 50.
    EXPECT_EQ(mesh.Extent(), (Rect{-50, -25, 100, 50}));
    const Vec2 expected[] = {{1, 0}, {0, 0}, {0, 1}, {1, 1}};
    for (size_t corner = 0; corner < 4; ++corner) EXPECT_EQ(mesh.vertices[corner].uv0, expected[corner]);
}

TEST(UiMesh, ClippingCutsTheTextureWithTheShape) {
    UiMesh mesh = Build({});
    ClipMesh(mesh, {25, -10, 50, 60});
    // The clip overlaps the square in x 25 to 75 and y 0 to 50.
    EXPECT_FLOAT_EQ(Area(mesh), 2500);
    for (const UiVertex& vertex : mesh.vertices)
        EXPECT_THAT(vertex.uv0, Near(Vec2(vertex.position) / 100.0f));
    ClipMesh(mesh, {200, 0, 10, 10});
    EXPECT_TRUE(mesh.indices.empty());
}

TEST(Batcher, MergesOnlyAcrossWhatDoesNotOverlap) {
    Batcher batcher;
    EXPECT_EQ(batcher.Add(0, {0, 0, 10, 10}), 0u);
    EXPECT_EQ(batcher.Add(1, {2, 2, 5, 5}), 1u);
    EXPECT_EQ(batcher.Add(1, {42, 2, 5, 5}), 1u);
    // This rectangle lies between the two members of batch 1 and touches neither, so it may still
    // join batch 0. A test against their common bounds would wrongly refuse it.
    EXPECT_EQ(batcher.Add(0, {20, 0, 10, 10}), 0u);
    // This one lies over a member of batch 1, and joining batch 0 would draw it underneath.
    EXPECT_EQ(batcher.Add(0, {3, 3, 1, 1}), 2u);
}

}  // namespace
}  // namespace engine
