/*
 * Advances the local angles by speed times frame time. The modulo keeps them within 0 to 360
 * degrees, so -10 becomes 350.
 */
#include "play/board/shine_rotate.h"

#include "engine/time/clock.h"

void ShineRotate::OnFrame() {
    SetLocalAngles(glm::mod(LocalAngles() + Vec3(xSpeed, ySpeed, zSpeed) * Time::Delta(), 360.f));
}
