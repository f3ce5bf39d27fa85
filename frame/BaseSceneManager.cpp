/*
 * Turns the engine's callbacks into the Sub hooks that a derived scene overrides. Update runs the
 * once-a-second hook before the frame hook, then compares the escape key with its state in the
 * last frame, so a held key acts once.
 */
#include "frame/BaseSceneManager.h"

#include "engine/Input.h"
#include "frame/PlayTimeCounter.h"

void BaseSceneManager::Awake() { SubAwake(); }

void BaseSceneManager::Start() {
    mTimeMeter = 0.0f;
    mEscapeKeyFlg = false;
    mPauseFlg = false;
    SubStart();
    // The first tick comes at once, without adding play time.
    SubUpdateBySec();
}

void BaseSceneManager::Update(float deltaTime) {
    mTimeMeter += deltaTime;
    if (mTimeMeter >= 1.0f) {
        SubUpdateBySec();
        // The remainder is dropped: a long frame gives one tick.
        mTimeMeter = 0.0f;
        PlayTimeCounter::AddSecond();
    }
    SubUpdate(deltaTime);
    bool escape = engine::Input::GetKey(engine::Key::Escape);
    if (escape && !mEscapeKeyFlg) SubBackKeyAction();
    mEscapeKeyFlg = escape;
}

void BaseSceneManager::OnApplicationPause(bool pause) {
    if (pause) {
        SubOnPauseAction();
        mPauseFlg = true;
    } else if (mPauseFlg) {
        // A resume without an earlier pause is ignored.
        SubOnResumeAction();
        mPauseFlg = false;
    }
}
