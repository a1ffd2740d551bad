#pragma once

#include "screens/popups/book/word_list_popup.h"

// Lists the extra words found in one pro level, under their gauge. It pays nothing itself.
class ExtraWordsPopupHandler final : public WordListPopup {
public:
    static bool IsGaugeFull();

    // Takes an ExtraWordsParam.
    void OnEnterPopup(const Param& param) override;

    // In the list's place while that is empty.
    Handle<SceneObject> emptyNotice;
};
