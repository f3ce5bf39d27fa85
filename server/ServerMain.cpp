// tocklark-server: serves the online ranking, and the operators' commands.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>
#include <thread>

#include "server/HttpFrontend.h"
#include "server/RankingSeeder.h"
#include "server/RankingService.h"
#include "server/ServerSettings.h"
#include "server/SqlRankingStore.h"

// POSIX leaves it to the program to declare this variable. main reads it to hand the environment
// to the settings parser.
extern char** environ;

namespace {

using namespace tkserver;

long long NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Runs one operator command and returns the exit code: 0 when done, 1 when the record does not
// exist, 2 when the command line is wrong.
int RunAdmin(RankingStore& store, const std::vector<std::string>& args) {
    if (args.empty()) {
        std::cerr << "admin needs hide, unhide, penalty, delete or list (see --help)\n";
        return 2;
    }
    const std::string& what = args[0];
    if (what == "list") {
        int n = 20;
        // std::atoi gives 0 for text that is no number, and the bounds turn that into 1: "abc"
        // lists one record, "500" lists 100.
        if (args.size() > 1) n = std::max(1, std::min(100, std::atoi(args[1].c_str())));
        RankingQuery q;
        q.orderByScore = true;
        q.limit = n;
        for (const RankingRecord& r : store.Find(q)) {
            std::cout << r.objectId << "  score " << r.Int(K_SCORE) << "  ng " << r.Int(K_NG_FLG) << "  penalty "
                      << r.Int(K_PENALTY_LEVEL) << "  " << std::get<std::string>(r.values[K_NAME]) << "\n";
        }
        return 0;
    }
    // list has already returned by now; the commands below work on one object and need its id.
    if (args.size() < 2) {
        std::cerr << "admin " << what << " needs an object id\n";
        return 2;
    }
    bool found = false;
    if (what == "hide") {
        found = store.SetHidden(args[1], true);
    } else if (what == "unhide") {
        found = store.SetHidden(args[1], false);
    } else if (what == "penalty") {
        if (args.size() < 3) {
            std::cerr << "admin penalty needs an object id and a level\n";
            return 2;
        }
        found = store.SetPenaltyLevel(args[1], std::atoll(args[2].c_str()));
    } else if (what == "delete") {
        found = store.Delete(args[1]);
    } else {
        std::cerr << "unknown admin command " << what << " (see --help)\n";
        return 2;
    }
    if (!found) {
        std::cerr << "no record " << args[1] << "\n";
        return 1;
    }
    std::cout << "done\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Starts at argv + 1 to leave out the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    std::vector<std::pair<std::string, std::string>> env;
    for (char** e = environ; e && *e; ++e) {
        std::string kv = *e;
        // Splits at the first equals sign, because a value may contain more of them. Entries
        // without one are dropped.
        size_t eq = kv.find('=');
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
    // The store, the service and the frontend live inside this block, so an exception from any of
    // them destroys what was built and ends with exit code 1.
    try {
        if (settings.command == "admin") {
            auto store = SqlRankingStore::Open(settings.db, 1);
            return RunAdmin(*store, settings.arguments);
        }
        if (settings.command == "seed") {
            long long count = settings.arguments.empty() ? 0 : std::atoll(settings.arguments[0].c_str());
            // Text that is no number reads as 0 and is refused here, together with a missing
            // count. The upper bound matters because all records are built in memory before they
            // are stored.
            if (count < 1 || count > 10000000) {
                std::cerr << "seed needs a count of 1 to 10000000\n";
                return 2;
            }
            auto store = SqlRankingStore::Open(settings.db, 1);
            auto records = MakeSeedRecords(count, 17, NowMs());
            store->Seed(records, NowMs());
            std::cout << "added " << count << " records\n";
            return 0;
        }

        // Signals are taken by one thread that stops the server cleanly.
        sigset_t stopSignals;
        sigemptyset(&stopSignals);
        sigaddset(&stopSignals, SIGINT);
        sigaddset(&stopSignals, SIGTERM);
        // The signals must be blocked before any other thread starts, since new threads inherit
        // the mask. A thread with them unblocked could receive one, and its default action would
        // end the process at once.
        pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
        // Writing to a connection the client has closed raises SIGPIPE, which would end the whole
        // server; ignored, the write just returns an error.
        std::signal(SIGPIPE, SIG_IGN);

        // Store, service and frontend are created in the order they depend on each other, so they
        // are destroyed in reverse and none outlives what it uses.
        auto store = SqlRankingStore::Open(settings.db, settings.threads);
        RankingService service(*store, {settings.appKey, settings.clientKey}, settings.guessesPerMinute);
        HttpFrontend frontend(service, settings.threads);
        int port = frontend.Bind(settings.listenHost, settings.listenPort);
        if (port < 0) {
            std::cerr << "tocklark-server: cannot listen on " << settings.listenHost << ":" << settings.listenPort
                      << "\n";
            return 1;
        }
        // Prints the port that Bind returned, not the one from the settings. std::endl flushes, so
        // the line appears at once even when the output goes to a pipe.
        std::cout << "listening on " << settings.listenHost << ":" << port << std::endl;
        std::thread stopper([&] {
            int sig = 0;
            // sigwait takes the blocked signal in ordinary thread context, so Stop may do work
            // that a signal handler could not.
            sigwait(&stopSignals, &sig);
            frontend.Stop();
        });
        // Blocks the main thread while the server is serving; the stopper's call to Stop brings it
        // back.
        frontend.Run();
        // Run ends on a signal; when it ended otherwise, wake the stopper.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The thread must be joined before it goes out of scope, or its destructor would terminate
        // the program. It also uses frontend and stopSignals by reference, so both have to exist
        // until it has ended.
        stopper.join();
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "tocklark-server: " << e.what() << "\n";
        return 1;
    }
}
