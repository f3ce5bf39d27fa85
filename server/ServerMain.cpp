// SPDX-License-Identifier: MIT
// tocklark-server: serves the online ranking, and the operators' commands.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <malloc.h>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>

#include "server/HttpFrontend.h"
#include "server/RankingSeeder.h"
#include "server/CachedRankingStore.h"
#include "server/RankingService.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"
#include "server/SqlRankingStore.h"

// Reads the command line and environment into settings, then runs one command: help, version,
// admin, seed or, failing those, the server itself. Admin and seed open the SQL store directly, do
// their work and return. Serving stacks a cache on that store, the ranking service on the cache
// and the HTTP front end on the service, then stays in Run until it is stopped. The exit status is
// 0 for success, 2 for unusable arguments or settings and 1 for a failure while working.
extern char** environ;

namespace {

using namespace tkserver;

// Wall-clock milliseconds since 1970, the unit the store expects for its dates.
long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Reads a whole decimal number within min and max, both included. Signs other than a leading
// minus, spaces and trailing letters are refused: "-5" gives -5, while "+5", "5x" and a lone "-"
// fail. out is written on success alone, so a caller's default survives a refusal.
bool ParseCount(const std::string& text, long long min, long long max, long long& out) {
    // Eighteen digits reach at most 999999999999999999, which fits a long long, so the
    // multiplication below cannot overflow before the range check.
    if (text.empty() || text.size() > 18) return false;
    long long v = 0;
    size_t at = 0;
    bool negative = text[0] == '-';
    if (negative) at = 1;
    if (at >= text.size()) return false;
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        v = v * 10 + (text[at] - '0');
    }
    if (negative) v = -v;
    if (v < min || v > max) return false;
    out = v;
    return true;
}

// The operators' commands change an existing database only: a mistyped path
// is an error rather than a new empty database.
bool DatabaseExists(const std::string& db, std::string& error) {
    if (db.rfind("sqlite:", 0) != 0) return true;  // PostgreSQL: connecting fails when there is none
    // The prefix "sqlite:" is 7 characters long, so "sqlite:/data/r.db" leaves "/data/r.db".
    std::string path = db.substr(7);
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes while a folder is refused.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "no database at " + path + " (the server creates it when it first serves)";
        return false;
    }
    return true;
}

// Checks the arguments completely, then that the database exists, and only then opens it, so a
// mistyped command fails without touching any data. Returns the exit status: 2 for wrong
// arguments, 1 when the database or the record is absent, 0 when done.
int RunAdmin(const std::string& db, const std::vector<std::string>& args) {
    if (args.empty()) {
        std::cerr << "admin needs hide, unhide, penalty, delete or list (see --help)\n";
        return 2;
    }
    const std::string& what = args[0];
    // The count includes the command word itself: "hide ID" is 2 and "penalty ID 5" is 3. The 0
    // for list is not compared, since list checks its own optional count, and an unknown command
    // is turned away just below before its 2 matters.
    size_t wanted = what == "list" ? 0 : what == "penalty" ? 3 : 2;
    if (what != "list" && what != "hide" && what != "unhide" && what != "penalty" && what != "delete") {
        std::cerr << "unknown admin command " << what << " (see --help)\n";
        return 2;
    }
    long long n = 20, level = 0;
    if (what == "list") {
        // ParseCount stores the count in n as part of this test; without an argument n stays at
        // 20.
        if (args.size() > 2 || (args.size() == 2 && !ParseCount(args[1], 1, 100, n))) {
            std::cerr << "admin list takes at most one count, 1 to 100\n";
            return 2;
        }
    } else if (args.size() != wanted) {
        std::cerr << "admin " << what << (what == "penalty" ? " needs an object id and a level" : " needs an object id")
                  << "\n";
        return 2;
    } else if (args[1].empty() || args[1].size() > 64) {
        std::cerr << "admin " << what << ": " << args[1] << " is not an object id\n";
        return 2;
    } else if (what == "penalty" && !ParseCount(args[2], 0, 1000000000, level)) {
        std::cerr << "admin penalty: the level must be a whole number of 0 to 1000000000, not " << args[2] << "\n";
        return 2;
    }
    std::string error;
    if (!DatabaseExists(db, error)) {
        std::cerr << "tocklark-server: " << error << "\n";
        return 1;
    }
    auto store = SqlRankingStore::Open(db, 1);
    if (what == "list") {
        RankingQuery q;
        q.orderByScore = true;
        // n lies within 1 to 100 here, so the narrowing loses nothing. The query's conditions stay
        // empty and its skip stays 0, so the list starts at the highest score.
        q.limit = static_cast<int>(n);
        for (const RankingRecord& r : store->Find(q)) {
            std::cout << r.objectId << "  score " << r.Int(K_SCORE) << "  ng " << r.Int(K_NG_FLG) << "  penalty "
                      << r.Int(K_PENALTY_LEVEL) << "  " << std::get<std::string>(r.values[K_NAME]) << "\n";
        }
        return 0;
    }
    bool found = false;
    if (what == "hide") {
        found = store->SetHidden(args[1], true);
    } else if (what == "unhide") {
        found = store->SetHidden(args[1], false);
    } else if (what == "penalty") {
        found = store->SetPenaltyLevel(args[1], level);
    } else {
        // The command check above leaves only delete for this branch.
        found = store->Delete(args[1]);
    }
    // All four changes report a missing record with false, so one test serves them all.
    if (!found) {
        std::cerr << "no record " << args[1] << "\n";
        return 1;
    }
    std::cout << "done\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The workers free what a request allocated as soon as it is answered;
    // at glibc's default threshold that gave the freed top of a thread's
    // heap back to the system after nearly every request, and each return
    // stops every thread of the process to flush its address translations
    // (a third of an around-30 read's time went there). The memory freed
    // stays with the process and serves the next request instead.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::pair<std::string, std::string>> env;
    for (char** e = environ; e && *e; ++e) {
        std::string kv = *e;
        size_t eq = kv.find('=');
        // Splits at the first equals sign, so A=b=c becomes A with the value b=c. Entries without
        // one are dropped.
        if (eq != std::string::npos) env.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    }
    ServerSettings settings;
    std::string error;
    if (!ParseServerSettings(args, env, settings, error)) {
        std::cerr << "tocklark-server: " << error << "\n";
        return 2;
    }
    if (settings.command == "help") {
        std::cout << ServerHelpText();
        return 0;
    }
    if (settings.command == "version") {
        std::cout << "tocklark-server " << TOCKLARK_VERSION << "\n";
        return 0;
    }
    // ParseLevel leaves level alone for a word it does not know, so Info stays in force then.
    ServerLog::Level level = ServerLog::Level::Info;
    ServerLog::ParseLevel(settings.logLevel, level);
    ServerLog::SetLevel(level);
    try {
        if (settings.command == "admin") {
            return RunAdmin(settings.db, settings.arguments);
        }
        if (settings.command == "seed") {
            long long count = 0;
            // The size test comes first, so arguments[0] is read only when it exists.
            if (settings.arguments.size() != 1 || !ParseCount(settings.arguments[0], 1, 10000000, count)) {
                std::cerr << "seed needs a count of 1 to 10000000\n";
                return 2;
            }
            auto store = SqlRankingStore::Open(settings.db, 1);
            auto records = MakeSeedRecords(count, 17, NowMs());
            store->Seed(records, NowMs());
            std::cout << "added " << count << " records\n";
            return 0;
        }

        // Writing to a connection the client has closed would otherwise end the whole process
        // through SIGPIPE; ignored, the write fails with an error instead.
        std::signal(SIGPIPE, SIG_IGN);

        if (!settings.webRoot.empty()) {
            struct stat st {};
            if (::stat(settings.webRoot.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
                std::cerr << "tocklark-server: --web " << settings.webRoot << " is not a folder\n";
                return 2;
            }
        }
        // From here the order of declarations matters. The cache refers to the store, the service
        // keeps a reference to the cache, and the front end works through the service; locals are
        // destroyed in reverse, so each goes before what it depends on.
        auto store = SqlRankingStore::Open(settings.db, settings.threads);
        CachedRankingStore cached(*store, settings.readCacheMs);
        RankingService service(cached, {settings.appKey, settings.clientKey}, settings.guessesPerMinute);
        FrontendOptions options;
        options.workers = settings.threads;
        options.ioThreads = settings.ioThreads;
        options.maxConnections = settings.maxConnections;
        options.maxConnectionsPerAddress = settings.maxConnectionsPerAddress;
        options.requestSeconds = settings.requestTimeoutSeconds;
        options.idleSeconds = settings.idleTimeoutSeconds;
        options.webRoot = settings.webRoot;
        options.corsOrigins = settings.corsOrigins;
        // Captures store by reference, so the front end must not call this after main's store is
        // gone; being declared later, the front end is destroyed first.
        options.ready = [&store] { return store->Ping(); };
        HttpFrontend frontend(service, options);
        // Bind returns the port in use, or a negative number on failure. The start line and the
        // console message print this result rather than the requested port.
        int port = frontend.Bind(settings.listenHost, settings.listenPort);
        if (port < 0) {
            ServerLog::Write(ServerLog::Level::Error, "start_failed",
                             {{"cause", "cannot listen on " + settings.listenHost + ":" +
                                            std::to_string(settings.listenPort)}});
            return 1;
        }
        // A sqlite setting is logged in full, but anything else appears just as "postgresql",
        // because a connection string can carry a password.
        ServerLog::Write(ServerLog::Level::Info, "start",
                         {{"version", TOCKLARK_VERSION},
                          {"listen", settings.listenHost + ":" + std::to_string(port)},
                          {"db", settings.db.rfind("sqlite:", 0) == 0 ? settings.db : "postgresql"},
                          {"threads", std::to_string(settings.threads)},
                          {"read_cache_ms", std::to_string(settings.readCacheMs)},
                          {"web", settings.webRoot.empty() ? "-" : settings.webRoot}});
        // endl flushes, so a program reading this output through a pipe sees the line at once
        // instead of when the buffer fills.
        std::cout << "listening on " << settings.listenHost << ":" << port << std::endl;
        // SIGTERM and SIGINT stop the server cleanly.
        frontend.StopOnSignals();
        // Control stays here while the server runs; the stop event is logged once Run returns
        // normally, whereas an exception leads to the failed event below.
        frontend.Run();
        ServerLog::Write(ServerLog::Level::Info, "stop", {});
        return 0;
    } catch (const std::exception& e) {
        // Error is the highest level, so this line passes whatever level is set.
        ServerLog::Write(ServerLog::Level::Error, "failed", {{"cause", e.what()}});
        std::cerr << "tocklark-server: " << e.what() << "\n";
        return 1;
    }
}
