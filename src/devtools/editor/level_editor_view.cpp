/*
 * Builds the level editor's screen in code and connects its controls to the scene handler and the
 * LevelEditorManager. The order of building matters: the manager must be set on the handler before
 * the buttons are made, and the boards must exist before the options look for them. Clicks then go
 * straight to the handler or the manager, while messages come back through the shared noticed
 * event to one label. Letter tiles and grid cells are not built with the screen; their builders
 * are registered as templates.
 */
#include "devtools/editor/editor_dialog.h"
#include "devtools/editor/editor_inspector_view.h"
#include "devtools/widgets/form.h"
#include "engine/scene/clip.h"
#include "engine/scene/templates.h"
#include "play/words/keyword_board_view.h"
#include "style/kit.h"
#include "ui/director/scene_member.h"
#include "ui/sprites/ui_scrollbar_ext.h"

namespace {

using style::Hue;
using Editor = LevelEditorSceneHandler;

// From the top down.
constexpr float kOptionsY = 7.65f, kBoardY = 2, kKeywordsY = -4.65f, kNoticeY = -6.85f, kButtonsTop = -7.5f;
const Vec2 kBoardSize(PlayLayout::kBoardSide);

// Marking, state and letter get depths of their own, from -0.1 to -0.3, so their stacking does not
// rest on the order in which they are added.
void BuildLetter(SceneObject& root) {
    // Scaled for its cell, a sprite of this size covers it.
    const Vec2 whole(1 / EditorLetter::IMAGE_DEFAULT_SCALE);
    auto& tile = root.Add<EditorLetter>();
    tile.markingImage = style::AddPlate(root, {0, 0, -0.1f}, whole * 0.84f, style::kWhite, 0.5f);
    tile.stateImage = style::AddSprite(root, "white", {0, 0, -0.2f}, whole);
    TextStyle type = style::Body();
    // The board's characters are shown as they are, with no markup read into them.
    type.isRich = false;
    tile.label = style::AddLabel(root, " ", {0, 0, -0.3f}, type);
}

void BuildCell(SceneObject& root) {
    const Vec2 whole(1 / GridCell::OUTLINE_DEFAULT_SCALE);
    auto& cell = root.Add<GridCell>();
    cell.collider = root.Add<BoxCollider>();
    // Outline and center hang below one child, so hiding that child takes both away, while the
    // collider and the clue count on the root stay.
    cell.gridLine = root.AddChild("gridLine");
    cell.outline = style::AddSprite(*cell.gridLine, "white", {}, whole, style::kLine);
    cell.center = style::AddSprite(*cell.gridLine, "white", {}, whole, style::kWhite);
    cell.clueCountLabel = style::AddLabel(root, "", {}, style::Heading().Sized(0.36f).Colored(style::kBurgundy));
}

ScrollArea& AddWheelScroll(SceneObject& board) {
    SceneObject& window = board.AddChild("window");
    // The clip is 0.3 smaller than the card, which leaves a rim of 0.15 on each side.
    window.Add<Clip>(Rect::Around({}, kBoardSize - 0.3f));
    auto& area = window.Add<ScrollArea>();
    area.content = window.AddChild("content");
    area.SetVisibleLength(kBoardSize.y);
    // A drag on the board moves a word in LevelEditorManager, so the area must not scroll with it.
    // The wheel is not taken by the area either.
    area.allowsDrag = area.allowsWheel = false;
    UIScrollbarExt::AddTo(area);
    return area;
}

void AddBoards(SceneObject& root, LevelEditorManager& manager) {
    style::AddCard(root, {0, kBoardY}, kBoardSize);
    manager.defaultLetterBoard = root.AddChild("letterBoard", {0, kBoardY}).Add<EditorLetterBoard>();
    manager.scrollLetterBoard = root.AddChild("scrollLetterBoard", {0, kBoardY}).Add<EditorScrollLetterBoard>();
    manager.scrollLetterBoard->scrollArea = AddWheelScroll(manager.scrollLetterBoard->Object());

    auto& keywords = AddKeywordBoard<EditorKeywordBoard>(root.AddChild("keywords"));
    // The keyword board has an offset of its own below its parent, so the parent takes the rest:
    // with an offset of 1.5 it would go to -6.15, and the board would end at -4.65.
    keywords.Parent()->SetLocalY(kKeywordsY - keywords.GetTraits().localPositionY);
    manager.keywordBoard = keywords;
}

void AddOptions(SceneObject& root, LevelEditorManager& manager) {
    SceneObject& strip = style::AddPlate(root, {0, kOptionsY}, {kBoardSize.x, 1}, style::kPaper).Object();
    style::AddLabel(strip, "Tab:", {-4.7f, 0}, style::Note().Left());
    manager.editModeLabel = style::AddLabel(strip, "", {-3.8f, 0}, style::Heading().Sized(0.42f).Left());
    Toggle& grid = style::AddCheckbox(strip, "gridLine", {0.5f, 0}, "Grid");
    Toggle& marks = style::AddCheckbox(strip, "marking", {2.7f, 0}, "Marks");
    // Both start switched on, and silently, so that building the screen raises no flipped event.
    grid.SetOnSilently(true);
    marks.SetOnSilently(true);

    // The boards share the two toggles, so a choice made on one holds for the other too. Each
    // subscription is tied to its board.
    for (EditorLetterBoard* board : root.GetAllInChildren<EditorLetterBoard>(Search::All)) {
        board->gridLineToggle = grid;
        board->keywordMarkingToggle = marks;
        grid.flipped.Subscribe(*board, [board] { board->OnClickToggleGridLine(); });
        marks.flipped.Subscribe(*board, [board] { board->OnClickToggleKeywordMarking(); });
    }
}

void AddNotice(SceneObject& root) {
    SceneObject& plate = style::AddPlate(root, {0, kNoticeY}, {kKeywordCardSize.x, 1.05f}, style::kGlass).Object();
    style::Type type = style::Note().Light().Wrapped(10).Fitted(10, 1);
    type.isRich = false;
    Label& notice = style::AddLabel(plate, "", {}, type);
    // A notice replaces the one before, so of several raised in a row only the last can be read.
    // SaveLevelOrReport relies on this when it raises the reason again.
    LevelEditor::noticed.Subscribe(notice, [&notice](const std::string& text) { notice.SetText(text); });
}

void AddButtons(SceneObject& root, Editor& editor) {
    LevelEditorManager& manager = *editor.editorManager;
    auto& row = root.AddChild("buttons", {0, kButtonsTop}).Add<Form>();
    // The result of the save is dropped here because SaveLevelToFile reports both success and
    // failure itself.
    row.AddButtons({{"Fill", [&manager] { manager.OnClickAutoFill(); }},
                    {"Empty", [&manager] { manager.OnClickEmpty(); }},
                    {"Save", [&editor] { editor.SaveLevelToFile(); }, Hue::Orange},
                    {"Test", [&editor] { editor.OnPlayButton(); }, Hue::Green}});
}

void AddTopBar(SceneObject& root, Editor& editor) {
    const auto bar = style::AddTopBar(root, {.icon = "icon_home", .onClick = [&editor] { editor.OnClickHome(); }});
    // Fitted to 4.2, the title reaches 2.1 to each side of its middle and stays clear of the
    // arrows at -2.8 and 2.8.
    bar.title.SetStyle(style::Heading().Light().Fitted(4.2f));
    editor.title = bar.title;

    const float y = bar.title.LocalPosition().y;
    const auto add = [&](std::string name, std::string icon, float x, Action onClick) {
        style::AddIconButton(*bar.title.Parent(), {x, y}, {.name = name, .icon = icon, .onClick = onClick});
    };
    add("previous", "icon_back", -2.8f, [&editor] { editor.BeforeLevel(); });
    add("next", "icon_next", 2.8f, [&editor] { editor.AfterLevel(); });
    // The inspector is built once, when this capture is set up; a click only shows it.
    add("settings", "icon_gear", 4.7f, [&inspector = AddEditorInspector(editor)] { inspector.SetActive(true); });
}

Generator& AddGenerator(SceneObject& root) {
    auto& generator = root.Add<Generator>();
    generator.difficultyCount = {2, 3, 4, 8};
    generator.hm_difficultyCount = {4, 8};
    // The same 12 as kNewMissionRows, the rows that EmptyLevel gives a blank holiday mission.
    generator.hm_boardHeight = 12;
    return generator;
}

}  // namespace

void BuildLevelEditorScene() {
    auto& editor = AddScreen<Editor>(Editor::kName);
    SceneObject& root = editor.Object();
    style::AddScenery(root);

    auto& manager = root.Add<LevelEditorManager>();
    manager.camera = editor.cam;
    manager.generator = AddGenerator(root);
    editor.editorManager = manager;
    // OnCreated calls Init on both makers, so these handles must be set before it runs.
    // PackageMaker also reads the group names through its own handle when it adds a package.
    editor.groupMaker = root.Add<GroupMaker>();
    editor.packageMaker = root.Add<PackageMaker>();
    editor.packageMaker->groupMaker = editor.groupMaker;

    AddBoards(root, manager);
    AddOptions(root, manager);
    AddNotice(root);
    AddButtons(root, editor);
    AddTopBar(root, editor);
}

// Has to run before a board asks for its first tile or cell.
void RegisterEditorTemplates() {
    Templates::Register(EditorLetter::kTemplate, BuildLetter);
    Templates::Register(GridCell::kTemplate, BuildCell);
}
