// The balance report: plays N careers of M quests with the self-playing
// career of the game binary (one process per career, one core each, at most
// --jobs at a time), reads their logs and writes a Markdown report with a
// table per rank and a plot of stars against quests.
//
//   tk_balance_report [--game PATH] [--careers N] [--quests M] [--jobs J]
//                     [--seed S] [--work DIR] [--out FILE.md] [--plot FILE.png]
//                     [--reuse]
//
// Career k (from 0) plays with --seed S + k in its own new save folder
// WORK/careerK; its log is WORK/careerK.log. --reuse reads the logs already
// in WORK instead of playing.
#include "BalancePlot.h"
#include "CareerLog.h"

#include "frame/ids/MonsterId.h"
#include "quests/StageParamMaster.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct Options {
    std::string game;
    int careers = 5;
    int quests = 2000;
    int jobs = 5;
    long seed = 1;
    std::string work = "/tmp/tocklark-balance";
    std::string out = "docs/balance.md";
    std::string plot = "docs/balance.png";
    bool reuse = false;
};

// Accepts a whole decimal number from lo to hi and leaves out unchanged on failure. The empty text
// needs its own test because strtol stops at once on the terminator there. A number too large for
// long comes back as the largest long, which the range test rejects for the limits used here.
bool ParseInt(const std::string& s, long lo, long hi, long& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
    // The default game path is relative to this program's own location:
    // build/tools/tk_balance_report leads to build/tools/../tocklark.
    o.game = (fs::path(argv[0]).parent_path() / ".." / "tocklark").string();
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument and moves i past it, so the loop doesn't read the value as an
        // option.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        long n = 0;
        // The flag without a value has to be dealt with before value() is called, or it would
        // swallow the option after it.
        if (a == "--reuse") {
            o.reuse = true;
            continue;
        }
        if (!value(v)) return false;
        // A numeric option whose value fails ParseInt makes its condition false and falls through
        // to the final else, so bad numbers and unknown names share one error message.
        if (a == "--game") o.game = v;
        else if (a == "--work") o.work = v;
        else if (a == "--out") o.out = v;
        else if (a == "--plot") o.plot = v;
        else if (a == "--careers" && ParseInt(v, 1, 64, n)) o.careers = static_cast<int>(n);
        else if (a == "--quests" && ParseInt(v, 1, 1000000, n)) o.quests = static_cast<int>(n);
        else if (a == "--jobs" && ParseInt(v, 1, 64, n)) o.jobs = static_cast<int>(n);
        else if (a == "--seed" && ParseInt(v, 0, 2000000000L, n)) o.seed = n;
        else {
            error = "bad option or value: " + a + " " + v;
            return false;
        }
    }
    return true;
}

std::string CareerName(int k) { return "career" + std::to_string(k); }

// Starts one career: its stdout goes to the log, its stderr next to it.
pid_t StartCareer(const Options& o, int k) {
    // Only this folder is emptied, so that the career starts from a new save. The log and error
    // files lie beside it in the work folder and are truncated when the child reopens them.
    const fs::path dir = fs::path(o.work) / CareerName(k);
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    const std::string log = (fs::path(o.work) / (CareerName(k) + ".log")).string();
    const std::string err = (fs::path(o.work) / (CareerName(k) + ".err")).string();
    // The argument texts are built before the fork and held in named strings, so the pointers
    // given to execl remain valid in the child.
    const std::string quests = std::to_string(o.quests), seed = std::to_string(o.seed + k), data = dir.string();
    pid_t pid = fork();
    // The parent leaves here with the child's id, or with -1 when the fork failed. Everything
    // below runs in the child only.
    if (pid != 0) return pid;
    // _exit ends the child without running the exit handlers and stream flushes it inherited from
    // the parent. Code 126 marks a failed redirection.
    if (!std::freopen(log.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) _exit(126);
    // On success execl replaces the process and doesn't return, so the _exit(127) below is reached
    // only when the game could not be run. The cast gives the variadic list the char pointer it
    // must end with.
    execl(o.game.c_str(), o.game.c_str(), "--headless", "--autoplay", quests.c_str(), "--seed", seed.c_str(),
          "--data-dir", data.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// Keeps up to o.jobs children going: it fills the free places, then blocks until any one child
// ends, and repeats until all have been started and collected. A failed career makes the result
// false but doesn't stop the others.
bool RunCareers(const Options& o) {
    int next = 0, running = 0;
    bool ok = true;
    while (next < o.careers || running > 0) {
        while (running < o.jobs && next < o.careers) {
            // A negative value means that the fork failed. A game file that cannot be run shows up
            // later instead, as a child with exit code 127.
            if (StartCareer(o, next) < 0) {
                std::cerr << "tk_balance_report: cannot start " << o.game << "\n";
                return false;
            }
            std::cerr << "started " << CareerName(next) << " (seed " << o.seed + next << ")\n";
            ++next;
            ++running;
        }
        int status = 0;
        pid_t done = wait(&status);
        // wait fails when there is no child left to collect, and the break keeps the loop from
        // spinning on a stale count.
        if (done < 0) break;
        --running;
        // Death by a signal counts as failure too. The number printed is the raw wait status, not
        // the exit code: on Linux, exit code 127 appears as 32512.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::cerr << "a career ended with status " << status << "\n";
            ok = false;
        }
    }
    return ok;
}

// A stage counts once its boss or any one of its zako slots holds something other than
// MonsterId::ZERO.
bool HasMonsters(const StageParamData& p) {
    if (p.GetBossId() != MonsterId::ZERO) return true;
    for (int i = 0; i < StageParamMaster::MAX_ZAKO_ARRAY_NUM; ++i)
        if (p.GetZakoId(i) != MonsterId::ZERO) return true;
    return false;
}

CareerRoute BuildRoute() {
    CareerRoute route;
    const int ranks = StageParamMaster::CountRankNum();
    // The last rank's count goes in as well, because RankCount() is the size of this list. Its
    // stages on the route come only from lastRankPlayable, filled next.
    for (int r = 1; r <= ranks; ++r) route.stagesPerRank.push_back(StageParamMaster::CountStageNum(r));
    for (int s = 1; s <= StageParamMaster::CountStageNum(ranks); ++s)
        if (HasMonsters(StageParamMaster::GetStageParam(ranks, s))) route.lastRankPlayable.push_back(s);
    return route;
}

size_t IndexOf(const std::vector<StageKey>& stages, StageKey k) {
    for (size_t i = 0; i < stages.size(); ++i)
        if (stages[i] == k) return i;
    // A missing key gives 0, the same as the first stage, so callers must make sure that the key
    // is on the route.
    return 0;
}

std::string StageName(const StageKey& k) { return std::to_string(k.rank) + "-" + std::to_string(k.stageNo); }

// min / median / max of the values, "-" when empty (the median of an even
// count is the lower middle one: a quest count that some career played).
std::string Spread(std::vector<int> v) {
    // The vector is a private copy, so sorting it leaves the caller's order alone. For four values
    // the middle index is (4 - 1) / 2 = 1, the second smallest.
    if (v.empty()) return "-";
    std::sort(v.begin(), v.end());
    return std::to_string(v.front()) + " / " + std::to_string(v[(v.size() - 1) / 2]) + " / " + std::to_string(v.back());
}

// A file that cannot be opened gives an empty text, which Parse turns into a career of no quests.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
} // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    // Exit code 2 stands for bad options, while 1 is used further down for output that could not
    // be written.
    if (!ParseOptions(argc, argv, o, error)) {
        std::cerr << "tk_balance_report: " << error << "\n";
        return 2;
    }
    auto started = std::chrono::steady_clock::now();
    if (!o.reuse) {
        std::error_code ec;
        fs::create_directories(o.work, ec);
        // Failed careers only cause a warning, and the report goes on with whatever their logs
        // contain.
        if (!RunCareers(o)) std::cerr << "tk_balance_report: not every career ended cleanly; see " << o.work << "\n";
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const CareerRoute route = BuildRoute();
    const std::vector<StageKey> stages = route.Stages();
    std::vector<CareerLog> logs;
    std::vector<CareerProgress> progress;
    for (int k = 0; k < o.careers; ++k) {
        std::string text = ReadFile((fs::path(o.work) / (CareerName(k) + ".log")).string());
        logs.push_back(CareerLog::Parse(CareerName(k), text));
        // The logs and progress lists grow together, so index k means the same career in both, and
        // its seed is o.seed + k.
        progress.push_back(AnalyseCareer(logs.back(), route));
    }

    std::ostringstream md;
    const int ranks = route.RankCount();
    // back() is undefined on an empty vector, so an empty route falls back to a default key.
    const StageKey last = stages.empty() ? StageKey{} : stages.back();
    md << "# Balance report\n\n"
       << "Made by `tk_balance_report` (tools/balance_report): " << o.careers << " careers of up to " << o.quests
       << " quests, each from a new save, played by the game's own self-playing career (`tocklark --headless "
          "--autoplay "
       << o.quests << " --seed S`) with seeds " << o.seed << " to " << o.seed + o.careers - 1 << ", " << o.jobs
       << " at a time, one core each";
    if (!o.reuse) {
        char t[64];
        std::snprintf(t, sizeof t, " (%.0f s of wall time)", seconds);
        md << t;
    }
    md << ".\n\nTo repeat: `build/tools/tk_balance_report --careers " << o.careers << " --quests " << o.quests
       << " --jobs " << o.jobs << " --seed " << o.seed << "`.\n\n";
    md << "A *wall* is a stretch of quests between two steps of progress: a first star on a stage of ranks 1 to "
       << ranks - 1 << ", or a first mission met on a stage with monsters of rank " << ranks
       << " (which keeps no stars). Its length counts the quests from the one after the previous step up to the "
          "one that made the next; a wall still open at the end of a career is marked *open*. The last rank "
          "shows all its stages at once, so a career may get through its last stage before the others: walls "
          "after that are on no way to the end and are counted apart.\n\n";

    int finished = 0;
    for (const auto& p : progress)
        if (p.finishedAt > 0) ++finished;
    md << "**" << finished << " of " << o.careers << " careers got through the last stage (" << StageName(last)
       << ")";
    int longest = 0;
    std::string longestWhere;
    // The strict comparison keeps the first of equally long walls, in career order.
    for (size_t k = 0; k < progress.size(); ++k)
        for (const Wall& w : progress[k].walls)
            if (!w.afterFinish && w.length > longest) {
                longest = w.length;
                longestWhere = StageName(w.stage) + " in " + logs[k].name + (w.open ? ", open" : "");
            }
    md << "; the longest wall on the way was " << longest << " quests (" << longestWhere << ").**\n\n";

    md << "## Per rank\n\n"
       << "| Rank | reached by | quests to reach it (min / median / max) | quests spent in it (min / median / max) | "
          "quests for its first three stages (min / median / max) | "
          "longest wall on the way | where | longest wall after the last stage |\n|---|---|---|---|---|---|---|---|\n";
    for (int r = 1; r <= ranks; ++r) {
        std::vector<int> reach, spent, opening;
        int reached = 0;
        Wall worst, after;
        std::string worstWhere = "-", afterWhere = "-";
        bool any = false, anyAfter = false;
        for (size_t k = 0; k < progress.size(); ++k) {
            const CareerProgress& p = progress[k];
            // -1 means that the career never opened the rank. Rank 1 opens at 0, which is why the
            // test below is >= 0.
            const int at = p.rankOpenedAt[static_cast<size_t>(r - 1)];
            if (at >= 0) {
                ++reached;
                reach.push_back(at);
                // Until the next rank opens (the last: until its last stage).
                int leave = r < ranks ? p.rankOpenedAt[static_cast<size_t>(r)] : p.finishedAt;
                // This leaves out both markers for not having got there: -1 for a next rank that
                // stayed closed and 0 for a last stage never passed. A rank opened at quest 40 and
                // left at 95 counts 55.
                if (leave > 0) spent.push_back(leave - at);
                // Its first three stages of the route (the last rank: the first three it got through).
                std::vector<int> got;
                for (size_t i = 0; i < stages.size(); ++i)
                    if (stages[i].rank == r && p.clearedAt[i] > 0) got.push_back(p.clearedAt[i]);
                std::sort(got.begin(), got.end());
                const bool inOrder = r < ranks;
                // In the earlier ranks stage 3 itself must be passed, and its quest gives the
                // figure: opened at 40 and passed at 52 makes 12. The last rank has no fixed
                // order, so the third smallest quest number is used. Three passed stages in an
                // earlier rank also prove that stage 3 is on the route, which IndexOf relies on.
                if (got.size() >= 3 && (!inOrder || p.clearedAt[IndexOf(stages, {r, 3})] > 0))
                    opening.push_back((inOrder ? p.clearedAt[IndexOf(stages, {r, 3})] : got[2]) - at);
            }
            Wall w;
            // The first wall found is taken whatever its length, and later careers replace it only
            // with a longer one. w is read only after LongestWallIn has returned true, as it isn't
            // filled otherwise.
            if (p.LongestWallIn(r, w, true) && (!anyAfter || w.length > after.length)) {
                after = w;
                anyAfter = true;
                afterWhere = std::to_string(w.length) + " at " + StageName(w.stage) + " (" + logs[k].name +
                             (w.open ? ", open" : "") + ")";
            }
            // Without the third argument the same search covers the walls on the way to the last
            // stage.
            if (p.LongestWallIn(r, w) && (!any || w.length > worst.length)) {
                worst = w;
                any = true;
                worstWhere = StageName(w.stage) + " (" + logs[k].name + ", from quest " + std::to_string(w.startQuest) +
                             (w.open ? ", open" : "") + ")";
            }
        }
        md << "| " << r << " | " << reached << " of " << o.careers << " | " << Spread(reach) << " | " << Spread(spent)
           << " | " << Spread(opening) << " | " << (any ? std::to_string(worst.length) : "-") << " | " << worstWhere << " | " << afterWhere
           << " |\n";
    }
    md << "\n## Per career\n\n| Career | seed | quests played | last stage won at quest | stars at the end | "
          "longest wall on the way | stages of the last rank still unmet |\n|---|---|---|---|---|---|---|\n";
    for (size_t k = 0; k < progress.size(); ++k) {
        const CareerProgress& p = progress[k];
        Wall w;
        // This takes the longest wall over all ranks, unlike the table above, which goes rank by
        // rank.
        for (const Wall& x : p.walls)
            if (!x.afterFinish && x.length > w.length) w = x;
        std::string unmet;
        // Stages of the last rank without monsters are not on the route, so they are not listed as
        // unmet.
        for (size_t i = 0; i < stages.size(); ++i)
            if (stages[i].rank == ranks && p.clearedAt[i] == 0) unmet += (unmet.empty() ? "" : ", ") + StageName(stages[i]);
        md << "| " << logs[k].name << " | " << o.seed + static_cast<long>(k) << " | " << logs[k].quests.size() << " | "
           << (p.finishedAt > 0 ? std::to_string(p.finishedAt) : "not reached") << " | "
           << (p.starsAfter.empty() ? 0 : p.starsAfter.back()) << " / " << StageParamMaster::CountAllStarNum() << " | "
           << w.length << " at " << StageName(w.stage) << (w.open ? " (open)" : "") << " | "
           << (unmet.empty() ? "none" : unmet) << " |\n";
    }
    // Only the file name goes into the link, so it resolves when the picture lies in the report's
    // own folder, as with the default paths.
    const std::string plotName = fs::path(o.plot).filename().string();
    md << "\n## Stars against quests\n\n![stars against quests for every career](" << plotName << ")\n\n"
       << "Each line is one career: the stars held (the best per stage of ranks 1 to " << ranks - 1
       << ") after each quest. The dashed marks are the totals with every star of a rank; a ring marks the "
          "quest that got through "
       << StageName(last) << ".\n";

    std::vector<PlotCareer> plotted;
    std::vector<std::string> labels;
    labels.reserve(progress.size());
    for (size_t k = 0; k < progress.size(); ++k)
        labels.push_back("SEED " + std::to_string(o.seed + static_cast<long>(k)));
    // The plot entries point into progress, so that vector must not grow or shrink until the
    // picture is written.
    for (size_t k = 0; k < progress.size(); ++k) plotted.push_back({labels[k], &progress[k]});
    std::vector<int> rankStars;
    int sum = 0;
    // The assignment inside the call stores running totals at three stars a stage: ranks of 10 and
    // 12 stages give 30 and 66. The last rank keeps no stars and is left out.
    for (int r = 1; r < ranks; ++r) rankStars.push_back(sum += 3 * route.stagesPerRank[static_cast<size_t>(r - 1)]);
    int maxQuests = o.quests;
    // Logs read with --reuse may hold more quests than --quests says, and the axis is widened so
    // that their curves stay inside the plot.
    for (const auto& l : logs) maxQuests = std::max(maxQuests, static_cast<int>(l.quests.size()));
    // The picture is written before the report, so when it fails the program ends without touching
    // the Markdown file.
    if (!WriteBalancePlot(o.plot, plotted, maxQuests, StageParamMaster::CountAllStarNum(), rankStars)) {
        std::cerr << "tk_balance_report: cannot write " << o.plot << "\n";
        return 1;
    }
    std::ofstream out(o.out);
    out << md.str();
    // A failed open leaves the stream in an error state as well, so this one test after the write
    // covers both.
    if (!out) {
        std::cerr << "tk_balance_report: cannot write " << o.out << "\n";
        return 1;
    }
    std::cout << md.str();
    return 0;
}
