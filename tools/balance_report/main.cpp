// SPDX-License-Identifier: MIT
// The balance report: plays careers with the self-playing career of the game
// binary (one process per career, one core each, at most --jobs at a time),
// reads their logs and writes a Markdown report with the pilots side by
// side and a plot of stars against quests per pilot.
//
//   tk_balance_report [--game PATH] [--jobs J] [--work DIR] [--out FILE.md]
//                     [--reuse] [--seeds SET | --careers N --seed S]
//                     [--quests M] [--pilot expert|human [--seeds SET]
//                     [--quests M]] ...
//
// Each --pilot starts a group of careers played by that pilot; --seeds,
// --careers, --seed and --quests after it set that group's, before any
// --pilot they set the defaults every group starts from. Without --pilot
// the expert plays alone. SET is ranges and seeds such as 1-5, 101-120 or
// 3,7,9; --careers N --seed S is the set S to S+N-1. The career of pilot P
// with seed S plays in its own new save folder WORK/P/seedS and logs to
// WORK/P/seedS.log; --reuse reads the logs already in WORK instead of
// playing. Each pilot's plot goes beside the report as balance-P.png.
#include "BalancePlot.h"
#include "CareerLog.h"
#include "CareerStats.h"
#include "SeedSet.h"

#include "ids/MonsterId.h"
#include "quests/StageParamMaster.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Runs a batch of self-played careers as child processes and turns their logs into a Markdown
// report with one plot per group. ParseOptions fills the groups, RunCareers works through their
// seeds with a limited number of children, and main then parses and analyses the logs, or goes
// straight to that step with --reuse. From there on the groups are only read: the tables give each
// group its own columns, in command-line order, and find a career by one index that a group's
// seeds, logs and progress share.
struct Group {
    std::string pilot = "expert";
    std::string seedText; // as given with --seeds ("" : from --careers and --seed)
    // The number of careers and the first seed count only while seedText is empty.
    long careers = 5;
    long firstSeed = 1;
    int quests = 2000;
    // Filled at the end of ParseOptions, once the group's last option is known; the order here is
    // the order of logs and progress.
    std::vector<long> seeds;
    // Read back after the run.
    std::vector<CareerLog> logs;
    // Entry k belongs to logs[k] and seeds[k], so the three must grow together.
    std::vector<CareerProgress> progress;
    std::string plot;
};

// What the command line asked for; the default of game is worked out in ParseOptions from the path
// of this program, and groups holds at least one entry after a successful parse.
struct Options {
    std::string game;
    int jobs = 5;
    std::string work = "/tmp/tocklark-balance";
    std::string out = "docs/balance.md";
    bool reuse = false;
    std::vector<Group> groups;
};

// The longest wall the targets allow, by pilot: the expert's careers must
// keep every wall under 100 quests, the human-paced pilot's under 150.
int WallLimit(const std::string& pilot) { return pilot == "human" ? 150 : 100; }

// Reads a whole number from lo to hi and leaves out untouched on failure. A number too big for
// long comes back from strtol as the largest long, which the range test then refuses.
bool ParseInt(const std::string& s, long lo, long hi, long& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    // The empty string needs its own test: strtol reads it as 0 and stops at the terminator, just
    // as after a good number. The test of *end refuses trailing text such as "12x".
    if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    // Started as build/tools/tk_balance_report, this looks for the game at
    // build/tools/../tocklark.
    o.game = (fs::path(argv[0]).parent_path() / ".." / "tocklark").string();
    Group defaults;
    // Points at the defaults until the first --pilot and at the newest group after it, so the same
    // branches below serve both.
    Group* current = &defaults;
    std::vector<Group> groups;
    // There can be no more groups than arguments, so the vector never reallocates and never moves
    // a group that current points to.
    groups.reserve(static_cast<size_t>(argc));
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--reuse") {
            o.reuse = true;
            continue;
        }
        // Every option but --reuse takes a value, so this test comes before the name is looked at;
        // an unknown word at the end of the line is also reported as needing a value.
        if (i + 1 >= argc) {
            error = a + " needs a value";
            return false;
        }
        const std::string v = argv[++i];
        // The number options parse inside their conditions, so a known option with a value out of
        // range falls through to the last branch and is reported there.
        long n = 0;
        if (a == "--game") o.game = v;
        else if (a == "--work") o.work = v;
        else if (a == "--out") o.out = v;
        else if (a == "--jobs" && ParseInt(v, 1, 64, n)) o.jobs = static_cast<int>(n);
        else if (a == "--pilot") {
            if (v != "expert" && v != "human") {
                error = "--pilot takes expert or human, not '" + v + "'";
                return false;
            }
            // The group starts as a copy of the defaults, which no longer change from here on
            // because current moves off them.
            groups.push_back(defaults);
            current = &groups.back();
            current->pilot = v;
        } else if (a == "--seeds") {
            // This parse only checks the text, so that a mistake stops the program at once; the
            // list itself is dropped and made again from seedText when the groups are final.
            std::vector<long> seeds;
            if (!ParseSeedSet(v, seeds, error)) return false;
            current->seedText = v;
        } else if (a == "--careers" && ParseInt(v, 1, 256, n)) {
            current->careers = n;
            // The later option wins: after --seeds 1-5, a --pilot human --careers 3 drops the
            // inherited text and plays seeds 1 to 3, counted from firstSeed.
            current->seedText.clear();
        } else if (a == "--seed" && ParseInt(v, 0, 2000000000L, n)) {
            current->firstSeed = n;
            current->seedText.clear();
        } else if (a == "--quests" && ParseInt(v, 1, 1000000, n)) current->quests = static_cast<int>(n);
        else {
            error = "bad option or value: " + a + " " + v;
            return false;
        }
    }
    if (groups.empty()) groups.push_back(defaults);
    // Pilot and seed together name the save folder and the log, so the same pair in two groups
    // would have two careers writing to one place. The same seed under different pilots is fine.
    std::set<std::pair<std::string, long>> seen;
    std::map<std::string, int> plots;
    // Taken after the loop, so --out may stand anywhere on the command line.
    const fs::path docs = fs::path(o.out).parent_path();
    for (Group& g : groups) {
        // The text was accepted when its option was read, so the result needs no second test.
        if (!g.seedText.empty()) ParseSeedSet(g.seedText, g.seeds, error);
        else
            for (long k = 0; k < g.careers; ++k) g.seeds.push_back(g.firstSeed + k);
        for (long s : g.seeds)
            if (!seen.insert({g.pilot, s}).second) {
                error = "the " + g.pilot + " pilot's seed " + std::to_string(s) + " is in two groups";
                return false;
            }
        // A pilot's second group gets a numbered plot, such as balance-human-2.png, and does not
        // overwrite the first.
        const int k = ++plots[g.pilot];
        g.plot = (docs / ("balance-" + g.pilot + (k > 1 ? "-" + std::to_string(k) : "") + ".png")).string();
    }
    o.groups = groups;
    return true;
}

fs::path CareerDir(const Options& o, const Group& g, long seed) {
    return fs::path(o.work) / g.pilot / ("seed" + std::to_string(seed));
}

// Starts one career: its stdout goes to the log, its stderr next to it.
pid_t StartCareer(const Options& o, const Group& g, long seed) {
    const fs::path dir = CareerDir(o, g, seed);
    std::error_code ec;
    // The old save goes first, since a career has to begin from a new one. The log lies beside the
    // folder and not in it, so it is not removed here but emptied when the child opens it.
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string log = dir.string() + ".log", err = dir.string() + ".err";
    // The texts are named variables because execl takes bare pointers, which must stay valid until
    // the call.
    const std::string quests = std::to_string(g.quests), seedText = std::to_string(seed), data = dir.string();
    pid_t pid = fork();
    if (pid != 0) return pid;
    // The redirection is done in the child only, so the parent keeps its own stdout for the
    // report. The game inherits both files across execl.
    if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
    execl(o.game.c_str(), o.game.c_str(), "--headless", "--autoplay", quests.c_str(), "--seed", seedText.c_str(),
          "--pilot", g.pilot.c_str(), "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl failed. _exit leaves without flushing the stdio buffers copied from
    // the parent or running its exit handlers; 126 and 127 tell a log that would not open from a
    // game that would not start.
    _exit(127);
}

// Keeps up to o.jobs children running and starts the next career as soon as one ends. Returns
// false when a career could not be started or did not exit with 0; a failed career does not stop
// the others.
bool RunCareers(const Options& o) {
    // The pointers lead into o.groups, which is const here and so stays in place. All careers of
    // one group are queued before those of the next.
    std::vector<std::pair<const Group*, long>> todo;
    for (const Group& g : o.groups)
        for (long s : g.seeds) todo.push_back({&g, s});
    size_t next = 0;
    int running = 0;
    bool ok = true;
    // The second condition keeps the loop waiting for the children still at work after the last
    // one was started.
    while (next < todo.size() || running > 0) {
        while (running < o.jobs && next < todo.size()) {
            // Only a failed fork shows up here; a game that cannot be executed is seen later, as a
            // child that exits with 127.
            if (StartCareer(o, *todo[next].first, todo[next].second) < 0) {
                std::cerr << "tk_balance_report: cannot start " << o.game << "\n";
                return false;
            }
            std::cerr << "started the " << todo[next].first->pilot << " pilot's career of seed " << todo[next].second
                      << "\n";
            ++next;
            ++running;
        }
        int status = 0;
        // Takes whichever child ends first, so careers may finish in another order than they
        // started. The results are found by path later and do not depend on it.
        pid_t done = wait(&status);
        if (done < 0) break;
        --running;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            // This is the raw wait status and not the exit code: on Linux, exit code 127 prints as
            // 32512, which is 127 times 256.
            std::cerr << "a career ended with status " << status << "\n";
            ok = false;
        }
    }
    return ok;
}

// A stage counts as soon as it has a boss or a single filled slot in its zako array; ZERO marks an
// empty slot.
bool HasMonsters(const StageParamData& p) {
    if (p.GetBossId() != MonsterId::ZERO) return true;
    for (int i = 0; i < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++i)
        if (p.GetZakoId(i) != MonsterId::ZERO) return true;
    return false;
}

// Describes the stages to the analysis: how many each rank has, and which of the last rank's hold
// monsters. Ranks and stage numbers start at 1, so rank r is found at stagesPerRank[r - 1].
CareerRoute BuildRoute() {
    CareerRoute route;
    const int ranks = StageParamMaster::CountRankNum();
    for (int r = 1; r <= ranks; ++r) route.stagesPerRank.push_back(StageParamMaster::CountStageNum(r));
    for (int s = 1; s <= StageParamMaster::CountStageNum(ranks); ++s)
        if (HasMonsters(StageParamMaster::GetStageParam(ranks, s))) route.lastRankPlayable.push_back(s);
    return route;
}

std::string StageName(const StageKey& k) { return std::to_string(k.rank) + "-" + std::to_string(k.stageNo); }

// min / median / max of the values, "-" when empty (the median of an even
// count is the lower middle one: a quest count that some career played).
std::string Spread(std::vector<int> v) {
    // Takes its own copy to sort. For 4, 9, 2, 7 the sorted list is 2, 4, 7, 9 and the middle
    // index (4 - 1) / 2 = 1, which gives "2 / 4 / 9".
    if (v.empty()) return "-";
    std::sort(v.begin(), v.end());
    return std::to_string(v.front()) + " / " + std::to_string(v[(v.size() - 1) / 2]) + " / " + std::to_string(v.back());
}

// Unlike Spread, an even count gives the mean of the two middle values: 2, 4, 7, 9 has the median
// 5.5. An empty list gives 0, so callers that want a dash test for that themselves.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v.size() % 2 ? v[v.size() / 2] : 0.5 * (v[v.size() / 2 - 1] + v[v.size() / 2]);
}

std::string Fixed(double v, int digits) {
    char t[32];
    std::snprintf(t, sizeof t, "%.*f", digits, v);
    return t;
}

// A file that cannot be opened gives an empty string and no error, so a career without a log goes
// on to the parser as empty text.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string CareerLabel(long seed) { return "seed " + std::to_string(seed); }

// The longest wall of a career on its way to the last stage.
Wall LongestWall(const CareerProgress& p) {
    Wall w;
    // Of walls of equal length the first one stays. Without any wall on the way the result is a
    // default Wall, which callers print as it is.
    for (const Wall& x : p.walls)
        if (!x.afterFinish && x.length > w.length) w = x;
    return w;
}

// Whether a career meets its pilot's target: through the last stage within
// its quests, no wall on the way longer than the limit.
bool MeetsTarget(const Group& g, const CareerProgress& p) {
    return p.finishedAt > 0 && LongestWall(p).length <= WallLimit(g.pilot);
}

// Spells out pilot, seeds and quests for each group, so the command does not lean on the defaults.
// Without seedText the seeds are consecutive, so first and last describe them; a single seed 3
// becomes "3-3", which the parser accepts.
std::string RepeatCommand(const Options& o) {
    std::string c = "build/tools/tk_balance_report --jobs " + std::to_string(o.jobs);
    for (const Group& g : o.groups)
        c += " --pilot " + g.pilot + " --seeds " +
             (g.seedText.empty() ? std::to_string(g.seeds.front()) + "-" + std::to_string(g.seeds.back())
                                 : g.seedText) +
             " --quests " + std::to_string(g.quests);
    return c;
}

// Writes the heading and the line under it for a table with the same columns for each group. The
// rows must fill their cells in the same order, group by group: two groups with four columns make
// nine cells with the first.
void WriteHeaderRow(std::ostream& md, const std::string& first, const std::vector<Group>& groups,
                    const std::vector<std::string>& columns) {
    md << "| " << first;
    for (const Group& g : groups)
        for (const std::string& c : columns) md << " | " << g.pilot << ": " << c;
    md << " |\n|---";
    for (size_t i = 0; i < groups.size() * columns.size(); ++i) md << "|---";
    md << "|\n";
}
} // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!ParseOptions(argc, argv, o, error)) {
        std::cerr << "tk_balance_report: " << error << "\n";
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    if (!o.reuse) {
        std::error_code ec;
        for (const Group& g : o.groups) fs::create_directories(fs::path(o.work) / g.pilot, ec);
        // A failed career is only reported; the report is still made from whatever logs are there.
        if (!RunCareers(o)) std::cerr << "tk_balance_report: not every career ended cleanly; see " << o.work << "\n";
    }
    // Covers the playing alone, without the parsing; the report leaves it out with --reuse, when
    // nothing was played.
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const CareerRoute route = BuildRoute();
    const std::vector<StageKey> stages = route.Stages();
    for (Group& g : o.groups)
        for (long s : g.seeds) {
            // Logs and progress are added in step and in seed order, which is what lets the tables
            // below use one index for both.
            g.logs.push_back(CareerLog::Parse(CareerLabel(s), ReadFile(CareerDir(o, g, s).string() + ".log")));
            g.progress.push_back(AnalyseCareer(g.logs.back(), route));
        }
    const int ranks = route.RankCount();
    const std::string last = stages.empty() ? "-" : StageName(stages.back());
    const std::vector<Group>& groups = o.groups;

    std::ostringstream md;
    md << "# Balance report\n\n"
       << "Made by `tk_balance_report` (tools/balance_report): careers from new saves, each played by the game's "
          "own self-playing career (`tocklark --headless --autoplay M --seed S --pilot P`), "
       << o.jobs << " at a time, one core each";
    if (!o.reuse) md << " (" << Fixed(seconds, 0) << " s of wall time)";
    md << ".\n\n| Pilot | careers | seeds | quests each |\n|---|---|---|---|\n";
    for (const Group& g : groups)
        md << "| " << g.pilot << " | " << g.seeds.size() << " | " << DescribeSeedSet(g.seeds) << " | " << g.quests
           << " |\n";
    md << "\nTo repeat: `" << RepeatCommand(o) << "`.\n\n"
       << "The *expert* pilot sees a shot the frame it appears, aims exactly and holds the ring to the frame; the "
          "*human* pilot plays with a person's limits: it answers a shot or a monster only a quarter second after "
          "it appears, its aim is off by up to 8 degrees and 10 % of the pull, it holds a charge 0.4 to 0.7 s, "
          "flicks for at least two frames, waits a breath after landing and flings the wrong way about once in "
          "thirty.\n\n"
       << "A *wall* is a stretch of quests between two steps of progress: a first star on a stage of ranks 1 to "
       << ranks - 1 << ", or a first mission met on a stage with monsters of rank " << ranks
       << " (which keeps no stars). Its length counts the quests from the one after the previous step up to the "
          "one that made the next; a wall still open at the end of a career is marked *open*. The last rank "
          "shows all its stages at once, so a career may get through its last stage before the others: walls "
          "after that are on no way to the end and are left out.\n\n";

    // ---- Summary ----
    md << "## Summary\n\n|";
    for (const Group& g : groups) md << " | " << g.pilot;
    md << " |\n|---";
    for (size_t i = 0; i < groups.size(); ++i) md << "|---";
    md << "|\n";
    // Writes one row of the summary, calling cell once per group; the parameter is auto so that
    // each row can pass its own lambda.
    auto row = [&](const std::string& what, auto cell) {
        md << "| " << what;
        for (const Group& g : groups) md << " | " << cell(g);
        md << " |\n";
    };
    row("careers through " + last, [&](const Group& g) {
        int n = 0;
        for (const auto& p : g.progress) n += p.finishedAt > 0;
        return std::to_string(n) + " of " + std::to_string(g.progress.size()) + " (within " + std::to_string(g.quests) +
               " quests)";
    });
    row("... with no wall over the target (expert 100, human 150)", [&](const Group& g) {
        int n = 0;
        for (const auto& p : g.progress) n += MeetsTarget(g, p);
        return "**" + std::to_string(n) + " of " + std::to_string(g.progress.size()) + "**";
    });
    row("quests to " + last + " (min / median / max)", [&](const Group& g) {
        // Only careers that got through are counted, so this spread may rest on fewer careers than
        // the group has; the first row tells how many.
        std::vector<int> v;
        for (const auto& p : g.progress)
            if (p.finishedAt > 0) v.push_back(p.finishedAt);
        return Spread(v);
    });
    row("hours of play to " + last + " at 40 s a quest (median)", [&](const Group& g) {
        std::vector<double> v;
        for (const auto& p : g.progress)
            if (p.finishedAt > 0) v.push_back(p.finishedAt);
        // A median of 900 quests gives 900 * 40 / 3600 = 10.0 hours.
        return v.empty() ? std::string("-") : Fixed(Median(v) * 40.0 / 3600.0, 1);
    });
    row("longest wall on the way", [&](const Group& g) {
        Wall best;
        std::string who = "-";
        for (size_t k = 0; k < g.progress.size(); ++k) {
            const Wall w = LongestWall(g.progress[k]);
            // The strict comparison names the earlier career when two have walls of the same
            // length.
            if (w.length > best.length) {
                best = w;
                who = g.logs[k].name;
            }
        }
        return std::to_string(best.length) + " at " + StageName(best.stage) + " (" + who +
               (best.open ? ", open" : "") + ")";
    });

    // ---- Per rank ----
    md << "\n## Per rank\n\nQuests to reach each rank and to get through " << last
       << " (min / median / max over the careers that did), and the longest wall before a stage of the rank.\n\n";
    WriteHeaderRow(md, "Rank", groups, {"reached by", "quests to reach it", "quests spent in it", "longest wall (where)"});
    // The row after the last rank is for getting through the last stage; the lookups by rank below
    // are guarded with r <= ranks because the arrays have no entry for it.
    for (int r = 1; r <= ranks + 1; ++r) {
        md << "| " << (r <= ranks ? std::to_string(r) : "through " + last);
        for (const Group& g : groups) {
            std::vector<int> reach, spent;
            Wall worst;
            std::string where = "-";
            for (size_t k = 0; k < g.progress.size(); ++k) {
                const CareerProgress& p = g.progress[k];
                // A negative value stands for a rank that was not reached. finishedAt uses 0 for
                // "not finished", so it is turned into -1 to pass through the same test.
                const int at = r <= ranks ? p.rankOpenedAt[static_cast<size_t>(r - 1)] : (p.finishedAt > 0 ? p.finishedAt : -1);
                if (at >= 0) reach.push_back(at);
                // Until the next rank opens (the last: until its last stage).
                const int leave = r < ranks ? p.rankOpenedAt[static_cast<size_t>(r)] : p.finishedAt;
                // A career that never left the rank has no length to give and is skipped. Rank 2
                // opened at quest 40 and rank 3 at quest 95 make 55 quests spent in rank 2.
                if (r <= ranks && at >= 0 && leave > 0) spent.push_back(leave - at);
                Wall w;
                if (r <= ranks && p.LongestWallIn(r, w) && w.length > worst.length) {
                    worst = w;
                    where = std::to_string(w.length) + " at " + StageName(w.stage) + " (" + g.logs[k].name +
                            (w.open ? ", open" : "") + ")";
                }
            }
            md << " | " << reach.size() << " of " << g.progress.size() << " | " << Spread(reach) << " | "
               << (r <= ranks ? Spread(spent) : "-") << " | " << where;
        }
        md << " |\n";
    }

    // ---- Walls ----
    constexpr int kShownWall = 40;
    md << "\n## Walls\n\nThe stages that stood as a wall of more than " << kShownWall
       << " quests on the way: in how many careers, and the longest there.\n\n";
    // The key is rank and stage number, so the map hands the rows out in stage order without a
    // sort.
    std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> wallsAt; // stage -> (group, length)
    for (size_t gi = 0; gi < groups.size(); ++gi)
        for (const CareerProgress& p : groups[gi].progress) {
            // Gathers each career's walls by stage first, so that a career counts once per stage:
            // walls of 45 and 60 quests at one stage add a single entry of 60.
            std::map<std::pair<int, int>, int> longestHere;
            for (const Wall& w : p.walls)
                if (!w.afterFinish && w.length > kShownWall) {
                    int& l = longestHere[{w.stage.rank, w.stage.stageNo}];
                    l = std::max(l, w.length);
                }
            for (const auto& [k, l] : longestHere) wallsAt[k].push_back({static_cast<int>(gi), l});
        }
    if (wallsAt.empty()) {
        md << "None.\n";
    } else {
        WriteHeaderRow(md, "Stage", groups, {"careers", "longest"});
        for (const auto& [k, list] : wallsAt) {
            md << "| " << k.first << "-" << k.second;
            for (size_t gi = 0; gi < groups.size(); ++gi) {
                int n = 0, longest = 0;
                // The list mixes the groups, so each column picks out its own entries; n is the
                // number of careers and stays 0 when the group had no such wall there.
                for (const auto& [g, l] : list)
                    if (g == static_cast<int>(gi)) {
                        ++n;
                        longest = std::max(longest, l);
                    }
                md << " | " << (n ? std::to_string(n) : "-") << " | " << (n ? std::to_string(longest) : "-");
            }
            md << " |\n";
        }
    }

    // ---- Falls ----
    md << "\n## Falls by cause\n\nQuests in which the hero fell, on the way to " << last
       << " (the whole career for one that did not get there), by the last hit it took.\n\n|";
    for (const Group& g : groups) md << " | " << g.pilot;
    md << " |\n|---";
    for (size_t i = 0; i < groups.size(); ++i) md << "|---";
    md << "|\n";
    // One total per group, in the order of the heading's columns.
    std::vector<FallCount> falls;
    for (const Group& g : groups) {
        FallCount all;
        for (size_t k = 0; k < g.logs.size(); ++k) all.Add(CountFalls(g.logs[k], g.progress[k].finishedAt));
        falls.push_back(all);
    }
    // 3 of 12 becomes "3 (25 %)". With nothing to divide by, the bare count is written.
    auto share = [](int n, int of) {
        return std::to_string(n) + (of > 0 ? " (" + Fixed(100.0 * n / of, 0) + " %)" : "");
    };
    auto fallRow = [&](const std::string& what, auto cell) {
        md << "| " << what;
        for (const FallCount& f : falls) md << " | " << cell(f);
        md << " |\n";
    };
    fallRow("quests", [](const FallCount& f) { return std::to_string(f.quests); });
    // Falls are a share of the quests, while the causes below are shares of the falls.
    fallRow("falls", [&](const FallCount& f) { return share(f.falls, f.quests); });
    fallRow("by a monster's shot", [&](const FallCount& f) { return share(f.shot, f.falls); });
    fallRow("by a monster's body", [&](const FallCount& f) { return share(f.body, f.falls); });
    fallRow("by something else", [&](const FallCount& f) { return share(f.other + f.unknown, f.falls); });
    fallRow("stages with most falls", [](const FallCount& f) {
        std::vector<std::pair<int, std::pair<int, int>>> v;
        // Count and stage change places so that the sort can go by the count. Stages with equal
        // counts come in no fixed order.
        for (const auto& [k, n] : f.byStage) v.push_back({n, k});
        std::sort(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::string s;
        for (size_t i = 0; i < v.size() && i < 5; ++i)
            s += (i ? ", " : "") + std::to_string(v[i].second.first) + "-" + std::to_string(v[i].second.second) + " (" +
                 std::to_string(v[i].first) + ")";
        return s.empty() ? std::string("-") : s;
    });

    // ---- Coins and stars through the career ----
    int maxQuests = 1;
    // The stretches are shared by all groups, so they reach as far as the longest one; a group
    // with fewer quests shows a dash in those it did not play.
    for (const Group& g : groups) maxQuests = std::max(maxQuests, g.quests);
    md << "\n## Coins and stars per quest through the career\n\nThe median over the careers of the coins a quest "
          "brought in (missions included) and of the stars held gained per quest, stretch by stretch.\n\n";
    WriteHeaderRow(md, "Quests", groups, {"coins per quest", "stars per quest"});
    for (const QuestPeriod& period : ReportPeriods(maxQuests)) {
        md << "| " << period.first << " to " << period.last;
        for (const Group& g : groups) {
            std::vector<double> coins, stars;
            for (size_t k = 0; k < g.logs.size(); ++k) {
                const PeriodRate r = RateIn(g.logs[k], g.progress[k], period);
                // Careers that did not play in this stretch are left out, since zeros for them
                // would pull the median down.
                if (!r.played) continue;
                coins.push_back(r.coinsPerQuest);
                stars.push_back(r.starsPerQuest);
            }
            md << " | " << (coins.empty() ? "-" : Fixed(Median(coins), 0)) << " | "
               << (stars.empty() ? "-" : Fixed(Median(stars), 3));
        }
        md << " |\n";
    }

    // ---- Per career ----
    md << "\n## Per career\n\n| Pilot | career | quests played | " << last
       << " got through at quest | stars at the end | longest wall on the way | stages of the last rank still "
          "unmet |\n|---|---|---|---|---|---|---|\n";
    for (const Group& g : groups)
        for (size_t k = 0; k < g.progress.size(); ++k) {
            const CareerProgress& p = g.progress[k];
            const Wall w = LongestWall(p);
            std::string unmet;
            // clearedAt runs parallel to stages, with 0 for a stage never got through.
            for (size_t i = 0; i < stages.size(); ++i)
                if (stages[i].rank == ranks && p.clearedAt[i] == 0)
                    unmet += (unmet.empty() ? "" : ", ") + StageName(stages[i]);
            md << "| " << g.pilot << " | " << g.logs[k].name << " | " << g.logs[k].quests.size() << " | "
               << (p.finishedAt > 0 ? std::to_string(p.finishedAt) : "not reached") << " | "
               << (p.starsAfter.empty() ? 0 : p.starsAfter.back()) << " / " << StageParamMaster::CountAllStarNum()
               << " | " << w.length << " at " << StageName(w.stage) << (w.open ? " (open)" : "") << " | "
               << (unmet.empty() ? "none" : unmet) << " |\n";
        }

    // ---- Plots ----
    md << "\n## Stars against quests\n\n";
    std::vector<int> rankStars;
    int sum = 0;
    // Running totals at three stars a stage: ranks of 10 and 12 stages give marks at 30 and 66.
    // The last rank is left out because it keeps no stars.
    for (int r = 1; r < ranks; ++r) rankStars.push_back(sum += 3 * route.stagesPerRank[static_cast<size_t>(r - 1)]);
    for (const Group& g : groups) {
        std::vector<PlotCareer> plotted;
        std::vector<std::string> labels;
        labels.reserve(g.progress.size());
        for (long s : g.seeds) labels.push_back("SEED " + std::to_string(s));
        // Each entry points at its career's progress, which stays in place while the plot is
        // drawn.
        for (size_t k = 0; k < g.progress.size(); ++k) plotted.push_back({labels[k], &g.progress[k]});
        // Logs read back with --reuse may hold more quests than this run asks for, so the axis
        // grows to fit the longest.
        int most = g.quests;
        for (const auto& l : g.logs) most = std::max(most, static_cast<int>(l.quests.size()));
        std::string title = g.pilot == "human" ? "HUMAN PILOT" : "EXPERT PILOT";
        title += " - STARS HELD AGAINST QUESTS PLAYED";
        // A plot that fails ends the program before the report is written, so no new report links
        // to a missing picture.
        if (!WriteBalancePlot(g.plot, plotted, most, StageParamMaster::CountAllStarNum(), rankStars, title)) {
            std::cerr << "tk_balance_report: cannot write " << g.plot << "\n";
            return 1;
        }
        // The link is the bare file name, because the plot lies in the same folder as the report.
        md << "![stars against quests, " << g.pilot << " pilot](" << fs::path(g.plot).filename().string() << ")\n\n";
    }
    md << "Each line is one career: the stars held (the best per stage of ranks 1 to " << ranks - 1
       << ") after each quest. The dashed marks are the totals with every star of a rank; a ring marks the "
          "quest that got through "
       << last << ".\n";

    std::ofstream out(o.out);
    out << md.str();
    // A file that did not open leaves the stream in a failed state and the write does nothing, so
    // this test covers that case too.
    if (!out) {
        std::cerr << "tk_balance_report: cannot write " << o.out << "\n";
        return 1;
    }
    // The report also goes to stdout; progress and errors went to stderr, so the output can be
    // piped on as clean Markdown.
    std::cout << md.str();
    return 0;
}
