// SPDX-License-Identifier: MIT
#include "app/BaseSceneManager.h"

#include "engine/Input.h"
#include "app/PlayTimeCounter.h"

void BaseSceneManager::Awake() { SubAwake(); }

void BaseSceneManager::Start() {
    mTimeMeter = 0.0f;
    mEscapeKeyFlg = false;
    mPauseFlg = false;
    // A key held as the scene starts acts once, in the first frame.
    mBackPressesSeen = engine::Input::KeyPressCount(engine::Key::Escape) -
                       (engine::Input::GetKey(engine::Key::Escape) ? 1 : 0);
    SubStart();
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
    // One back action per press since the last frame, so a press released
    // before the frame polls the key is not lost; a key held for many
    // frames is one press.
    const long presses = engine::Input::KeyPressCount(engine::Key::Escape);
    long fresh = presses - mBackPressesSeen;
    mBackPressesSeen = presses;
    for (; fresh > 0; --fresh) SubBackKeyAction();
    mEscapeKeyFlg = engine::Input::GetKey(engine::Key::Escape);
}

void BaseSceneManager::OnApplicationPause(bool pause) {
    if (pause) {
        SubOnPauseAction();
        mPauseFlg = true;
    } else if (mPauseFlg) {
        SubOnResumeAction();
        mPauseFlg = false;
    }
}
