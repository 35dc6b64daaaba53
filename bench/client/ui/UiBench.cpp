/*
 * Measures two parts of the interface that meet large input: a scrolling list and the text of a
 * chat. The list is built with a script that fills its cells, scrolled a few pixels a frame, and
 * compared between 1,000 and 1,000,000 items. The chat label is given 32 KB of broken or deeply
 * nested markup, and its slowest case is compared with plain text of about the same size.
 */
#include "bench/support/Bench.h"
#include "client/resources/bundles/AssetBundleManager.h"
#include "client/ui/Types.h"
#include "client/ui/emoji/EmojiText.h"
#include "client/ui/list/LoopScrollRectController.h"
#include "engine/ui/Image.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

/// A bag in a view of 400 x 600, with five cells 80 x 80 to a row and a label in each cell that the script
/// fills.
class Bag {
public:
    // Builds the view, the content that moves in it and one cell as the pattern, then lets the
    // script start the list with the given count.
    Bag(TestUi& ui, TestScript& script, int count) {
        const Ref<ScrollArea> area = ui.Place<ScrollArea>({0, 0, 400, 600});
        area->horizontal = false;
        area->inertia = false;
        content = ui.Place<RectTransform>({0, 0, 400, 600}, area->Owner());
        // Anchors and pivot sit in the top left corner, so the position starts at zero and grows
        // as the list is scrolled down.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetAnchoredPosition({});
        area->content = content;
        const Ref<LoopScrollRectController> list =
            area->Owner().AddComponent<LoopScrollRectController>([](LoopScrollRectController& made) {
                // A cell of 76 and a gap of 4 make a pitch of 80, so five columns fill the width
                // of 400.
                made.cellSize = {76, 76};
                made.cellOffset = {4, 4};
                made.numberOfColumns = 5;
                made.waitFrameFlag = 0;
            });
        // Lies outside the view of 400 x 600, so the pattern itself is not seen among the items.
        const Ref<SceneObject> cell = ui.AddRect("Cell", {1000, 1000, 76, 76});
        ui.Place<Image>({0, 0, 76, 76}, cell);
        ui.Place<TextLabel>({0, 0, 76, 20}, cell);

        script.Set("list", list);
        script.Set("cell", cell);
        script.Run(fmt::format(R"(
            list:Init(cell, {}, nil, function(cell, index)
                cell:GetComponentInChildren(Engine.TextLabel).text = tostring(index)
            end, nil)
        )",
                               count));
    }

    /// A few pixels a frame, as a finger scrolls.
    void Scroll(TestUi& ui, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Relative to the last position, so later calls go on from where the list stands. 200
            // frames move it 1,400 pixels, or 17.5 rows.
            content->SetAnchoredPosition(content->AnchoredPosition() + Vec2(0, 7));
            ui.Step();
        }
    }

    Ref<RectTransform> content;
};

TEST(LoopScrollRectController, AFrameOfScrollingCostsTheSameForAnyLength) {
    RegisterClientUiTypes();
    const auto secondsPerScroll = [](int count) {
        TestUi ui;
        TestScript script;
        Bag bag(ui, script, count);
        // Lets the list create its first cells before the timing starts.
        bag.Scroll(ui, 20);
        return bench::BestSeconds([&] { bag.Scroll(ui, 200); });
    };
    const double few = secondsPerScroll(1000);
    const double many = secondsPerScroll(1'000'000);
    bench::AtMost("list: a frame of scrolling through 1,000,000 items / through 1,000", many / few, 1.2);
}

TEST(EmojiText, HostileChatCostsAboutWhatPlainTextDoes) {
    RegisterClientUiTypes();
    TestUi ui;
    const Ref<EmojiAtlasTable> table = Create<EmojiAtlasTable>();
    // One known emoji, so that "{smile}" is found below while "{a}" is not.
    table->infos = {{"smile", "{smile}", 1, 0, 0, 0.125f}};
    AssetBundleManager::Emoji = table;
    const Ref<EmojiText> label = ui.Place<EmojiText>({0, 0, 600, 400});
    label->SetVerticalOverflow(VerticalOverflow::Overflow);

    const auto secondsFor = [&](std::string_view piece) {
        // Whole pieces are added until the size is reached, so the text can be longer than 32 KB.
        // The nested piece has 400 * 12 + 1 + 400 * 8 = 8,001 characters; four make 32,004, just
        // too few, so five are used and the text has 40,005.
        std::string text;
        while (text.size() < 32 * 1024) text += piece;
        return bench::BestSeconds([&] {
            // Clearing first makes the second call a real change in each run, so a label that
            // skips equal text still has to parse it.
            label->SetText("");
            label->SetText(text);
            label->BuiltMesh();
        });
    };
    std::string nested;
    for (int level = 0; level < 400; ++level) nested += "<color=#fff>";
    nested += "x";
    for (int level = 0; level < 400; ++level) nested += "</color>";
    // Covers deep nesting, tags that are never closed, closing tags without an opening, broken
    // emoji codes, bytes that are not valid UTF-8 and many short tags. Only the slowest counts, so
    // no case can hide behind the others.
    const double worst =
        std::max({secondsFor(nested), secondsFor("<color=#f00><u><url=a>"), secondsFor("</u></url></color>"),
                  secondsFor("{smile}{a}{"), secondsFor("\xff\xfe<url=\xc3"), secondsFor("<u>x</u> ")});
    bench::AtMost("chat: 32 KB of hostile markup against plain text", worst / secondsFor("plain text "), 2);
}

}  // namespace
}  // namespace lumora
