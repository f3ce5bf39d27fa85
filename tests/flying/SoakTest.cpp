// SPDX-License-Identifier: MIT
// Every kind of monster in a 40 s quest of the real binary, headless, against
// the game's own pilot (it flings the hero at the nearest monster) armed with a
// strong lance: no crash, the quest runs to its end (the time or the hero's
// fall), only that kind is in the field, and for each kind monsters take
// damage and die and the coins they drop are picked up into the save. A
// quest in which the hero falls before its first kill (or picks up no coin)
// is played again, up to four times in all, on the next stage (1-1 to 1-4,
// none with a boss). Each quest's random source starts from a seed of its own
// (the kind and the attempt), so a run is the same every time: a kind that
// fails here fails on every run and can be replayed with the same command.
#include "common/GameRunner.h"
#include "engine/Json.h"
#include "ids/MonsterId.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;

fs::path SoakDir() {
    fs::path d = fs::temp_directory_path() / ("tocklark_soak_" + std::to_string(::getpid()));
    fs::create_directories(d);
    static struct Cleanup {
        fs::path dir;
        ~Cleanup() {
            std::error_code ec;
            fs::remove_all(dir, ec);
        }
    } cleanup{d};
    return d;
}

using SoakRun = testutil::GameRun;

SoakRun RunKind(int id, int attempt) {
    const int seed = id * 10 + attempt + 1;
    const fs::path dir = SoakDir() / (std::to_string(id) + "_" + std::to_string(attempt));
    fs::create_directories(dir);
    return testutil::RunGame("--headless --data-dir " + (dir / "data").string() + " --stage 1:" +
                                 std::to_string(attempt + 1) + " --monster " + std::to_string(id) +
                                 ":1 --weapon DRILLLANCE --bot --frames 3000 --seed " + std::to_string(seed),
                             (dir / "state.json").string());
}

double Num(const engine::Json& j, const char* obj, const char* key) {
    const engine::Json* o = j.Find(obj);
    const engine::Json* v = o ? o->Find(key) : nullptr;
    return v ? v->AsFloat() : -12345.0;
}
} // namespace

int Kills(const SoakRun& r) { return static_cast<int>(Num(r.state, "save", "mTotalKillNum")); }
bool KilledAndCollected(const SoakRun& r) { return Kills(r) > 0 && Num(r.state, "save", "coins") > 0.0; }

TEST(Soak, EveryMonsterKindFightsDiesAndDropsInAQuest) {
    const int kinds = MonsterId::NUM - 1;
    std::vector<SoakRun> runs(kinds + 1);
    std::atomic<int> next{1};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&] {
            for (int id = next++; id <= kinds; id = next++) {
                runs[id] = RunKind(id, 0);
                for (int attempt = 1; attempt < 4 && runs[id].status == 0 && !KilledAndCollected(runs[id]); ++attempt)
                    runs[id] = RunKind(id, attempt);
            }
        });
    for (auto& t : workers) t.join();

    int materials = 0;
    for (int id = 1; id <= kinds; ++id) {
        SCOPED_TRACE("monster " + std::to_string(id));
        const SoakRun& r = runs[id];
        ASSERT_EQ(r.status, 0) << r.output;
        const double played = Num(r.state, "world", "mQuestPlayTime");
        EXPECT_GT(played, 1.0);
        EXPECT_LE(played, 40.05);
        // Over when the time ran out or the hero fell, and the end of the
        // quest ran (3000 frames leave room for the slow fall and the curtain).
        EXPECT_TRUE(played > 39.9 || Num(r.state, "hero", "mNowHp") <= 0.0) << played;
        const engine::Json* world = r.state.Find("world");
        const engine::Json* finished = world ? world->Find("finished") : nullptr;
        EXPECT_TRUE(finished && finished->AsBool());
        if (const engine::Json* list = r.state.Find("monsters")) {
            for (size_t i = 0; i < list->Size(); ++i) EXPECT_EQ(list->At(i).Find("id")->AsInt(), id);
        }
        const engine::Json* bullets = r.state.Find("bullets");
        ASSERT_NE(bullets, nullptr);
        for (size_t i = 0; i < bullets->Size(); ++i) {
            const int kind = static_cast<int>(bullets->At(i).Find("id")->AsInt());
            const int type = static_cast<int>(bullets->At(i).Find("type")->AsInt());
            EXPECT_TRUE(kind >= 1 && kind <= 57) << kind;
            EXPECT_TRUE(type == 1 || type == 2) << type;
        }
        // Monsters of this kind were hit, died, and dropped coins that the
        // hero collected; the quest's result and the save agree on the kills.
        EXPECT_GE(Num(r.state, "result", "mMaxComboNum"), 1.0); // hits landed
        EXPECT_GE(Kills(r), 1);
        EXPECT_EQ(Num(r.state, "result", "mTotalKillNum"), Kills(r));
        EXPECT_GT(Num(r.state, "save", "coins"), 0.0);
        if (const engine::Json* save = r.state.Find("save"))
            if (const engine::Json* m = save->Find("materials"))
                for (size_t i = 0; i < m->Size(); ++i) materials += static_cast<int>(m->At(i).AsInt());
    }
    // Materials drop less often than coins: over the round the hero picks some up.
    EXPECT_GT(materials, 0);
}
