#include "engine/widgets/drop_down.h"

#include <algorithm>

#include "engine/base/display.h"
#include "engine/draw/sprite.h"
#include "engine/input/input.h"
#include "engine/scene/clip.h"

namespace {

constexpr float kFrontZ = -500;
constexpr float kTextMargin = 0.25f;
constexpr float kHighlightAlpha = 0.15f;
// A share of a row, so that rounding in the list's height loses no row.
constexpr float kRowSlack = 0.01f;

Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// The part of the camera's view that neither a notch nor the game's covering strip hides.
Rect FreePartOfView(const Camera& camera) {
    Rect free = Display::SafeArea();
    if (DropDown::coveredBottomInPixel) free.min.y = std::max(free.min.y, DropDown::coveredBottomInPixel());
    return Intersection(camera.View(), {camera.ScreenToWorld(free.min), camera.ScreenToWorld(free.max)});
}

// Below the control where the list fits, else above it, else shortened to the free height; never out of the free
// part. At least one row shows, however small the window.
Rect PlaceOfList(Vec2 control, Vec2 size, float rowHeight, Rect free) {
    const float height = std::min(size.y, std::max(free.Height(), rowHeight));
    const float below = control.y - rowHeight / 2, above = control.y + rowHeight / 2 + height;
    const float top = below - height >= free.min.y ? below : above;
    const Vec2 topCenter{std::max(free.min.x + size.x / 2, std::min(free.max.x - size.x / 2, control.x)),
                         std::max(free.min.y + height, std::min(free.max.y, top))};
    return Rect::FromCorner(topCenter - Vec2(size.x / 2, height), {size.x, height});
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

    const Vec2 fullSize(rowSize.x, rowSize.y * std::min<int>(visibleRows, std::ssize(options)));
    const Rect place = PlaceOfList(Vec2(Position()), fullSize, rowSize.y, FreePartOfView(*camera));
    const Vec2 size = place.Size();
    SceneObject& list = openList->AddChild("list");
    list.SetPosition({place.Center().x, place.max.y, openList->Position().z - 1});
    list.Add<Sprite>(listSprite, size, listColor).pivot = Pivot::Top;
    list.Add<Clip>(Rect::Around({0, -size.y / 2}, size));

    auto& area = list.Add<ScrollArea>();
    area.content = list.AddChild("rows", {0, 0, -1});
    for (int row = 0; row < std::ssize(options); ++row) AddRow(*area.content, row);
    area.SetVisibleLength(size.y);
    area.SetContentLength(rowSize.y * options.size());
    // The chosen row shows about the middle, also of a list that the window cut short.
    const int shownRows = static_cast<int>(size.y / rowSize.y + kRowSlack);
    area.SetOffset(rowSize.y * (index - shownRows / 2));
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
