/*
 * Builds the consent dialogs in code and registers each builder under a template name. A builder
 * adds its window component to the root, then stacks text, links and agreement rows with a
 * temporary Sheet, whose cursor moves down with each call, so the order of the calls is the order
 * on screen. It hands the toggles, labels and buttons it makes to the window, which needs them
 * before Initialize runs. The clicks call back into that window.
 */
#include "ads/consent/consent_behaviour.h"
#include "ads/consent/text/find_and_localize_all_text.h"
#include "ads/consent/text/font_label_linker.h"
#include "ads/consent/windows/att_helper.h"
#include "ads/consent/windows/consent_windows.h"
#include "engine/scene/templates.h"
#include "style/kit.h"

using namespace style;

namespace {

// The difference leaves 0.6 free on each side: (9.8 - 8.6) / 2.
constexpr float kWidth = 9.8f, kInnerWidth = 8.6f;
constexpr float kMargin = 0.45f, kGap = 0.2f, kRowHeight = 1.2f;

// A dialog that is filled from the top down. It stands below the loading screen's logo where there is room for both.
class Sheet {
public:
    // The cursor starts one gap too high on purpose: Take subtracts a gap before each strip, so
    // the first strip's top lies exactly kMargin below the header.
    Sheet(SceneObject& root, const std::string& titleKey, float height)
        : dialog(AddDialog(root, {.title = titleKey, .size = {kWidth, height}, .hue = Hue::Green, .dims = false})),
          y(height / 2 - kHeaderHeight - kMargin + kGap) {
        SetLocalizationKey(*dialog.title, titleKey);
        root.Add<FindAndLocalizeAllText>();
        // The preferred place puts the sheet's top edge at 1.3. A height of 8.7 then gives a
        // centre of -3.05 and a bottom of -7.4, which is taken only if the frame's lower edge is
        // below -7.85. Otherwise the sheet is centred at 0.
        root.Add<FrameLayout>([&panel = dialog.panel, height](Rect frame) {
            constexpr float kBelowLogo = 1.3f;
            const float belowLogo = kBelowLogo - height / 2;
            panel.SetLocalY(belowLogo - height / 2 > frame.min.y + kMargin ? belowLogo : 0);
        });
        // OutBack overshoots, so the sheet grows slightly past full size before it settles at 1.
        dialog.panel.SetLocalScale(0.9f);
        dialog.panel.ScaleTo(1, 0.35f).SetEase(Ease::OutBack);
    }

    Label& AddText(const std::string& key, float height) {
        const Type type = Body().Sized(0.43f).Wrapped(kInnerWidth).Fitted(kInnerWidth, height);
        return AddLocalizedLabel(dialog.panel, key, Take(height), type);
    }

    // Side by side. A link has a line of its own, so that reading it never ticks a box.
    void AddLinks(std::initializer_list<const char*> keys) {
        const float width = kInnerWidth / keys.size();
        // The strip is two gaps lower than the touch boxes, so each box reaches over the gap above
        // and below it without covering a neighbouring row. The first centre is moved left by half
        // the remaining width: two links are 4.3 wide each and stand at -2.15 and 2.15, while a
        // single one stays at 0.
        Vec2 at = Take(kTouchTarget - 2 * kGap) - Vec2(kInnerWidth - width, 0) / 2.f;
        for (const char* key : keys) {
            SceneObject& link = AddLocalizedLabel(dialog.panel, key, at, LinkType().Fitted(width - kGap)).Object();
            MakeTouchable(link, {width, kTouchTarget});
            // The linker needs a TouchItem on its object, so the label is made touchable first.
            link.Add<FontLabelLinker>();
            at.x += width;
        }
    }

    // The whole row ticks the box.
    Toggle& AddAgreement(std::string name, const std::string& key, Action onClick) {
        constexpr float kBoxX = 0.7f - kInnerWidth / 2, kTextWidth = kInnerWidth - 1.6f;
        SceneObject& row = AddPlate(dialog.panel, Take(kRowHeight), {kInnerWidth, kRowHeight}).Object();
        Toggle& toggle = AddCheckbox(row, std::move(name), {kBoxX, 0}, {}, std::move(onClick));
        const Type type = Body().Sized(0.4f).Left().Wrapped(kTextWidth).Fitted(kTextWidth, kRowHeight - 0.1f);
        AddLocalizedLabel(toggle.Object(), key, {0.7f, 0}, type);
        // The collider belongs to the checkbox, which stands at 0.7 - 4.3 = -3.6 in the row.
        // Growing it to the row's size and moving its centre by 3.6 makes it cover the row
        // exactly.
        BoxCollider& box = *toggle.Object().Get<BoxCollider>();
        box.size = {kInnerWidth, kRowHeight};
        box.center = {-kBoxX, 0};
        return toggle;
    }

    Button& AddMainButton(std::string name, const std::string& key, Action onClick) {
        // Measured from the card's bottom edge and not from the cursor, so the button stays put
        // when rows are added. The sheet's height has to leave room for it.
        const Vec2 at(0, (kWideButton.y - dialog.card.Size().y) / 2 + kMargin);
        Button& button = AddButton(dialog.panel, at, {.name = name, .caption = key, .onClick = std::move(onClick)});
        SetLocalizationKey(*button.caption, key);
        return button;
    }

    void AddStartButton(TermsWindow& window) {
        // The click holds the window and not this Sheet, which is gone once the builder returns.
        window.startButton = AddMainButton("start", "StartPlaying", [&window] { window.OnClickStartPlayingButton(); });
    }

private:
    static Type LinkType() { return Body().Sized(0.4f).Colored(ShadeOf(Hue::Blue)); }

    // The middle of the next strip of that height.
    Vec2 Take(float height) {
        // From y = 3, a height of 2 moves the cursor to 0.8 and returns 1.8: the strip runs from
        // 0.8 to 2.8, below a gap of 0.2.
        y -= height + kGap;
        return {0, y + height / 2};
    }

    Dialog dialog;
    float y;
};

// For boxes that can change whether the start button works.
Action CheckOnClick(TermsWindow& window) {
    return [&window] { window.CheckToggleStatus(); };
}

void BuildCanvas(SceneObject& root) {
    auto& behaviour = root.Add<KSConsentBehaviour>();
    behaviour.cam = root.AddChild("cam").Add<Camera>();
    behaviour.cam->depth = KSConsentBehaviour::kDepth;
}

void BuildWorld(SceneObject& root) {
    auto& window = root.Add<ConsentWorld>();
    Sheet sheet(root, "Welcome", 8.7f);
    window.companyLabels = {sheet.AddText("WelcomeText", 2)};
    sheet.AddLinks({"TermsLink", "PrivacyLink"});
    window.termsOfServiceToggle = sheet.AddAgreement("terms", "AgreeToTerms", CheckOnClick(window));
    sheet.AddStartButton(window);
}

// Only the terms are required here, by the rule inherited from ConsentWorld. The ads answer may
// stay empty and is stored when the player starts.
void BuildEurope(SceneObject& root) {
    auto& window = root.Add<ConsentEU>();
    Sheet sheet(root, "Welcome", 10.6f);
    window.companyLabels = {sheet.AddText("WelcomeText", 1.9f)};
    sheet.AddLinks({"TermsLink", "PrivacyLink"});
    window.termsOfServiceToggle = sheet.AddAgreement("terms", "AgreeToTerms", CheckOnClick(window));
    window.targetingAdsToggle = sheet.AddAgreement("targetingAds", "AgreeToAds", CheckOnClick(window));
    sheet.AddLinks({"PartnersLink"});
    sheet.AddStartButton(window);
}

// Terms and privacy are both required. The ads box has no action because it cannot affect the
// start button. The text is not among the companyLabels, so Initialize leaves it as it is.
void BuildKorea(SceneObject& root) {
    auto& window = root.Add<ConsentKR>();
    Sheet sheet(root, "Welcome", 10.2f);
    sheet.AddText("WelcomeTextKR", 0.7f);
    sheet.AddLinks({"TermsLinkKR", "PrivacyLinkKR"});
    window.tosToggle = sheet.AddAgreement("terms", "AgreeToTermsKR", CheckOnClick(window));
    window.privacyPolicyToggle = sheet.AddAgreement("privacy", "AgreeToPrivacyKR", CheckOnClick(window));
    window.targetingAdsToggle = sheet.AddAgreement("targetingAds", "AgreeToAds", {});
    sheet.AddStartButton(window);
}

void BuildTargetingAds(SceneObject& root) {
    auto& window = root.Add<ConsentTargetingAds>();
    // Sheet asks for a dialog that does not dim, so this window adds its own dimming behind it.
    AddDim(root);
    Sheet sheet(root, "AdsTitle", 8.7f);
    window.companyLabels = {sheet.AddText("AdsText", 2)};
    sheet.AddLinks({"PartnersLink", "PrivacyLink"});
    // The lambda reads the window's handle at the time of the click, when this assignment is long
    // done.
    window.targetingAdsToggle = sheet.AddAgreement(
        "targetingAds", "AgreeToAds", [&window] { window.OnClickTargetingAdsToggle(*window.targetingAdsToggle); });
    sheet.AddMainButton("save", "Save", [&window] { window.OnClickSaveButton(); });
}

void BuildTrackingHelper(SceneObject& root) {
    auto& helper = root.Add<ATTHelper>();
    // The order matters: ATTHelper shows index 0 for portrait and 1 for landscape.
    for (const char* name : {"Portrait", "Landscape"}) {
        SceneObject& variant = root.AddChild(name);
        auto& prompt = variant.Add<ATTPrePrompt>();
        Sheet sheet(variant, "TrackingTitle", 7.2f);
        sheet.AddText("TrackingText", 2.8f);
        sheet.AddMainButton("continue", "Continue", [&prompt] { prompt.OnClickConitinue(); });
        // Hidden only after its sheet is built; ATTHelper shows the one that fits the screen.
        prompt.Hide();
        helper.prepromts.emplace_back(prompt);
    }
}

}  // namespace

void RegisterConsentTemplates() {
    Templates::Register("KSConsent", BuildCanvas);
    Templates::Register("ConsentWorld", BuildWorld);
    Templates::Register("ConsentTargetingAds", BuildTargetingAds);
    Templates::Register("ATTHelper", BuildTrackingHelper);
    // Every sheet is low enough for a screen on its side.
    for (const std::string orientation : {"Portrait", "PortraitUpsideDown", "Landscape"}) {
        // The orientation is just part of the name: the three names for each region, such as
        // "ConsentKR_Landscape", share one builder.
        Templates::Register("ConsentKR_" + orientation, BuildKorea);
        Templates::Register("ConsentEU_" + orientation, BuildEurope);
    }
}
