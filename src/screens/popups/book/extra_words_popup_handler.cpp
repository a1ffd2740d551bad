/*
 * Fills a ring from the saved extra-word count and lists one level's words below it. The ring's
 * count comes from the save and the list from the level's record, so the two numbers need not
 * agree.
 */
#include "screens/popups/book/extra_words_popup_handler.h"

#include "data/levels/data_container.h"
#include "data/system_config.h"
#include "play/session/popup_params.h"

using SystemConfig::ExtraWordsMaxGauge;

bool ExtraWordsPopupHandler::IsGaugeFull() { return GetSaveData().findExtraWordsCount >= ExtraWordsMaxGauge; }

void ExtraWordsPopupHandler::OnEnterPopup(const Param& param) {
    const int count = GetSaveData().findExtraWordsCount;
    angleAni->SetAngle(AngleOf(count, ExtraWordsMaxGauge));
    angleReflection->SetActive(count > 1);
    ShowCount(count, ExtraWordsMaxGauge);

    const auto* at = param.As<ExtraWordsParam>();
    // A missing parameter and an unknown level both end in an empty list, which brings up the
    // notice.
    const Data::Level* level =
        at ? Root::Data().FindLevel(at->packageIdx, at->levelIdx, GameUtility::MODE::PRO_MODE) : nullptr;
    if (!level) WarnOfParameter();
    const Data::NameFlags words = level ? level->record().extraWords.value_or(Data::NameFlags{}) : Data::NameFlags{};

    CreateCells(ExtraWordsListCell::kTemplate, words.entries.size());
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Init(words.entries[i].first);
    emptyNotice->SetActive(cells.empty());
}
