// The pieces of the popups that end a level. They are laid out around the cleared board, which stays in view.
#pragma once

#include "screens/clear/package_clear_popup.h"
#include "ui/coins/counter.h"

// "Level Clear!" and the like, above the board.
SceneObject& AddClearTitle(SceneObject& popup, std::string title);
// An empty object below the board, for the buttons.
SceneObject& AddClearButtonRoot(SceneObject& popup);

// Gives the popup its video handler, and under `parent` its buttons "video" and "next". The video button reads
// `prefix`, the label that is returned, and a coin.
Label& AddRewardButtons(RewardPopup& popup, SceneObject& parent, std::string prefix, std::string claimCaption);

// A coin and a running number, on a plate that is the counter's object.
Counter& AddRewardPlate(SceneObject& parent, Place at);

// Gives an object, inactive until it is played, the state "appear": the title drops in, and the prize spins up below
// it within 1.3 seconds.
Animator& AnimatePrize(SceneObject& root, SceneObject& title, SceneObject& prize);

// All of a package's clear popup.
void BuildPackageClearView(PackageClearPopup& popup, std::string videoPrefix = "+", std::string claimCaption = "NEXT");
