#include "engine/widgets/drop_down.h"

#include <algorithm>

#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/scene/clip.h"

namespace {

constexpr float kFrontZ = -500;
constexpr float kTextMargin = 0.25f;
constexpr float kHighlightAlpha = 0.15f;

// Below the control, or above it where there is no room; never out of the view.
Vec2 TopOfList(Vec2 control, Vec2 size, float rowHeight, Rect view) {
    const float below = control.y - rowHeight / 2, above = control.y + rowHeight / 2 + size.y;
    return {std::max(view.min.x + size.x / 2, std::min(view.max.x - size.x / 2, control.x)),
            below - size.y >= view.min.y ? below : std::min(above, view.max.y)};
}

}  // namespace

void DropDown::SetOptions(std::vector<std::string> newOptions) {
    Close();
    options = std::move(newOptions);
    SetIndexSilently(std::max(index, 0));
}

void DropDown::SetIndex(int newIndex) {
    const int before = index;
    SetIndexSilently(std::max(newIndex, 0));
    if (index != before) changed.Raise(index);
}

// A negative index chooses nothing.
void DropDown::SetIndexSilently(int newIndex) {
    index = std::min<int>(std::max(newIndex, -1), std::ssize(options) - 1);
    ShowChoice();
}

void DropDown::OnCreated() {
    subscriptions += Object().GetOrAdd<TouchItem>().clicked.Subscribe([this] { Open(); });
}

void DropDown::Open() {
    const Camera* camera = Camera::Of(*this);
    if (!camera || !IsRunning() || options.empty() || openList) return;

    const Building building;
    openList = camera->Stage().AddChild("DropDownList", {0, 0, kFrontZ});
    TouchItem::AddTo(openList->AddChild("outside"), camera->ViewSize() * 10.f).clicked.Subscribe(*this, [this] {
        Close();
    });
    Input::CaptureBackKey(*openList, WhileAlive(*this, [this] { Close(); }));

    const Vec2 size(rowSize.x, rowSize.y * std::min<int>(visibleRows, std::ssize(options)));
    const Vec2 top = TopOfList(Vec2(Position()), size, rowSize.y, camera->View());
    SceneObject& list = openList->AddChild("list");
    list.SetPosition({top.x, top.y, openList->Position().z - 1});
    list.Add<Sprite>(listSprite, size, listColor).pivot = Pivot::Top;
    list.Add<Clip>(Rect::Around({0, -size.y / 2}, size));

    auto& area = list.Add<ScrollArea>();
    area.content = list.AddChild("rows", {0, 0, -1});
    for (int row = 0; row < std::ssize(options); ++row) AddRow(*area.content, row);
    area.SetVisibleLength(size.y);
    area.SetContentLength(rowSize.y * options.size());
    area.SetOffset(rowSize.y * (index - visibleRows / 2));
    opened.Raise(area);
}

void DropDown::AddRow(SceneObject& rows, int row) {
    TextStyle style = caption ? caption->Style() : TextStyle{.color = Color::Black()};
    style.align = TextAlign::Left;
    style.wrapWidth = 0;
    style.fitWithin = {rowSize.x - 2 * kTextMargin, rowSize.y};

    SceneObject& object = rows.AddChild(options[row], {0, -rowSize.y * (row + 0.5f)});
    if (row == index) object.Add<Sprite>(listSprite, rowSize, style.color.WithAlpha(kHighlightAlpha));
    object.AddChild("text", {kTextMargin - rowSize.x / 2, 0}).Add<Label>(options[row], style);
    TouchItem::AddTo(object, rowSize).clicked.Subscribe(*this, [this, row] {
        Close();
        SetIndex(row);
    });
}

void DropDown::Close() {
    if (!openList) return;
    openList->SetActive(false);
    std::exchange(openList, nullptr)->Destroy();
}

void DropDown::ShowChoice() {
    if (caption) caption->SetText(index < 0 ? "" : options[index]);
}
