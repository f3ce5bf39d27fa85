// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

// The base of the scene controllers: the single place where the engine's
// frame tick, a once-a-second tick, the back key and the application's
// background/foreground events enter the game.
class BaseSceneManager : public engine::Component {
public:
    // Engine entry points.
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;
    void OnApplicationPause(bool pause) override;

    float GetTimeMeter() const { return mTimeMeter; }
    bool IsPauseFlg() const { return mPauseFlg; }

protected:
    BaseSceneManager() { SetTicked(true); }
    BaseSceneManager(const BaseSceneManager&) = default;

    virtual void SubAwake() {}
    virtual void SubStart() {}
    virtual void SubUpdate(float deltaTime) {}
    virtual void SubUpdateBySec() {}
    virtual void SubOnPauseAction() {}
    virtual void SubOnResumeAction() {}
    virtual void SubBackKeyAction() {}

    float mTimeMeter = 0.0f;
    bool mEscapeKeyFlg = false;
    bool mPauseFlg = false;
    // The back key's presses already acted on (the input's count of them).
    long mBackPressesSeen = 0;
};
