// SPDX-License-Identifier: MIT
// Voice handles belong to the sound back end that gave them out: after the
// back end changes, a source neither stops nor turns the volume of a voice of
// the new one that happens to carry the same number.
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sound.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {
class Numbering : public engine::SoundBackend {
public:
    int next = 1;
    std::map<int, float> volumes;
    std::vector<int> stopped;
    int Play(const engine::SoundClip*, float volume, bool) override {
        volumes[next] = volume;
        return next++;
    }
    void Stop(int v) override { stopped.push_back(v); }
    void SetVolume(int v, float volume) override { volumes[v] = volume; }
    bool IsPlaying(int v) const override { return volumes.count(v) > 0; }
};
} // namespace

TEST(SoundSource, HandlesOfAnEarlierBackEndAreForgotten) {
    engine::Scene scene("Sound");
    engine::SoundClip clip("Sounds/test");
    auto* a = scene.CreateRoot("A")->AddComponent<engine::SoundSource>();
    auto* b = scene.CreateRoot("B")->AddComponent<engine::SoundSource>();
    a->SetClip(&clip);
    b->SetClip(&clip);

    Numbering first;
    engine::SoundBackend::SetCurrent(&first);
    a->SetLoop(true);
    a->Play();         // voice 1 of the first back end
    b->PlayOneShot();  // voice 2
    ASSERT_TRUE(a->IsPlaying());

    Numbering second;
    engine::SoundBackend::SetCurrent(&second);
    b->PlayOneShot(); // voice 1 of the second back end, b's
    a->SetVolume(0.25f);
    EXPECT_FLOAT_EQ(second.volumes[1], 1.0f) << "a changed b's voice through its stale handle";
    EXPECT_FALSE(a->IsPlaying());
    a->Stop();
    EXPECT_TRUE(second.stopped.empty());
    // Its own new voices are handled as ever.
    a->Play();
    a->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(second.volumes[2], 0.5f);
    b->SetVolume(0.75f);
    EXPECT_FLOAT_EQ(second.volumes[1], 0.75f);
    engine::SoundBackend::SetCurrent(nullptr);
}
