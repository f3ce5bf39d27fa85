// Balls that wobble, spin or bounce from the field's edges.
#include "battle/bullets/BulletKindStep.h"
#include "ui/AudioManager.h"

void UpdateWaterBall(BulletKindStep& s) { s.Wobble(0.15f, 20.0f); }

void UpdateSpinningBall(BulletKindStep& s) { s.Spin(-480.0f); }

// Turns back a little beyond either edge of the field.
void UpdateDarkBall(BulletKindStep& s) {
    s.Wobble(0.15f, 10.0f);
    float& moveX = s.MoveX();
    if ((moveX < 0.0f && s.x < -0.06f) || (moveX > 0.0f && s.x > BaseObj::msFieldRightEdge + 0.06f)) {
        moveX = -moveX;
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_DORON);
    }
}
