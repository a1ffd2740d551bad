/*
 * Builds the widgets that a TutorialRunner drives and stores them in its handles. Curtain, dashed
 * frame, pages, button and hand all hang under the runner's own object, which is switched off
 * before they are added. The sizes set here on pages and button are what TutorialStage reads when
 * it arranges them.
 */
#include "play/tutorial/tutorial_view.h"

#include "engine/base/strings.h"
#include "engine/draw/texture.h"
#include "engine/scene/clip.h"
#include "modules/sound/ks_sound_helper.h"
#include "style/kit.h"

namespace {

// In front of the boards and the HUD; the dashed frame lies between these two.
constexpr float kCurtainZ = -20, kPagesZ = -28;
// The curtain's holes are made in advance, so masks holds three.
constexpr int kHoleCount = 3;
const Vec2 kPageSize{10, 2.6f};
const Vec2 kButtonSize{4.2f, 1.4f};

TutorialCurtain& AddCurtain(SceneObject& parent) {
    SceneObject& root = parent.AddChild("tutorialCurtain", {0, 0, kCurtainZ});
    auto& curtain = root.Add<TutorialCurtain>();
    // Fully transparent at first, so that the curtain can fade in.
    curtain.renderer = root.Add<Veil>(style::kNight.WithAlpha(0));
    for (int i = 0; i < kHoleCount; ++i) {
        // The outer object can carry position and turn while the hole keeps a rectangle in that
        // space, like the box of a TutorialStage.
        auto& hole = root.AddChild("pivot").AddChild("hole").Add<Hole>();
        hole.cornerRadius = 0.4f;
        curtain.masks.push_back(hole);
    }
    return curtain;
}

DashBound& AddDashBound(SceneObject& parent) {
    SceneObject& pivot = parent.AddChild("bound");
    pivot.Add<TutorialBound>();
    SceneObject& root = pivot.AddChild("dashes");
    auto& frame = root.Add<DashBound>();
    frame.renderer = root.Add<MeshDrawer>();
    // The texture has to repeat, because DashBound moves its offset to make the dashes run.
    frame.renderer->texture = Texture::FromSprite("tutorial_dash", Texture::Wrap::Repeat);
    frame.greenDot = style::kGreen;
    frame.whiteDot = style::kWhite;
    frame.lineWidth = 11;
    frame.round = 22;
    // Comes last, since SetRect needs the renderer and reads lineWidth and round. It gives the
    // frame a mesh before a phase places it.
    frame.SetRect(Rect::FromCorner({0, 0}, {1, 1}));
    return frame;
}

// The colour is nested inside the bold tags: "<b>Drag</b>" becomes
// "<b><color=#6A3FE0>Drag</color></b>".
std::string Highlighted(std::string_view text) {
    return Strings::Replace(Strings::Replace(text, "<b>", "<b><color=#6A3FE0>"), "</b>", "</color></b>");
}

TutorialDescription& AddPage(SceneObject& parent, const TutorialPageText& text) {
    SceneObject& root = parent.AddChild("page" + std::to_string(text.page));
    auto& page = root.Add<TutorialDescription>();
    page.height = kPageSize.y;
    page.bgRoot = style::AddCard(root, {}, kPageSize, style::kCream).Object();

    SceneObject& window = root.AddChild("window");
    // Cuts the words off at the card's edge; the card itself stands outside this window.
    window.Add<Clip>(Rect::Around({0, 0}, kPageSize));
    SceneObject& words = window.AddChild("words");
    page.descRoot = words;
    // The text ends at -2.65 + 7.3 = 4.65, which leaves 0.35 to the card's right edge at 5.
    constexpr float left = -2.65f, width = 7.3f;
    style::AddDisc(words, {-3.8f, 0}, 1.75f, style::kPaper);
    style::AddIcon(words, text.icon, {-3.8f, 0}, 1.25f);
    style::AddLabel(words, text.title, {left, 0.66f}, style::Title().Sized(0.6f).Left().Fitted(width));
    style::AddLabel(words, Highlighted(text.text), {left, -0.38f}, style::Body().Left().Fitted(width, 1.4f));
    return page;
}

TutorialButton& AddNextButton(SceneObject& parent, TutorialRunner& runner) {
    // The runner is held by reference, which works because the button is built under the runner's
    // own object. The tap sounds even when NextPhase ignores the click during a fade.
    const Action onClick = [&runner] {
        KSSoundHelper::Play(Clips::kButtonTap);
        runner.OnClickNext();
    };
    auto& plate =
        style::AddButton(parent, {0, 0, kPagesZ},
                         {.name = "tutorialButton", .caption = "Next", .size = kButtonSize, .onClick = onClick});
    auto& button = plate.Object().Add<TutorialButton>();
    button.label = plate.caption;
    button.size = kButtonSize;
    return button;
}

}  // namespace

TutorialPointer& AddTutorialPointer(SceneObject& parent, float z) {
    SceneObject& root = parent.AddChild("pointer", {0, 0, z});
    auto& pointer = root.Add<TutorialPointer>();

    // It is drawn over the letters, so they must show through it.
    pointer.mkLineParent = root.AddChild("line");
    pointer.mkLineParent->SetOpacity(0.45f);
    // Converts the distance from sprite units to world units.
    constexpr float side = TutorialPointer::MIN_DISTANCE / kSpriteUnitsPerWorldUnit;
    pointer.markingLine = style::AddSprite(*pointer.mkLineParent, "mark6", {0, side / 2}, {side, side}, Color::Clear());
    pointer.markingLine->pivot = Pivot::Top;

    pointer.hand = style::AddIcon(root, "icon_hand", {}, 1.8f);
    // Anchors the hand near its top, so that the fingertip marks the position and the rest hangs
    // below. kHandLength in the stage keeps that room clear, so change the two together.
    pointer.hand->pivot = {0.4f, 0.95f};
    root.SetActive(false);
    return pointer;
}

void BuildTutorialLayer(TutorialRunner& runner, std::span<const TutorialPageText> pages) {
    SceneObject& root = runner.Object();
    root.SetActive(false);
    runner.curtain = AddCurtain(root);
    runner.dashBound = AddDashBound(root);
    runner.descriptor = root.AddChild("pages", {0, 0, kPagesZ}).Add<TutorialDescriptor>();
    // Pages are stored under their own number, not their place in the span, and phases ask for
    // them by that number.
    for (const TutorialPageText& text : pages)
        runner.descriptor->descriptions[text.page] = AddPage(runner.descriptor->Object(), text);
    runner.button = AddNextButton(root, runner);
    runner.pointer = AddTutorialPointer(root);
}
