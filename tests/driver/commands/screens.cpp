// Screens and popups by name, and the progress that leads to them.
#include "app/level_skip.h"
#include "data/game_utility.h"
#include "data/levels/data_builder.h"
#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "driver/command.h"
#include "driver/member_params.h"
#include "driver/screen.h"
#include "engine/io/resources.h"
#include "ui/director/handlers.h"
#include "ui/director/scene.h"

namespace drive {
namespace {

// Opens screens, popups and overlays by name, waits for them, and sets the progress, level data
// and theme that they show. Open waits for the screens to rest both before and after, so it
// neither interrupts a transition nor hands an unfinished one to the next step; a change of data
// set waits only before. The commands that store progress or a theme call SelectLevelData first,
// since they can run before any level data has been chosen. The patience is in seconds.
constexpr double kPatience = 60;

// A member of that name but of another kind does not end the search; the remaining roots are still
// tried.
template <class Kind>
bool IsMember(const std::string& name) {
    for (const SceneObject* root : SceneObject::Roots())
        if (const SceneObject* member = root->Find(name); member && member->Get<Kind>()) return true;
    return false;
}

void Await(Session& session, const Arguments& arguments) {
    // Being on screen is not enough: while something else takes the input, the wait goes on.
    if (!session.RunUntil([&] { return MemberTakingInput() == arguments.Word(0); }, kPatience))
        throw Failure(arguments.Word(0) + " did not come to the top");
}

void AwaitRest(Session& session) {
    if (!session.RunUntil(IsAtRest, kPatience)) throw Failure("the screens did not come to rest");
}

void Open(Session& session, const Arguments& arguments) {
    AwaitRest(session);
    const std::string& name = arguments.Word(0);
    // The words after the name become the parameters, so "open NAME a b" passes a and b.
    const Param param = ParamOf(name, {{arguments.words.begin() + 1, arguments.words.end()}});
    if (IsMember<IGameScene>(name))
        Scene::ChangeTo(name, param);
    else if (IsMember<IPopupWnd>(name))
        Scene::ShowPopup(name, param);
    else if (IsMember<IUIOverlay>(name))
        Scene::ShowOverlay(name, param);
    else
        throw Failure("there is no screen, popup or overlay " + name);
    AwaitRest(session);
}

// As the developer's switch on the main screen does it, which knows only two of the sets.
void DataSet(Session& session, const Arguments& arguments) {
    AwaitRest(session);
    // Checked before anything is stored, so a wrong name leaves the current set in place.
    if (!Resources::PathOf(DataBuilder::ResourceName(arguments.Word(0)))) throw Failure("there is no such data set");
    // Set ahead of the reload, which is what brings the new set in.
    SystemConfig::SetDataSet(arguments.Word(0));
    Root::Reload();
}

void SelectLevelData() {
    // Fills in a choice only where there is none, so a set chosen earlier is kept and a second
    // call changes nothing.
    if (Root::GetPostfix().empty()) Root::SetPostfix("MASTER");
}

// The skip leaves the level that it stops at as the most recent one, where play leaves the level before.
void Cleared(Session&, const Arguments& arguments) {
    SelectLevelData();
    const std::string kind = arguments.Has(1) ? arguments.Word(1) : "normal";
    // The choices below treat every other word as normal, so a misspelt kind has to stop here.
    if (kind != "normal" && kind != "hard" && kind != "pro") throw Failure("levels are normal, hard or pro");
    const auto skipTo = kind == "hard" ? ClearExtremeLevel : kind == "pro" ? ClearProLevel : ClearNormalLevel;
    const Data::Root& root = Root::Data();
    // For "cleared 5" the skip gets 4, the fifth level counted from zero, while the call below
    // gets the count 5.
    skipTo(arguments.Count(0) - 1);
    ClearFirstLevels(AllButLast(kind == "hard"  ? root.hardPackages
                                : kind == "pro" ? root.proPackages
                                                : root.packages),
                     arguments.Count(0));
}

void ClearedPackages(Session& session, const Arguments& arguments) {
    SelectLevelData();
    size_t levels = 0;
    // The access through at() throws for a package past the end of the list, before any progress
    // is stored.
    for (int packIdx = 0; packIdx < arguments.Count(0); ++packIdx)
        levels += Root::Data().packages.at(packIdx).levels.size();
    // Goes on as if the total had been typed: two packages of 10 and 15 levels become "cleared
    // 25". No kind is passed, so it means normal levels.
    Cleared(session, {{std::to_string(levels)}});
}

void Theme(Session&, const Arguments& arguments) {
    SelectLevelData();
    const std::string& theme = arguments.Word(0);
    if (theme != "normal" && theme != "christmas") throw Failure("the theme is normal or christmas");
    // There is only a toggle to work with, so it is used just when the wanted and the current
    // theme differ. Asking twice for christmas therefore does not switch back.
    if ((theme == "christmas") != (GameUtility::CurrentTheme() == GameUtility::THEME::CHRISTMAS))
        GameUtility::ToggleTheme();
}

}  // namespace

Commands ScreenCommands() {
    return {
        {"await NAME", "waits up to 60 s until that screen or popup is on top and takes input", Await},
        {"open NAME [ARG...]", "opens a screen, popup or overlay directly; see member_params.cpp", Open},
        {"data-set NAME", "loads the levels of A, B or C, until the process ends; best at the main screen", DataSet},
        {"cleared LEVELS [KIND]", "stores that many normal, hard or pro levels as cleared", Cleared, false},
        {"cleared-packages COUNT", "the same for whole normal packages", ClearedPackages, false},
        {"theme normal|christmas", "stores the player's theme", Theme, false},
    };
}

}  // namespace drive
