/*
 * Builds a settings overlay under the editor object: a root that locks the board while it is
 * active, a tabbed panel, and one form for a page. Forms are filled once, at construction, with
 * fields bound to members of the editor, its generator and the group and package makers, and with
 * buttons that call back into those objects. The actions hold references to them, so those objects
 * must outlive the overlay. Hiding the root is the common way out, and the component on it then
 * gives the board back.
 */
#include "devtools/editor/editor_inspector_view.h"

#include "devtools/editor/editor_dialog.h"
#include "devtools/widgets/tabbed_panel.h"

namespace {

using style::Hue;
using Editor = LevelEditorSceneHandler;

constexpr float kInspectorZ = -50;

// Ties the manager's lock to the root's active state, so the panel's close button and the actions
// that close after loading or generating release the board by the same path.
class Inspector final : public Component {
public:
    explicit Inspector(LevelEditorManager& manager) : manager(manager) {}

private:
    void OnActivated() override { manager->Lock(); }
    void OnDeactivated() override {
        // The handle may no longer refer to a manager when the overlay is switched off, and then
        // there is nothing to unlock.
        if (manager) manager->Unlock();
    }

    Handle<LevelEditorManager> manager;
};

// Offers the enum values 0 to count - 1, so the values must run without gaps from zero; a count of
// 3 gives the names of 0, 1 and 2. The list is built when the returned function is called.
template <class Enum>
Form::Options NamesOf(int count) {
    return [count] {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.emplace_back(GameUtility::NameOf(static_cast<Enum>(i)));
        return names;
    };
}

void FillLevelPage(Form& form, Editor& editor, const Action& close) {
    const auto loading = [&](void (Editor::*load)()) -> Action {
        // This action outlives the call that makes it, so close and load are copied in, while the
        // editor is kept by reference.
        return [&editor, close, load] {
            (editor.*load)();
            close();
        };
    };
    form.AddHeading("Open a level");
    // POP_MODE serves as the exclusive count, so neither it nor a later value is offered.
    form.Bind("Mode", editor.modeInspector, NamesOf<GameUtility::MODE>(static_cast<int>(GameUtility::MODE::POP_MODE)));
    form.Bind("Package", editor.packageNameInspector);
    form.Bind("Number", editor.levelIdxInspector);
    form.AddButtons({{"Load", loading(&Editor::LoadLevel), Hue::Green},
                     {"Bonus", loading(&Editor::LoadDefaultBonusLevel)},
                     {"Mission", loading(&Editor::LoadDefaultHolidayMission)}});

    Generator& generator = *editor.editorManager->generator;
    form.AddHeading("Saved with it");
    form.Bind("Author", editor.authorInspector);
    form.Bind("Description", generator.description);
    form.Bind("Category", generator._category, NamesOf<GameUtility::CATEGORY>(GameUtility::kCategoryCount));
    form.Bind("Never ask to save", editor.bypassModifiedCheck);

    form.AddHeading("The whole data set");
    form.AddButtons({{"Author all", Editor::AuthorAllLevel},
                     {"Split", Editor::SplitThemeToLevels},
                     {"Normalize", [&editor] { editor.NormalizeAllLevels(); }}});
}

void FillWordsPage(Form& form, Generator& generator, const Action& close) {
    form.Bind("Keywords", generator._keywords);
    form.Bind("Hidden words", generator._hiddenWords);
    form.Bind("Size", generator._boardSize);
    form.AddHeading("How many words may run");
    // The position of a label is its index in difficultyCount: "NW or SW" edits element 0 and "E
    // or S" element 3. Reordering the labels alone would bind them to the wrong counts.
    for (size_t i = 0; const char* directions : {"NW or SW", "W or N", "SE or NE", "E or S"})
        form.Bind(directions, generator.difficultyCount[i++]);
    form.AddHeading("In a daily mission");
    form.Bind("Rows", generator.hm_boardHeight);
    form.Bind("Words to the west", generator.hm_difficultyCount[0]);
    form.Bind("Words to the east", generator.hm_difficultyCount[1]);
    const Action generate = [&generator, close] {
        generator.Generate();
        close();
    };
    form.AddButtons({{"Generate", generate, Hue::Green}});
}

// Choosing an entry, and any refresh, puts its present values into the fields below.
void PrefillFrom(Form& form, DropDown& choice, Action prefill) {
    form.refreshed.Subscribe(form, std::move(prefill));
    // The choice raises the form's refresh instead of calling prefill itself, so other subscribers
    // to that refresh run too.
    choice.changed.Subscribe(form, [&form](int) { form.refreshed.Raise(); });
}

void FillGroupsPage(Form& form, GroupMaker::Groups& groups, Action edit, Action add) {
    form.AddHeading("Edit a group");
    PrefillFrom(form, form.Bind("Group", groups.groupIndex, [&groups] { return groups.info.names; }), [&groups] {
        // With no groups the index 0 already equals the size, so the fields keep what they held.
        // Past this test, names and clearTitles are read with the same index and must be equally
        // long.
        if (groups.groupIndex >= std::ssize(groups.info.names)) return;
        groups.name = groups.info.names[groups.groupIndex];
        groups.clearTitle = groups.info.clearTitles[groups.groupIndex];
    });
    form.Bind("Name", groups.name);
    form.Bind("Clear title", groups.clearTitle);
    form.AddButtons({{"Save group", std::move(edit), Hue::Green}});
    form.AddHeading("A new group");
    form.Bind("New name", groups.newName);
    form.Bind("New clear title", groups.newClearTitle);
    form.AddButtons({{"Add group", std::move(add)}});
}

void FillPackagesPage(Form& form, PackageMaker& maker, bool isHard) {
    // One function serves both package pages; this flag also selects the edit method, the groups
    // on offer and the index that the choice of group writes.
    PackageMaker::Packages& list = isHard ? maker.hard : maker.normal;
    form.AddHeading("Edit a package");
    PrefillFrom(form, form.Bind("Package", list.pkgIndex, [&list] { return list.Names(); }), [&list] {
        if (list.pkgIndex >= std::ssize(list.packages)) return;
        const Data::Package& package = list.packages[list.pkgIndex];
        list.edit_name = package.name;
        list.edit_display = package.display;
        list.edit_isHidden = package.isHidden;
    });
    form.Bind("Name", list.edit_name);
    form.Bind("Display", list.edit_display);
    form.Bind("Hidden", list.edit_isHidden);
    form.AddButtons({{"Save package", [&maker, isHard] { isHard ? maker.EditHard() : maker.Edit(); }, Hue::Green}});

    const GroupMaker::Groups& groups = isHard ? maker.groupMaker->hard : maker.groupMaker->normal;
    form.AddHeading("A new package");
    form.Bind("New name", maker.pkname);
    form.Bind("New display", maker.display);
    form.Bind("Group", isHard ? maker.hardGroupIndex : maker.groupIndex, [&groups] { return groups.info.names; });
    form.Bind("Starts hidden", maker.isHidden);
    const Action add = [&maker, isHard] {
        // Both package pages share one maker, so the flag is written at each press, just before
        // Add. Setting it while the pages are built would leave it at the value of the last one,
        // which is the hard page.
        maker.isHard = isHard;
        maker.Add();
    };
    form.AddButtons({{"Add package", add}});
}

void AddNotices(Form& form) {
    Label& note = form.AddNote();
    // A note that is not active is emptied rather than given the text, so a page that was hidden
    // at the time does not open later with an old message.
    LevelEditor::noticed.Subscribe(note,
                                   [&note](const std::string& text) { note.SetText(note.IsActive() ? text : ""); });
}

}  // namespace

SceneObject& AddEditorInspector(LevelEditorSceneHandler& editor) {
    SceneObject& root = editor.Object().AddChild("inspector", {0, 0, kInspectorZ});
    // Hidden before the Inspector component is attached, so that building the overlay does not
    // count as showing it.
    root.SetActive(false);
    root.Add<Inspector>(*editor.editorManager);
    const Action close = [&root] { root.SetActive(false); };
    const TabbedPanel panel = AddTabbedPanel(root, "Inspector", close);

    FillLevelPage(panel.AddPage("Level"), editor, close);
    FillWordsPage(panel.AddPage("Words"), *editor.editorManager->generator, close);
    GroupMaker& groups = *editor.groupMaker;
    // Capturing groups by reference reaches the group maker itself, not the local name, so these
    // actions stay usable after the function returns.
    FillGroupsPage(
        panel.AddPage("Groups"), groups.normal, [&] { groups.Edit(); }, [&] { groups.Add(); });
    FillPackagesPage(panel.AddPage("Packs"), *editor.packageMaker, false);
    FillGroupsPage(
        panel.AddPage("Hard groups"), groups.hard, [&] { groups.EditHard(); }, [&] { groups.AddToHard(); });
    FillPackagesPage(panel.AddPage("Hard packs"), *editor.packageMaker, true);

    // The words page is full, and closes for its result.
    for (SceneObject* page : panel.pages.Children())
        if (page->Name() != "Words") AddNotices(*page->Get<Form>());
    return root;
}
