// The level editor's board and its files.
#include "devtools/editor/level_editor_manager.h"
#include "driver/command.h"
#include "driver/gestures.h"
#include "engine/base/strings.h"
#include "engine/io/files.h"
#include "engine/loop/application.h"

namespace drive {
namespace {

// Works the level editor's letter board by cell and checks its rows and files. Commands name a
// cell as column,row; PointOfCell finds it on the board, turns it into a screen point and leaves
// the rest to the gestures. The board is looked up anew each time, as the first one that an editor
// shows, and the step fails if there is none. Changing to the data folder affects the whole
// process, so it belongs ahead of the steps that rely on it.
const EditorLetterBoard& Board() {
    for (const auto* editor : SceneObject::FindAll<LevelEditorManager>())
        if (editor->Board()) return *editor->Board();
    throw Failure("the editor shows no board");
}

Vec2 PointOfCell(const std::string& text) {
    const auto numbers = Strings::Split(text, ',');
    const auto number = [&](size_t index) {
        // Anything but two parts gives -1 for both numbers, and a part that is no integer gives -1
        // for itself: "3" becomes -1,-1 and "x,2" becomes -1,2. The lookup below then decides, so
        // bad spelling and a missing cell end in the same message.
        return numbers.size() == 2 ? Strings::ToInt(numbers[index]).value_or(-1) : -1;
    };
    const GridCell* cell = Board().At({number(0), number(1)});
    if (!cell) throw Failure("the board has no cell " + text);
    return Camera::Of(*cell)->WorldToScreen(cell->Position());
}

void TapCell(Session& session, const Arguments& arguments) { Tap(session, PointOfCell(arguments.Word(0))); }

void CarryWord(Session& session, const Arguments& arguments) {
    // The tap selects the word, and only then does the press pick it up. The pointer stays down at
    // the end, so a release has to follow.
    TapCell(session, arguments);
    Press(session, PointOfCell(arguments.Word(0)));
    MoveTo(session, PointOfCell(arguments.Word(1)));
}

void ExpectRow(Session&, const Arguments& arguments) {
    std::string row;
    // Each cell adds one character, so the length of the row is also the next column: after "A."
    // the loop asks for column 2. The first missing cell ends it.
    while (const GridCell* cell = Board().At({static_cast<int>(row.size()), arguments.Count(0)}))
        row += cell->IsEmpty() ? '.' : cell->Text();
    if (row != arguments.Word(1)) throw Failure("the row is " + row);
}

void WorkInDataFolder(Session&, const Arguments&) { std::filesystem::current_path(Application::DataFolder()); }

void PutFile(Session&, const Arguments& arguments) {
    if (!Files::Write(arguments.Word(0), arguments.Text(1))) throw Failure("cannot write " + arguments.Word(0));
}

void ExpectFile(Session&, const Arguments& arguments) {
    const auto text = Files::Read(arguments.Word(0));
    if (!text) throw Failure("there is no such file");
    if (!Strings::Contains(*text, arguments.Text(1))) throw Failure("the file holds " + *text);
}

}  // namespace

Commands EditorCommands() {
    return {
        {"tap-cell C,R", "taps a cell of the editor's board", TapCell},
        {"carry-word C,R C,R", "selects the word there, picks it up and holds it over a cell; then release", CarryWord},
        {"expect-row R LETTERS", "that row of the editor's board reads so, with dots for empty cells", ExpectRow},
        {"work-in-data-folder", "makes the data folder the working directory, where the editor writes",
         WorkInDataFolder},
        {"put-file PATH TEXT...", "writes a file", PutFile},
        {"expect-file PATH [TEXT...]", "the file exists and contains this", ExpectFile},
    };
}

}  // namespace drive
