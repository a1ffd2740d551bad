/*
 * Activates the ring before playing it, because Stop and Reset leave it inactive.
 */
#include "play/board/hint_effect.h"

void HintEffect::Play() {
    SetActive(true);
    hintAnimation->Play("play");
}
