// SPDX-License-Identifier: MIT
#include "battle/BulletManager.h"

#include "battle/ObjBullet.h"
#include "engine/SceneObject.h"

// Runs a pool of bullets that are reused by enabling and disabling them. InitBulletManager has to
// come first: it fills the list from its front entry and disables them all. An empty list stays
// empty, and GetFreeBullet then returns null.
void BulletManager::InitBulletManager() {
    while (!LIST_BULLET.empty() && static_cast<int>(LIST_BULLET.size()) < MAX_BULLET_NUM) {
        engine::SceneObject* copy = LIST_BULLET.front()->GetObject()->Copy();
        copy->SetLocalScale(1, 1);
        copy->SetLocalPosition(0, 0);
        LIST_BULLET.push_back(copy->GetComponent<ObjBullet>());
    }
    for (ObjBullet* b : LIST_BULLET) b->SetObjEnable(false);
}

void BulletManager::UpdateBulletManager(float deltaTime) {
    for (ObjBullet* b : LIST_BULLET)
        if (b->IsObjEnable()) b->UpdateObj(deltaTime);
}

ObjBullet* BulletManager::GetFreeBullet() {
    for (ObjBullet* b : LIST_BULLET) {
        if (!b->IsObjEnable()) {
            // Enabling here keeps a second request in the same frame from getting this bullet.
            b->SetObjEnable(true);
            return b;
        }
    }
    ObjBullet* oldest = nullptr;
    for (ObjBullet* b : LIST_BULLET)
        if (!oldest || b->GetLifeTime() > oldest->GetLifeTime()) oldest = b;
    // If even the oldest has no life time yet, all were just set up.
    if (!oldest || oldest->GetLifeTime() <= 0.0f) return nullptr;
    return oldest;
}

int BulletManager::CountLiveBullets() const {
    int n = 0;
    for (ObjBullet* b : LIST_BULLET) n += b->IsObjEnable();
    return n;
}
