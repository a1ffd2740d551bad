/*
 * Shows the help text in a system window and records the calls that the game makes to the help
 * desk. Both screens lead to OpenFaq, which builds the dialog and has FillFaq lay out the resource
 * line by line in a scrolling list.
 */
#include "device/help_desk.h"

#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/base/system_window.h"
#include "engine/base/strings.h"
#include "engine/io/resources.h"
#include "style/kit.h"

namespace device {
namespace {

constexpr float kQuestionGap = 0.6f, kAnswerGap = 0.25f;
// Between the text and the list's edges; the scrollbar runs down the right one.
constexpr float kInset = 0.1f, kScrollbarGutter = 0.3f;

// A line that begins with "# " is a question, and any other is an answer.
void FillFaq(ScrollArea& list, float listWidth) {
    // Positions count from the list's middle. A list 9 wide gives a left edge of -4.4 and a width
    // of 8.5, so the text ends at 4.1 and leaves 0.4 for inset and scrollbar.
    const float left = kInset - listWidth / 2, width = listWidth - 2 * kInset - kScrollbarGutter;
    // Half a gap is taken off beforehand, so a question on top starts 0.3 below the edge and not
    // 0.6.
    float depth = -kQuestionGap / 2;
    for (const std::string& line : Strings::Split(Resources::Read("help.faq").value_or(""), '\n')) {
        if (line.empty()) continue;
        const bool isQuestion = line.starts_with("# ");
        const style::Type type = isQuestion ? style::Heading().Sized(0.48f).Colored(style::ShadeOf(style::Hue::Blue))
                                            : style::Body().Sized(0.4f);
        depth += isQuestion ? kQuestionGap : kAnswerGap;
        // Depth grows downwards while y grows upwards, hence the minus. Adding the rendered height
        // puts the next line below this one, however many rows it wraps to.
        depth += style::AddLabel(*list.content, line.substr(isQuestion ? 2 : 0), {left, -depth},
                                 type.Left().Top().Wrapped(width))
                     .RenderedHeight();
    }
    // Leaves a gap below the last line.
    list.SetContentLength(depth + kQuestionGap);
}

void OpenFaq() {
    SystemWindow& window = SystemWindow::Open("HelpDesk", {.backdrop = style::kDim});
    // The dialog's close button and the back key share this action; the back key would do nothing
    // without the subscription.
    const Action close = [&window] { window.Close(); };
    window.backPressed.Subscribe(window, close);
    const auto dialog =
        style::AddDialog(window.Content(), {.title = "Help", .size = {10, 16}, .onClose = close, .dims = false});
    FillFaq(style::AddScrollList(dialog.panel, "faq", dialog.body), dialog.body.Width());
}

class DesktopHelpDesk final : public HelpDesk {
public:
    // The journal gets neither the key nor the configuration, only the domain and the app.
    void Install(const std::string&, const std::string& domainName, const std::string& appId, const Pairs&) override {
        Journal::Record("helpDesk.install", {domainName, appId});
    }

    void RegisterDeviceToken(const std::string&) override { Journal::Record("helpDesk.registerDeviceToken"); }

    void UpdateMetaData(const Pairs& metaData) override {
        std::vector<std::string> pairs;
        for (const auto& [key, value] : metaData) pairs.push_back(key + "=" + value);
        Journal::Record("helpDesk.updateMetaData", std::move(pairs));
    }

    void ShowFAQs() override {
        Journal::Record("helpDesk.showFAQs");
        OpenFaq();
    }

    void ShowConversation() override {
        Journal::Record("helpDesk.showConversation");
        OpenFaq();
    }
};

}  // namespace

// The script is asked on every call, so the result can change from one call to the next and needs
// a null check each time.
HelpDesk* HelpDesk::GetInstance() {
    static DesktopHelpDesk desk;
    return Script::Flag("helpDesk.instance", true) ? &desk : nullptr;
}

}  // namespace device
