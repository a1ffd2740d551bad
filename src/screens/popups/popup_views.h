// Each of these builds one popup or overlay into the current engine scene, hidden.
#pragma once

void BuildPausePopup();
void BuildSettingPopup();
void BuildSelectThemePopup();

void BuildStorePopup();
void BuildGainRewardCoinPopup();
void BuildUnlockPackagePopup();

void BuildNoVideoPopup();
void BuildConnectionErrorPopup();
void BuildRewardVideoGuidePopup();
void BuildContentsUnlockGuidePopup();
void BuildUpdatePopup();
void BuildWhatsNewPopup();
void BuildYesOrNoPopup();

void BuildHiddenWordsPopup();
void BuildExtraWordsPopup();
void BuildHiddenBonusOverlay();

void BuildDailyRewardPopup();
void BuildDailySpinnerPopup();

// The pooled parts of these.
void RegisterBookTemplates();
void RegisterSpinnerTemplates();
