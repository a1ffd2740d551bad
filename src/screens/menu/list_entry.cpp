/*
 * Lends a pooled list button its tutorial hand, which is made once and reused, and decides whether
 * the button takes taps.
 */
#include "screens/menu/list_entry.h"

#include "platform/profile.h"
#include "play/tutorial/tutorial_view.h"
#include "play/tutorial/widgets/tutorial_pointer.h"
#include "style/buttons.h"

void ListEntry::AnimateJellyTween() {
    if (!pointer) pointer = AddTutorialPointer(Object());
    pointer->ShowTouch(Vec2(pointedAt->Position()) + Vec2(0.2f, -0.3f), 0.56f);
}

void ListEntry::Release() {
    // Reset before the entry goes back, so that its next use does not inherit the hand.
    if (pointer) pointer->Init();
    KSRecycler::Release();
}

void ListEntry::AllowTaps(EntryState state) {
    button->item->SetEnabled(state != EntryState::LOCK || Profile::IsEnableCheat());
}
