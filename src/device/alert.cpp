/*
 * Lays out the dialog in a system window from the inside out: the message is measured first, and
 * the card's height and the places of title and buttons follow from it. The back key and the
 * buttons all end in the window's Close, which accepts the first of them and posts the answer for
 * later.
 */
#include "device/alert.h"

#include "device/base/system_window.h"
#include "style/frames.h"

namespace device {
namespace {

constexpr float kWidth = 9.2f, kTextWidth = 7.8f;
constexpr float kMargin = 0.7f, kGap = 0.55f, kTitleHeight = 0.8f, kTallestMessage = 11;

}  // namespace

void Alert::Show(Answer answer) const {
    SystemWindow& window = SystemWindow::Open("SystemAlert", {.backdrop = style::kDim});
    // The answer is captured by copy because Show returns long before a button is pressed; the
    // window is captured by reference and has to outlive its handlers.
    const auto closeWith = [&window, answer](std::optional<std::string> label) -> Action {
        return [&window, answer, label] { window.Close([answer, label] { CallIfSet(answer, label); }); };
    };
    window.backPressed.Subscribe(window, closeWith(std::nullopt));

    style::Card& card = style::AddCard(window.Content(), {}, Vec2(kWidth));
    SceneObject& panel = card.Object();

    // The texts may come from a server, so tags in them mean nothing.
    style::Type titleType = style::Title().Sized(0.62f).Fitted(kTextWidth);
    style::Type messageType = style::Body().Wrapped(kTextWidth).Fitted(kTextWidth, kTallestMessage);
    titleType.isRich = messageType.isRich = false;
    Label& text = style::AddLabel(panel, message, {}, messageType);

    const float buttonHeight = style::kHalfButton.y;
    // A message 2 high with buttons of height b gives 2 * (0.7 + 0.55) + 0.8 + 2 + b = 5.3 + b.
    const float height = 2 * (kMargin + kGap) + kTitleHeight + text.RenderedHeight() + buttonHeight;
    const float top = height / 2 - kMargin, buttonY = -top + buttonHeight / 2;
    card.SetSize({kWidth, height});
    style::AddLabel(panel, title, {0, top - kTitleHeight / 2}, titleType);
    // Halfway between the title's lower edge, top - kTitleHeight, and the buttons' upper edge,
    // -top + buttonHeight; top cancels out.
    text.SetLocalY((buttonHeight - kTitleHeight) / 2);

    const auto addButton = [&](std::string name, const std::string& label, style::Hue hue, float x) {
        style::AddButton(
            panel, {x, buttonY},
            {.name = name, .caption = label, .hue = hue, .size = style::kHalfButton, .onClick = closeWith(label)});
    };
    const bool hasChoice = !negativeButton.empty();
    if (hasChoice) addButton("negative", negativeButton, style::Hue::Paper, -2.05f);
    // A lone button sits in the middle.
    addButton("positive", positiveButton, style::Hue::Blue, hasChoice ? 2.05f : 0);
}

}  // namespace device
