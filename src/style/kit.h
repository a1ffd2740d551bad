// The style kit: everything that views are built from.
//
//     void BuildPauseView(SceneObject& root, PausePopupHandler& handler) {
//         const auto dialog = style::AddDialog(root, {.title = "Pause", .size = {9, 8},
//                                                     .onClose = [&] { handler.OnClickClose(); }});
//         style::AddLabel(dialog.panel, "Take a breath.", {0, 1}, style::Body().Wrapped(dialog.body.Width()));
//         style::AddButton(dialog.panel, {0, -2}, {.caption = "Main", .onClick = [&] { handler.OnClickMain(); }});
//         handler.tm_chr_Objects = dialog.trims.christmas;
//         handler.tm_nor_Objects = dialog.trims.normal;
//     }
//
// Every Add function makes one new child of `parent`, centred on `at`, with its parts below it. Lengths are world
// units: the view is 11.25 x 20, and a unit is 48 px in the default window. Parts lie at their object's z, so what is
// added later is drawn on top and is hit first. Sprite names are listed in assets/art/README.md.
#pragma once

#include "style/buttons.h"
#include "style/controls.h"
#include "style/effects.h"
#include "style/frames.h"
#include "style/logo.h"
#include "style/palette.h"
#include "style/pieces.h"
#include "style/row.h"
#include "style/scenery.h"
#include "style/text.h"
#include "style/theme.h"
