// SPDX-License-Identifier: MIT
#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

namespace engine {

// An axis-aligned box on a scene object (centre offset and size in the
// object's local units) that reports overlaps with other areas. The box
// follows the object's world transform; under a rotated parent it becomes
// the axis-aligned box around the turned rectangle.
class TriggerArea : public Component {
    ENGINE_COMPONENT(TriggerArea)
public:
    static constexpr int MAX_LAYERS = 16;

    // Every area alive is in one list, so that a physics step visits the
    // areas instead of walking every object of the scenes; the areas whose
    // objects are shown are in a second list, in the same order (the order
    // they came in), so that the step does not visit the pooled and hidden.
    TriggerArea();
    TriggerArea(const TriggerArea& other);
    ~TriggerArea() override;
    static const std::vector<TriggerArea*>& AllAreas();
    static const std::vector<TriggerArea*>& ShownAreas();
    // Its object was attached, shown or hidden: joins or leaves the shown list.
    void OnShownChanged() override;

    void SetBox(float offsetX, float offsetY, float width, float height) {
        mOffset = {offsetX, offsetY};
        mSize = {width, height};
    }
    Vec2 GetOffset() const { return mOffset; }
    Vec2 GetSize() const { return mSize; }
    void SetLayer(int layer) { mLayer = layer; }
    int GetLayer() const { return mLayer; }
    void SetEnabled(bool e) { mEnabled = e; }
    bool IsEnabled() const { return mEnabled; }
    // The box in its scene root's space.
    Rect GetWorldRect() const;
    unsigned long long Seq() const { return mSeq; }

private:
    Vec2 mOffset{0, 0};
    Vec2 mSize{0.1f, 0.1f};
    int mLayer = 0;
    bool mEnabled = true;
    unsigned long long mSeq = 0; // the order it came in
    bool mShown = false;         // in the shown list
};

// Finds overlapping trigger areas once per physics step and tells the
// components of both objects (OnTriggerStay). Which layers meet is a matrix;
// by default no layer meets any other, so every pair must be allowed.
class Physics {
public:
    static void SetLayerCollision(int layerA, int layerB, bool collide);
    static bool GetLayerCollision(int layerA, int layerB);
    static void ResetLayerCollisions();
    // One step over the areas of active objects of the given roots. Returns
    // the number of overlapping pairs reported.
    static int Step(const std::vector<class SceneObject*>& roots);
};

} // namespace engine
