/*
 * Asks on the desktop whether ads may be personalised, and keeps the answer under IABTCF keys in
 * the default shared preferences. A caller updates first, then reads the status, and loads and
 * shows a form if a choice is required. Update, load and show each pass through Attempt, so a
 * script can make them fail. The status is worked out afresh from the device's country and the
 * stored choice, so the form and the library need no link but those preferences.
 */
#include "device/consent/consent_library.h"

#include "device/base/answers.h"
#include "device/base/journal.h"
#include "device/base/script.h"
#include "device/base/system_window.h"
#include "device/consent/countries.h"
#include "device/consent/shared_preferences.h"
#include "device/system.h"
#include "style/frames.h"

namespace device {
namespace {

// StoreChoice writes it and CurrentStatus tests it: any text here, whichever digit it holds, means
// that a choice was made.
constexpr char kVendorConsents[] = "IABTCF_VendorConsents";

struct FormTexts {
    const char *language, *title, *question, *note, *accept, *decline;
};

// English must stay first, since it serves every language that has no entry.
constexpr FormTexts kTexts[] = {
    {"en", "Your privacy",
     "May we and our advertising partners store and use data on this device, such as its advertising ID, to "
     "personalise ads and measure how they do?",
     "You will see ads either way. You can change your mind at any time in the settings.", "Accept", "Decline"},
    {"ko", "개인정보 보호",
     "맞춤형 광고 제공과 성과 측정을 위해 당사와 광고 파트너가 광고 ID 등 이 기기의 데이터를 저장하고 사용해도 될까요?",
     "어느 쪽을 선택해도 광고는 표시됩니다. 설정에서 언제든지 변경할 수 있습니다.", "동의", "거부"},
    {"ja", "プライバシー",
     "広告の最適化と効果測定のため、当社と広告パートナーが広告IDなどこの端末のデータを保存・利用してもよろしいですか？",
     "どちらを選んでも広告は表示されます。設定からいつでも変更できます。", "同意する", "同意しない"},
};

const FormTexts& TextsOfDevice() {
    const std::string language = System::Get().DefaultLocale().language;
    for (const FormTexts& texts : kTexts)
        if (language == texts.language) return texts;
    return kTexts[0];
}

// Records the call and gives its scripted error.
ConsentError Attempt(const std::string& call) {
    // Recorded before the outcome is looked up, so the journal holds failed calls too.
    Journal::Record(call);
    return Script::Outcome(call) == "error" ? ConsentError(call + " failed") : std::nullopt;
}

// Accepting stores "11" and ten ones, declining "00" and ten zeros. A refusal is therefore not
// empty either, and the player is not asked again.
ConsentError StoreChoice(bool isAccepted) {
    // One digit for each vendor, and for each purpose.
    const char digit = isAccepted ? '1' : '0';
    const bool isStored = SharedPreferences::OpenDefault().Put({{"IABTCF_gdprApplies", 1},
                                                                {kVendorConsents, std::string(2, digit)},
                                                                {"IABTCF_PurposeConsents", std::string(10, digit)}});
    return isStored ? std::nullopt : ConsentError("The choice could not be stored");
}

class DesktopConsentForm final : public ConsentForm {
public:
    void Show(std::function<void(ConsentError)> onDismissed) override {
        using namespace style;
        // No window opens on a scripted error, but the caller still gets its one answer.
        if (const ConsentError error = Attempt("consent.show")) return AnswerLater([=] { onDismissed(error); });

        // The game is not paused behind the form. Nothing subscribes to the back key, so the
        // player has to press one of the two buttons.
        SystemWindow& window = SystemWindow::Open("ConsentForm", {.backdrop = kDim, .leavesApp = false});
        const FormTexts& texts = TextsOfDevice();
        // The window's backdrop already dims the game, so the dialog must not do it again.
        SceneObject& panel =
            AddDialog(window.Content(), {.title = texts.title, .size = {9.4f, 10.4f}, .dims = false}).panel;
        AddIcon(AddDisc(panel, {0, 2.5f}, 1.45f, kBlue).Object(), "icon_shield", {}, 0.88f);
        AddLabel(panel, texts.question, {0, 0.1f}, Body().Sized(0.43f).Wrapped(8.2f).Fitted(8.2f, 2.8f));
        AddLabel(panel, texts.note, {0, -2.15f}, Note().Wrapped(8.2f).Fitted(8.2f, 1.2f));

        // The two look alike: declining must be as easy as accepting.
        for (const bool accepts : {false, true}) {
            // The choice is stored while the answer is being built, before the window closes. When
            // onDismissed runs on the next frame, CurrentStatus already sees it.
            const auto choose = [&window, accepts, onDismissed] {
                window.Close([onDismissed, error = StoreChoice(accepts)] { onDismissed(error); });
            };
            AddButton(panel, {accepts ? 2.05f : -2.05f, -3.9f},
                      {.name = accepts ? "accept" : "decline",
                       .caption = accepts ? texts.accept : texts.decline,
                       .hue = Hue::Blue,
                       .size = kHalfButton,
                       .onClick = choose});
        }
    }
};

class DesktopConsentLibrary final : public ConsentLibrary {
public:
    void Update(Parameters, std::function<void(ConsentError)> onUpdated) override {
        // The outcome is fixed at the time of the call, and only its delivery waits.
        AnswerLater([this, onUpdated, error = Attempt("consent.update")] {
            // A later failure does not take back an earlier success.
            isUpdated |= !error;
            onUpdated(error);
        });
    }

    // The order matters: before an update even the country tells nothing, and outside the consent
    // countries a stored choice is not looked at. After an update, "US" gives NotRequired, while
    // "DE" gives Required until either button has been pressed.
    Status CurrentStatus() override {
        if (!isUpdated) return Status::Unknown;
        if (!IsConsentCountry(System::Get().DefaultLocale().country)) return Status::NotRequired;
        const bool hasChosen = !SharedPreferences::OpenDefault().Get(kVendorConsents, std::string()).empty();
        // The stored choice is only the default; a scripted answer overrides it.
        return Script::Flag("consent.isObtained", hasChosen) ? Status::Obtained : Status::Required;
    }

    void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, ConsentError)> onLoaded) override {
        AnswerLater([onLoaded, error = Attempt("consent.load")] {
            // The form is null exactly when there is an error.
            onLoaded(error ? nullptr : std::make_shared<DesktopConsentForm>(), error);
        });
    }

private:
    bool isUpdated = false;
};

}  // namespace

ConsentLibrary& ConsentLibrary::Get() {
    // Lives until the program ends, so one successful update serves the whole run.
    static DesktopConsentLibrary library;
    return library;
}

}  // namespace device
