// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"

#include <vector>

class ObjBullet;

// The fixed pool of 50 bullets, copied from the first one in the scene.
class BulletManager : public engine::Component {
    ENGINE_COMPONENT(BulletManager)
public:
    static constexpr int MAX_BULLET_NUM = 50;

    std::vector<ObjBullet*> LIST_BULLET;

    template <class V> void References(V& v) {
        v.Each(ENGINE_REF(LIST_BULLET));
    }
    void InitBulletManager();
    void UpdateBulletManager(float deltaTime);
    // The first free bullet, enabled; else the oldest live one (still
    // enabled); nothing when every live one was set up this frame.
    ObjBullet* GetFreeBullet();
    int CountLiveBullets() const;
};
