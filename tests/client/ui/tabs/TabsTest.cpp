/*
 * Taps tabs and calls their group from a script, then compares what the group reported with which
 * tabs are on and which pages are shown. A selection runs from the tab through the group to the
 * page and to the script's listener. Indices given to the group and heard from it count from 0,
 * while the script's `tabs` table counts from 1, so index 1 is tabs[2] in the script. The tab bar
 * at the end is checked in the same way through its check marks.
 */
#include "client/ui/tabs/TabGroup.h"

#include <gmock/gmock.h>

#include "client/ui/Types.h"
#include "client/ui/tabs/UITabBar.h"
#include "engine/ui/Image.h"
#include "tests/support/LogCapture.h"
#include "tests/support/script/TestScript.h"
#include "tests/support/ui/TestUi.h"

namespace lumora {
namespace {

using namespace engine;

/// Three tabs side by side with a page each, in a group that the script knows as `group`; `tabs` holds them
/// from 1, and `heard` what the group reported.
class TabsTest : public testing::Test {
protected:
    TabsTest() {
        RegisterClientUiTypes();
        for (int index = 0; index < 3; ++index) {
            const Ref<Tab> tab = ui.Place<Image>({100.0f * index, 0, 100, 50})->Owner().AddComponent<Tab>();
            tab->m_Page = ui.AddRect("Page", {0, 100, 300, 300})->AddComponent<Page>();
            // Pages start hidden, so a page that shows later was opened by its tab.
            tab->m_Page->Owner().SetActive(false);
            tabs.push_back(tab);
        }
        // The group gets its list while it is being made, and the tabs learn their group only
        // afterwards, since that needs the finished group.
        group = ui.Add("Tabs")->AddComponent<TabGroup>([&](TabGroup& made) { made.m_Tabs = tabs; });
        // As a screen template joins them.
        for (const Ref<Tab>& tab : tabs) tab->SetGroup(group);
        script.emplace();
        script->Set("group", group);
        script->Set("tabs", tabs);
        script->Run(R"(
            heard = {}
            for _, tab in ipairs(tabs) do group:addTabBtn(tab) end
            group:addEvent(function(index) heard[#heard + 1] = index end)
        )");
        ui.Step();
    }

    // Reading also empties the list, so each check covers just the reports since the one before.
    std::string Heard() {
        const auto heard = script->Evaluate<std::string>("table.concat(heard, ' ')");
        script->Run("heard = {}");
        return heard;
    }

    /// Which tabs are on and which pages are shown, as "on:shown" for each.
    std::string States() const {
        std::string states;
        for (const Ref<Tab>& tab : tabs) {
            states += fmt::format("{}{}:{}", states.empty() ? "" : " ", tab->IsOn() ? 1 : 0,
                                  tab->m_Page->Owner().IsActiveSelf() ? 1 : 0);
        }
        return states;
    }

    LogCapture log;
    TestUi ui;
    std::vector<Ref<Tab>> tabs;
    Ref<TabGroup> group;
    // Optional, because the constructor has to register the UI types before the script is made. As
    // the last member it is also destroyed first, while the UI and the tabs still exist.
    std::optional<TestScript> script;
};

TEST_F(TabsTest, ATappedTabIsReportedAndShowsItsPage) {
    EXPECT_EQ(States(), "0:0 0:0 0:0");
    ui.Tap(tabs[1]->Owner());
    EXPECT_EQ(Heard(), "1");
    EXPECT_EQ(States(), "0:0 1:1 0:0");
    EXPECT_TRUE(script->Evaluate<bool>("group.curTab == tabs[2] and group:getIndex() == 1"));

    // Index 2 is the third tab, the one tapped next. The selection and page of the second tab must
    // survive that tap.
    script->Run("group:SetTabEnable(2, false)");
    ui.Tap(tabs[2]->Owner());
    EXPECT_EQ(Heard(), "") << "a tab that cannot be used reports nothing";
    EXPECT_EQ(States(), "0:0 1:1 0:0");
    EXPECT_TRUE(script->Evaluate<bool>("group.curTab == tabs[2]"));
}

TEST_F(TabsTest, AnIndexOutOfRangeDoesNothingAndAHiddenTabGivesWayToTheFirstShown) {
    script->Run("group:setIndex(2)");
    EXPECT_EQ(Heard(), "2");
    for (const char* call : {"group:setIndex(-1)", "group:setIndex(3)", "group:SetEnable(-1, false)",
                             "group:SetEnable(3, false)", "group:SetTabEnable(-1, false)"}) {
        script->Run(call);
        EXPECT_EQ(Heard(), "") << call;
        EXPECT_EQ(States(), "0:0 0:0 1:1") << call;
    }

    // Index 2 is current, so hiding tab 0 reports nothing. Asking for index 0 then lands on tab 1,
    // the first still shown, and gives the single report "1".
    script->Run("group:SetEnable(0, false); group:setIndex(0)");
    EXPECT_EQ(Heard(), "1") << "the hidden tab's place goes to the first one shown, reported once";
    EXPECT_EQ(States(), "0:0 1:1 0:0");
    // Now the current tab itself is hidden. With 0 and 1 gone the selection moves to 2, yet page 1
    // stays open, and the button count still includes hidden tabs.
    script->Run("group:SetEnable(1, false)");
    EXPECT_EQ(Heard(), "2");
    EXPECT_EQ(States(), "0:0 0:1 1:1") << "a hidden tab no longer leads its page";
    EXPECT_EQ(script->Evaluate<int>("group:getBtnLen()"), 3);
}

TEST_F(TabsTest, ATagTurnsItsTabOnAndAnUnknownOneClearsTheCurrentTab) {
    script->Run(R"(
        group:SetTabTag("bag", tabs[3])
        group:TurnTabOn("bag", function(tab) turned = tab end)
    )");
    EXPECT_TRUE(script->Evaluate<bool>("turned == tabs[3] and group.curTab == tabs[3]"));
    EXPECT_EQ(States(), "0:0 0:0 1:1");
    // The callback runs for an unknown tag too, but without a tab, which `or` turns into "none".
    script->Run(R"(group:TurnTabOn("chat", function(tab) turned = tab or "none" end))");
    EXPECT_TRUE(script->Evaluate<bool>("turned == 'none' and group.curTab == nil"));
    EXPECT_EQ(Heard(), "") << "turning on is no selection";
}

TEST_F(TabsTest, APageFollowsItsTabAgainOnceTheTabIsEnabledAgain) {
    // Switching a tab off and on must leave it tied to its page: the page has to open with the
    // first tap and close when another tab takes over.
    tabs[0]->SetEnabled(false);
    tabs[0]->SetEnabled(true);
    ui.Tap(tabs[0]->Owner());
    EXPECT_EQ(States(), "1:1 0:0 0:0");
    ui.Tap(tabs[1]->Owner());
    EXPECT_EQ(States(), "0:0 1:1 0:0");
    EXPECT_EQ(Heard(), "0 1");
}

TEST(UITabBar, TheBarShowsTheCheckOfTheSelectedToggleOnly) {
    RegisterClientUiTypes();
    TestUi ui;
    std::vector<Ref<Toggle>> toggles;
    for (int index = 0; index < 3; ++index) {
        const Ref<Toggle> toggle =
            ui.Place<Image>({100.0f * index, 0, 100, 50})->Owner().AddComponent<Toggle>();
        toggle->checkGraphic = ui.Place<Image>({100.0f * index, 60, 10, 10});
        toggles.push_back(toggle);
    }
    const Ref<UITabBar> bar = ui.Add("Bar")->AddComponent<UITabBar>([&](UITabBar& made) {
        made.btnlist = toggles;
        // The bar starts on index 1, so its check mark must show before anything is tapped. The
        // listener joins later and hears only what follows.
        made.index = 1;
    });
    TestScript script;
    script.Set("bar", bar);
    script.Run("heard = {}; bar:addEvent(function(index) heard[#heard + 1] = index end)");
    const auto checks = [&] {
        std::string shown;
        for (const Ref<Toggle>& toggle : toggles)
            shown += toggle->checkGraphic->Owner().IsActiveSelf() ? "x" : "-";
        return shown;
    };
    EXPECT_EQ(checks(), "-x-");
    ui.Tap(toggles[2]->Owner());
    EXPECT_EQ(checks(), "--x");
    // Both indices lie outside 0 to 2 and change nothing. Hiding the selected toggle 2 then moves
    // the selection to toggle 0, hence "2 0" in the list.
    script.Run("bar:setIndex(-1); bar:setIndex(5); bar:SetEnable(2, false)");
    EXPECT_EQ(checks(), "x--");
    EXPECT_EQ(script.Evaluate<std::string>("table.concat(heard, ' ')"), "2 0");
}

}  // namespace
}  // namespace lumora
