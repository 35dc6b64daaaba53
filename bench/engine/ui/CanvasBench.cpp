/*
 * Checks what a full screen of UI costs when drawn, when nothing changes and when one label moves,
 * and then what broken markup costs a label. The canvas test goes from settled frames to a nudge,
 * and each step relies on the state that the one before left.
 */
#include "bench/support/Bench.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "tests/support/drawing/TestDrawing.h"
#include "tests/support/ui/TestUi.h"

namespace engine {
namespace {

/// 200 slots of five sliced images of one atlas, each with a label on top, as in a bag.
std::vector<Ref<TextLabel>> FillWithSlots(TestUi& ui) {
    const Ref<Texture> atlas = Create<Texture>(Picture(160, 32, {255, 255, 255, 255}));
    std::vector<Ref<Sprite>> sprites;
    // Five sprites of 32 pixels fill the 160 of the atlas, and sharing its texture lets their
    // images share draw calls.
    for (float x = 0; x < 160; x += 32) sprites.push_back(Create<Sprite>(atlas, Rect{x, 0, 32, 32}, Vec4(8)));

    std::vector<Ref<TextLabel>> labels;
    for (int slot = 0; slot < 200; ++slot) {
        // Integer division gives the row: slot 45 is in column 5 of row 2, at (320, 128). Twenty
        // columns take up 1280 and ten rows 640.
        const Vec2 corner = Vec2(slot % 20, slot / 20) * 64.0f;
        const auto holder = ui.AddRect("Slot", {corner.x, corner.y, 60, 60});
        for (const Ref<Sprite>& sprite : sprites) {
            const auto image = ui.Place<Image>({0, 0, 60, 60}, holder);
            image->SetSprite(sprite);
            image->SetImageType(ImageType::Sliced);
        }
        labels.push_back(ui.Place<TextLabel>({0, 0, 60, 20}, holder));
        labels.back()->SetText(fmt::format("道具 {}", slot));
    }
    return labels;
}

TEST(Canvas, AThousandImagesAndTwoHundredLabels) {
    TestDrawing drawing(1280, 720);
    TestUi ui;
    const std::vector<Ref<TextLabel>> labels = FillWithSlots(ui);
    Input::InjectMouseMove({100, 100});
    ui.StepFrames(3);
    // A sliced image of nine quads has 18 triangles, so 1,000 images make 18,000 and only the
    // labels can bring more.
    ASSERT_GT(Graphics::LastFrame().triangles, 18000);
    bench::AtMost("UI: draw calls for 1,000 images and 200 labels", Graphics::LastFrame().drawCalls, 4);

    const int rebuilds = ui.canvas->RebuildCount();
    const size_t allocations = bench::CountAllocations([&] { ui.StepFrames(5); });
    bench::AtMost("UI: allocations in still frames", allocations, 0);
    // Neither term can be negative, so a sum of 0 means that both are 0. Rebuilds are counted over
    // the five frames, uploads in the last one.
    bench::AtMost("UI: rebuilds and uploads in still frames",
                  ui.canvas->RebuildCount() - rebuilds + Graphics::LastFrame().meshUploads, 0);

    const auto nudge = [&] {
        RectTransform& place = labels[0]->GetRectTransform();
        place.SetAnchoredPosition(place.AnchoredPosition() + Vec2(1, 0));
        Canvas::UpdateAll();
    };
    // The first move is not counted, so buffers that grow once do not show. Each nudge shifts the
    // label by another 1, so the counted one is a real change too.
    nudge();
    bench::AtMost("UI: allocations when a label moves", bench::CountAllocations(nudge), 0);
}

TEST(TextLabel, HostileMarkupCostsAboutWhatPlainTextDoes) {
    TestUi ui;
    const auto label = ui.Place<TextLabel>({0, 0, 600, 400});
    label->SetVerticalOverflow(VerticalOverflow::Overflow);
    const auto secondsFor = [&](std::string_view piece) {
        // Whole pieces are added, so the text may pass 32 KB slightly: "<b>" ends at 32,769 bytes.
        std::string text;
        while (text.size() < 32 * 1024) text += piece;
        label->SetText(text);
        return bench::BestSeconds([&] {
            // Without this, later runs could reuse the mesh that is already built.
            label->MarkMeshDirty();
            label->BuiltMesh();
        });
    };
    const double worst =
        std::max({secondsFor("<"), secondsFor("<b>"), secondsFor("<color=red"), secondsFor("</i>")});
    bench::AtMost("UI: 32 KB of broken tags against plain text", worst / secondsFor("plain"), 2);
}

}  // namespace
}  // namespace engine
