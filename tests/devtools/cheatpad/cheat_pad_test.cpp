/*
 * Checks the developers' pad of tabs and buttons: how it opens, which tabs it shows, and what its
 * controls do. The fixture registers the templates before it creates the manager, which builds its
 * views from them, and gives the user the level bit the pad asks for. Tabs are offered to the
 * manager and appear when the pad opens, so the tests set up tabs, buttons and stored values
 * first. Views may be reused from a pool, and frames are run to let closed ones go.
 */
#include <gmock/gmock.h>

#include "devtools/cheatpad/cheat_pad_elements.h"
#include "devtools/cheatpad/cheat_pad_manager.h"
#include "devtools/cheatpad/cheat_pad_view.h"
#include "devtools/cheatpad/window_cheat_views.h"
#include "devtools/solver/solver_tabs.h"
#include "engine/input/input.h"
#include "engine/io/prefs.h"
#include "modules/pool/pool.h"
#include "platform/profile.h"
#include "services/popups/account_deletion_root_popup.h"
#include "services/popups/account_popups_view.h"
#include "support/frames.h"

using namespace VantorModule::CheatPad;
using testing::ElementsAre;

namespace {

class Pad : public testing::Test {
protected:
    Pad() {
        RegisterCheatPadTemplates();
        RegisterSolverTemplates();
        RegisterWindowCheatTemplates();
        CheatPadManager::CreateCheatPadManager();
        Profile::SetUserLv(Profile::DEFAULT_USER_LV | Profile::ENABLE_CHEAT);
    }

    // The one that is on has a star.
    static std::vector<std::string> Tabs() {
        std::vector<std::string> titles;
        for (auto* tab : SceneObject::FindAll<CheatPadTabView>())
            titles.push_back(tab->titleText->Text() + (tab->toggle->IsOn() ? "*" : ""));
        return titles;
    }

    // Bound before the constructor's body runs, so Instance() is already called ahead of
    // CreateCheatPadManager().
    CheatPadManager& pad = CheatPadManager::Instance();
};

// The commands hold a bare pointer to the counter, so it has to outlive the buttons that run them.
struct Counter final : ICheatProvider {
    std::vector<std::pair<CheatAttribute, Action>> Cheats() override {
        return {{{"One"}, [this] { count += 1; }}, {{"Ten"}, [this] { count += 10; }}};
    }
    int count = 0;
};

}  // namespace

TEST_F(Pad, ThreeFingersOpenItOnceAHoldAndOnlyWithTheBit) {
    const auto hold = [](int fingers) {
        Input::Feed::Touches(fingers);
        test::RunFor(0.6f);
    };
    hold(2);
    EXPECT_FALSE(pad.IsActive());
    hold(3);
    EXPECT_TRUE(pad.IsActive());
    pad.CloseCheatPad();
    // The fingers were never lifted, so this is still the hold that opened the pad and must not
    // open it again.
    hold(3);
    EXPECT_FALSE(pad.IsActive());

    Profile::SetUserLv(Profile::DEFAULT_USER_LV);
    // Lifting the fingers first makes the next touch a new hold; only the missing bit can then
    // keep the pad shut.
    hold(0);
    hold(3);
    EXPECT_FALSE(pad.IsActive());
}

TEST_F(Pad, AnEarlyTabComesFirstAndTheRestOutlastItAndThePool) {
    // Both tabs share the key "early", so the one removal below takes them both away.
    for (const char* title : {"A", "B"}) pad.AddCheatPadView(NamedViewCreator(title, "CheatView"), "early", false);
    pad.OpenCheatPad();
    EXPECT_THAT(Tabs(), ElementsAre("A*", "B", "Cheat", "Solver", "PlayRecord"));

    pad.RemoveCheatPadView("early");
    // Empties the pool while the pad is open; the remaining tabs must not depend on it. The
    // selection moves from the removed tab to Cheat.
    KSPool::Clear();
    test::RunFrames(3);
    EXPECT_THAT(Tabs(), ElementsAre("Cheat*", "Solver", "PlayRecord"));
}

TEST_F(Pad, AReusedButtonRunsOnlyItsOwnCommand) {
    const auto counter = std::make_shared<Counter>();
    // The same provider is added three times, yet there must be two buttons and not six. A button
    // that kept its handlers from an earlier opening would count more than 10 on one tap.
    for (int opening = 0; opening < 3; ++opening) {
        CheatManager::Instance().AddCheatButtons(counter);
        pad.CloseCheatPad();
        test::RunFrames(2);
        pad.OpenCheatPad();
    }
    const auto buttons = SceneObject::FindAll<CheatPadButton>();
    ASSERT_EQ(buttons.size(), 2u);
    test::Tap(*buttons[1]);
    EXPECT_EQ(counter->count, 10);
}

TEST_F(Pad, ElementsLoadTheirValuesAndASliderSettlesOnTenths) {
    // Stored before the pad opens, because the view takes its values when it is opened. Mode 2
    // switches the toggle on and puts the count at x10.
    Prefs::SetInt("SolverRandomMode", 2);
    Prefs::SetString("SolverLevels", "4-6");
    pad.OpenCheatPad();
    const SolverView& view = *SceneObject::FindAll<SolverView>(Search::All).at(0);
    EXPECT_TRUE(view.randomMode->IsOn());
    EXPECT_EQ(view.levels->Text(), "4-6");
    EXPECT_EQ(view.randomModeCount->sliderText->Text(), "x10");
    // Both values lie exactly halfway between two tenths, and a float holds them exactly. Ties go
    // to the even tenth: 12.5 becomes 12 and 17.5 becomes 18.
    for (const auto& [moved, shown] : {std::pair{1.25f, "x1.2"}, {1.75f, "x1.8"}}) {
        view.allowedMoveMultiplier->SetValue(moved);
        EXPECT_EQ(view.allowedMoveMultiplier->sliderText->Text(), shown);
    }
}

TEST_F(Pad, TheAccountDeletionTabTranslatesItsPopupsAndGoesWithThem) {
    RegisterAccountTemplates();
    OfferWindowCheatTabs();
    auto& root = AccountDeletionRootPopup::Instantiate();
    root.Show({});
    pad.OpenCheatPad();
    EXPECT_EQ(Tabs().at(0), "AccountDeletion*");

    // Keeps hold of one label, so the comparison below shows that the open popup itself is
    // translated in place. Choosing a language also closes the pad.
    const Label& text = *root.Object().GetInChildren<Label>();
    const std::string english = text.Text();
    SceneObject::FindAll<AccountDeletionCheatView>().at(0)->languageDropdown->SetIndex(2);
    EXPECT_NE(text.Text(), english);
    EXPECT_FALSE(pad.IsActive());

    // The tab is offered only while its popups are there, so with both hidden the next opening
    // leaves it out.
    PopupCanvas::HidePopup(root.Object().GetInChildren<AccountDeletionConsentPopup>());
    PopupCanvas::HidePopup(&root);
    pad.OpenCheatPad();
    EXPECT_THAT(Tabs(), ElementsAre("Cheat*", "Solver", "PlayRecord"));
}
