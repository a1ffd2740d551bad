/*
 * Compares the saved hidden-word count with the gauge's current size.
 */
#include "play/words/hidden_word_gauge.h"

#include "data/levels/data_container.h"

bool HiddenWordGauge::IsGaugeFull() { return GetSaveData().findHiddenWordsCount >= MAX_GAUGE; }
