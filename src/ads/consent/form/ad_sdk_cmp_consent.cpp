/*
 * Prepares a consent form through the library's callbacks and shows it through awaitable tasks,
 * with a promise joining the two. Prepare asks for an update, reads the status and, where a form
 * is wanted, hands over to LoadForm; each way out resolves the promise. Load and Show share the
 * start-up promise, so Show can wait for an answer that is still on its way, but would wait
 * forever had Load not run. ShowAgain prepares afresh with a promise of its own.
 */
#include "ads/consent/form/ad_sdk_cmp_consent.h"

#include "ads/consent/form/cmp_data_access.h"
#include "device/consent/consent_library.h"
#include "engine/tasks/waits.h"
#include "platform/diagnostics/debugger.h"
#include "platform/util/singleton.h"

namespace {

using device::ConsentLibrary;
using enum CmpStatusType;

// How far the library has come; with a form when that is ReadyToShow.
struct Preparation {
    // Final when there is no form; otherwise the outcome of the dismissal takes its place.
    CmpConsentResult result;
    std::shared_ptr<device::ConsentForm> form;
};
enum class Ask { Once, Again };

Promise<Preparation> StartUpPreparation() { return Singleton<Promise<Preparation>>::Instance(); }

Preparation Settled(CmpStatusType status) {
    const std::string message = fmt::format("ConsentStatus is {}", NameOf(status));
    Debugger::Log(message);
    return {{status, message}, nullptr};
}

void LoadForm(Promise<Preparation> prepared) {
    Debugger::Log("Load the initial consent request form for the user.");
    ConsentLibrary::Get().LoadForm([prepared](std::shared_ptr<device::ConsentForm> form, device::ConsentError error) {
        if (!error) return prepared.Resolve({{ReadyToShow, ""}, form});
        Debugger::Log("ConsentForm.Load .. error : {}", *error);
        prepared.Resolve({{LoadError, *error}, nullptr});
    });
}

void Prepare(Ask ask, Promise<Preparation> prepared) {
    ConsentLibrary::Get().Update({.isUnderAgeOfConsent = false}, [ask, prepared](device::ConsentError error) {
        if (error) {
            Debugger::Log("update error !!");
            return prepared.Resolve({{UpdateError, *error}, nullptr});
        }
        Debugger::Log("Consent information updated.");
        const auto status = ConsentLibrary::Get().CurrentStatus();
        if (status == ConsentLibrary::Status::NotRequired) return prepared.Resolve(Settled(NotRequired));
        // Ask::Again passes this exit, so a player who has already chosen still gets a form, while
        // NotRequired ends both kinds of request.
        if (status == ConsentLibrary::Status::Obtained && ask == Ask::Once) return prepared.Resolve(Settled(Obtained));
        LoadForm(prepared);
    });
}

CmpConsentResult ResultOfDismissal(const device::ConsentError& error) {
    if (error) {
        Debugger::Log("ConsentForm.Show .. error : {}", *error);
        return {ShowError, *error};
    }
    Debugger::Log("Show success");
    // The dismissal reports no more than an error, so the choice itself is read from what the form
    // recorded.
    return CMPDataAccess::IsAgreed() ? CmpConsentResult{Agreed, "Agreed"} : CmpConsentResult{Rejected, "Reject"};
}

Task<CmpConsentResult> ShowWhenPrepared(Promise<Preparation> prepared) {
    const Preparation preparation = co_await prepared.Result();
    if (!preparation.form) co_return preparation.result;
    const Promise<CmpConsentResult> dismissed;
    // The local preparation shares ownership of the form until the dismissal has been awaited.
    preparation.form->Show([dismissed](device::ConsentError error) { dismissed.Resolve(ResultOfDismissal(error)); });
    co_return co_await dismissed.Result();
}

}  // namespace

void AdSdkCmpConsent::Load() { Prepare(Ask::Once, StartUpPreparation()); }

Task<CmpConsentResult> AdSdkCmpConsent::Show() { return ShowWhenPrepared(StartUpPreparation()); }

Task<CmpConsentResult> AdSdkCmpConsent::ShowAgain() {
    const Promise<Preparation> prepared;
    Prepare(Ask::Again, prepared);
    CmpConsentResult result = co_await ShowWhenPrepared(prepared);
    // A form that the player asked for and that did not load counts as one that could not be
    // shown. The message is kept, and UpdateError passes unchanged.
    if (result.status == LoadError) result.status = ShowError;
    co_return result;
}
