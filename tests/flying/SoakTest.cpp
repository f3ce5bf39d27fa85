// Every kind of monster in a 40 s quest of the real binary, headless, against a
// hero flung from a script in turn to the right, up-right, left and up-left:
// no crash, the quest runs to its end (the time or the hero's fall), only that
// kind is in the field, and over the whole round monsters die and drop coins
// and materials that the hero picks up into the save's records.
#include "engine/Json.h"
#include "frame/ids/MonsterId.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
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

// Flings every 80 frames from frame 90, the direction turning each time.
std::string HeroScript() {
    const int dirs[][2] = {{1, 0}, {1, 1}, {-1, 0}, {-1, 1}, {1, 0}, {-1, 0}};
    std::ostringstream s;
    int f = 90;
    for (int i = 0; i < 30; ++i, f += 80) {
        const int dx = dirs[i % 6][0], up = dirs[i % 6][1];
        s << f << " down 300 600\n";
        for (int k = 1; k <= 5; ++k) s << f + k * 5 << " move " << 300 - dx * k * 25 << ' ' << 600 + up * k * 20 << '\n';
        s << f + 34 << " up " << 300 - dx * 125 << ' ' << 600 + up * 100 << '\n';
    }
    return s.str();
}

struct SoakRun {
    int status = -1;
    std::string output;
    engine::Json state;
};

SoakRun RunKind(int id, const fs::path& input) {
    const fs::path dir = SoakDir() / std::to_string(id);
    fs::create_directories(dir);
    const fs::path json = dir / "state.json";
    std::string cmd = std::string(TOCKLARK_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                      " --stage 1:1 --monster " + std::to_string(id) + ":1 --input " + input.string() +
                      " --frames 2700 --state-json " + json.string() + " 2>&1";
    SoakRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream in(json);
    std::stringstream ss;
    ss << in.rdbuf();
    engine::Json::Parse(ss.str(), r.state);
    return r;
}

double Num(const engine::Json& j, const char* obj, const char* key) {
    const engine::Json* o = j.Find(obj);
    const engine::Json* v = o ? o->Find(key) : nullptr;
    return v ? v->AsFloat() : -12345.0;
}
} // namespace

TEST(Soak, EveryMonsterKindFightsAQuestWithoutACrash) {
    const fs::path input = SoakDir() / "input.txt";
    std::ofstream(input) << HeroScript();
    const int kinds = MonsterId::NUM - 1;
    std::vector<SoakRun> runs(kinds + 1);
    std::atomic<int> next{1};
    std::vector<std::thread> workers;
    for (int w = 0; w < 8; ++w)
        workers.emplace_back([&] {
            for (int id = next++; id <= kinds; id = next++) runs[id] = RunKind(id, input);
        });
    for (auto& t : workers) t.join();

    int kills = 0, coins = 0, materials = 0, kindsKilled = 0;
    for (int id = 1; id <= kinds; ++id) {
        SCOPED_TRACE("monster " + std::to_string(id));
        const SoakRun& r = runs[id];
        ASSERT_EQ(r.status, 0) << r.output;
        const double played = Num(r.state, "world", "mQuestPlayTime");
        EXPECT_GT(played, 1.0);
        EXPECT_LE(played, 40.05);
        // Over when the time ran out or the hero fell.
        EXPECT_TRUE(played > 39.9 || Num(r.state, "hero", "mNowHp") <= 0.0) << played;
        if (const engine::Json* list = r.state.Find("monsters"))
            for (size_t i = 0; i < list->Size(); ++i) EXPECT_EQ(list->At(i).Find("id")->AsInt(), id);
        const engine::Json* bullets = r.state.Find("bullets");
        ASSERT_NE(bullets, nullptr);
        for (size_t i = 0; i < bullets->Size(); ++i) {
            const int kind = static_cast<int>(bullets->At(i).Find("id")->AsInt());
            const int type = static_cast<int>(bullets->At(i).Find("type")->AsInt());
            EXPECT_TRUE(kind >= 1 && kind <= 57) << kind;
            EXPECT_TRUE(type == 1 || type == 2) << type;
        }
        const int k = static_cast<int>(Num(r.state, "save", "mTotalKillNum"));
        kills += k;
        kindsKilled += k > 0;
        coins += static_cast<int>(Num(r.state, "save", "coins"));
        if (const engine::Json* save = r.state.Find("save"))
            if (const engine::Json* m = save->Find("materials"))
                for (size_t i = 0; i < m->Size(); ++i) materials += static_cast<int>(m->At(i).AsInt());
    }
    // Over the round the hero kills monsters of many kinds and picks up what they drop.
    EXPECT_GE(kindsKilled, kinds / 4) << kills << " kills";
    EXPECT_GT(coins, 0);
    EXPECT_GT(materials, 0);
}
