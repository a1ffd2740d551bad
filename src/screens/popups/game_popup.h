#pragma once

#include "style/theme.h"
#include "ui/director/handlers.h"

// What the game's popups share: they dress for the theme whenever they open, and the back key is their close button.
class GamePopup : public PopupHandler {
public:
    virtual void OnClickClose() { TapAndClose(closeOutcome); }
    void OnEscape() override { OnClickClose(); }

    style::ObjectList tm_chr_Objects, tm_nor_Objects;

protected:
    explicit GamePopup(Param closeOutcome = {}) : closeOutcome(std::move(closeOutcome)) {}

    void OnActivated() override { ApplyTheme(); }
    void ApplyTheme();

    static void PlayTap();
    void TapAndClose(Param outcome = {});

    // Shows the one object at that index; for an index out of range, none.
    static void ShowOnly(const style::ObjectList& objects, int index);

    // The opener's choice among `count` kinds. None, with a warning in the log, for anything else.
    template <class Kind>
    std::optional<Kind> ReadKind(const Param& param, size_t count) const {
        const Kind* kind = param.As<Kind>();
        if (kind && size_t(*kind) < count) return *kind;
        WarnOfParameter();
        return std::nullopt;
    }
    void WarnOfParameter() const;

private:
    Param closeOutcome;
};

namespace PopupOutcome {
inline constexpr char kClose[] = "close";
inline constexpr char kYes[] = "yes";
inline constexpr char kNo[] = "no";
inline constexpr char kPlay[] = "play";
inline constexpr char kUnlock[] = "unlock";
inline constexpr char kFreeTrial[] = "freeTrial";
}  // namespace PopupOutcome
