// SPDX-License-Identifier: MIT
#include "server/ServerSettings.h"

#include <fstream>
#include <map>

#include "server/CorsPolicy.h"
#include "server/ServerLog.h"

namespace tkserver {

namespace {

// Gathers the server's settings from three sources and checks them before anything starts.
// ParseServerSettings first sorts the arguments into options and words, then applies the
// configuration file, the environment and the options in that order, so a later source overwrites
// an earlier one. All three end in ApplySetting, which holds the range of each value, while the
// SETTINGS table translates between the names a setting has in each source. Nothing is thrown for
// a bad value: a function returns false, and each caller puts the place of the mistake in front of
// the error text. The settings may be half filled after a failure, so they must not be used then.
bool ParsePositive(const std::string& text, int max, int& out) {
    // Nine digits at most keep v at or below 999999999, which fits an int, so the multiplication
    // below cannot overflow. Leading zeros count as digits: "007" gives 7.
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    // Zero is refused here, so settings that allow it, such as the port and the read cache, test
    // for "0" themselves. out is written only on success, so a bad value leaves the earlier one
    // standing.
    if (v < 1 || v > max) return false;
    out = v;
    return true;
}

// The carriage return is in the set because std::getline leaves it at the end of each line of a
// file with CRLF line ends. Text of nothing but blanks gives an empty string, since a is then
// npos.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Ties the two spellings of one setting together. The option has no field because it is derived
// from key: io_threads becomes --io-threads.
struct SettingInfo {
    const char* key;     // in the configuration file; the option is --key with '-' for '_'
    const char* env;     // the environment variable
};

// A new setting needs a row here and a branch in ApplySetting. With the row alone the name is
// recognised, but ApplySetting still answers "unknown setting"; with the branch alone the option
// is refused and the variable ignored.
const SettingInfo SETTINGS[] = {
    {"db", "TOCKLARK_DB"},
    {"listen", "TOCKLARK_LISTEN"},
    {"threads", "TOCKLARK_THREADS"},
    {"io_threads", "TOCKLARK_IO_THREADS"},
    {"guess_limit", "TOCKLARK_GUESS_LIMIT"},
    {"app_key", "TOCKLARK_APP_KEY"},
    {"client_key", "TOCKLARK_CLIENT_KEY"},
    {"log_level", "TOCKLARK_LOG_LEVEL"},
    {"web", "TOCKLARK_WEB"},
    {"cors_origins", "TOCKLARK_CORS_ORIGINS"},
    {"max_connections", "TOCKLARK_MAX_CONNECTIONS"},
    {"max_connections_per_address", "TOCKLARK_MAX_CONNECTIONS_PER_ADDRESS"},
    {"request_timeout", "TOCKLARK_REQUEST_TIMEOUT"},
    {"idle_timeout", "TOCKLARK_IDLE_TIMEOUT"},
    {"read_cache_ms", "TOCKLARK_READ_CACHE_MS"},
};

// The pointer leads into the static table, so it stays valid for the whole run and nobody frees
// it. Null means the key is not a setting.
const SettingInfo* FindByKey(const std::string& key) {
    for (const SettingInfo& i : SETTINGS)
        if (key == i.key) return &i;
    return nullptr;
}

// The comparison is exact and case-sensitive. Null is the usual answer for the environment, where
// most variables belong to other programs.
const SettingInfo* FindByEnv(const std::string& env) {
    for (const SettingInfo& i : SETTINGS)
        if (env == i.env) return &i;
    return nullptr;
}

// Stores one value under its file key, whichever source it came from, so the ranges are the same
// for the file, the environment and the options. The error names the key only; the caller adds the
// file and line, the variable or the option.
bool ApplySetting(const std::string& key, const std::string& value, ServerSettings& s, std::string& error) {
    // Captures by reference, so it reads value and fills error of this call. For threads with
    // "300" the limit of 256 gives "threads must be 1 to 256, not 300".
    auto number = [&](int max, int& out) {
        if (ParsePositive(value, max, out)) return true;
        error = key + " must be 1 to " + std::to_string(max) + ", not " + value;
        return false;
    };
    if (key == "db") {
        if (value.empty()) {
            error = "db must be sqlite:FILE or postgresql://...";
            return false;
        }
        s.db = value;
    } else if (key == "listen") {
        // Host and port change together or not at all, because ParseListenAddress writes both only
        // after the whole text has passed.
        if (!ParseListenAddress(value, s.listenHost, s.listenPort)) {
            error = "listen must be HOST:PORT, not " + value;
            return false;
        }
    } else if (key == "threads") {
        return number(256, s.threads);
    } else if (key == "io_threads") {
        return number(64, s.ioThreads);
    } else if (key == "guess_limit") {
        return number(100000, s.guessesPerMinute);
    } else if (key == "app_key") {
        s.appKey = value;
    } else if (key == "client_key") {
        s.clientKey = value;
    } else if (key == "log_level") {
        // The parsed level is thrown away: the call only proves that the word is valid, and the
        // settings keep the text itself.
        ServerLog::Level level;
        if (!ServerLog::ParseLevel(value, level)) {
            error = "log_level must be debug, info, warn or error, not " + value;
            return false;
        }
        s.logLevel = value;
    } else if (key == "web") {
        s.webRoot = value;
    } else if (key == "cors_origins") {
        return CorsPolicy::ParseList(value, s.corsOrigins, error);
    } else if (key == "max_connections") {
        return number(1000000, s.maxConnections);
    } else if (key == "max_connections_per_address") {
        return number(1000000, s.maxConnectionsPerAddress);
    } else if (key == "request_timeout") {
        return number(3600, s.requestTimeoutSeconds);
    } else if (key == "idle_timeout") {
        return number(3600, s.idleTimeoutSeconds);
    } else if (key == "read_cache_ms") {
        // 0 turns the cache off.
        if (value == "0") {
            s.readCacheMs = 0;
            return true;
        }
        return number(60000, s.readCacheMs);
    } else {
        error = "unknown setting: " + key;
        return false;
    }
    return true;
}

// A value as the file holds it: "quoted" or 'quoted' as systemd reads it.
std::string Unquote(const std::string& v) {
    // Takes off one matching pair and nothing else: no escapes are read, and "a' stays as it is.
    // The size test keeps a lone quote character from being taken for both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// Applies the lines as it reads them, so a later line for the same setting wins, and the lines
// before a mistake have already taken effect when it returns false.
bool ReadConfigFile(const std::string& path, ServerSettings& s, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the configuration file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counts blank lines and comments too, so the number in an error message is the one an
        // editor shows.
        ++number;
        line = Trim(line);
        // A '#' starts a comment only at the beginning of a line. Behind a value it belongs to the
        // value: "threads = 8 # few" fails the number check.
        if (line.empty() || line[0] == '#') continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            error = path + ":" + std::to_string(number) + ": expected key = value";
            return false;
        }
        std::string key = Trim(line.substr(0, eq));
        // Turns TOCKLARK_THREADS into threads, so both forms of a line share the code below. A key
        // that is no variable name stays as written and is judged by ApplySetting.
        if (const SettingInfo* info = FindByEnv(key)) key = info->key;
        std::string value = Unquote(Trim(line.substr(eq + 1)));
        // An empty TOCKLARK_... line of the environment file leaves the default.
        if (value.empty() && key != "db" && key != "listen") continue;
        if (!ApplySetting(key, value, s, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

bool ParseListenAddress(const std::string& text, std::string& host, int& port) {
    // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8080"
    // gives the host "::1" and the port 8080. Text that starts with its only colon, such as
    // ":8080", has no host and is refused.
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string h = text.substr(0, colon);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    std::string p = text.substr(colon + 1);
    int value = 0;
    // Port 0 asks the system for a free port. It needs its own case because ParsePositive refuses
    // zero.
    if (p == "0") {
        value = 0;
    } else if (!ParsePositive(p, 65535, value)) {
        return false;
    }
    // Brackets with nothing between them, as in "[]:80", pass the colon test above and leave an
    // empty host, which is caught here.
    if (h.empty()) return false;
    host = h;
    port = value;
    return true;
}

// args must come without the program's name, since the first word that is not an option is taken
// as the command.
bool ParseServerSettings(const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env, ServerSettings& s,
                         std::string& error) {
    // The configuration file first, then the environment, then the options.
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns at once, before a configuration file is read or the keys are asked for, so help
        // and version work on a machine where nothing is set up. Mistakes in earlier arguments are
        // still reported first.
        if (a == "--help" || a == "-h") {
            s.command = "help";
            return true;
        }
        if (a == "--version") {
            s.command = "version";
            return true;
        }
        // Only two dashes make an option. A single dash is a word, so a negative number can be
        // passed to a command.
        if (a.rfind("--", 0) == 0) {
            std::string name = a.substr(2);
            std::string value;
            // Both "--threads=8" and "--threads 8" are accepted. The first '=' ends the name, so
            // the value may contain further ones.
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
            }
            std::string key = name;
            // The table's keys have underscores where options have dashes. name keeps the user's
            // spelling for the messages.
            for (char& c : key) c = c == '-' ? '_' : c;
            // The keys stay out of the command line, where every user sees them.
            if (name != "config" && (!FindByKey(key) || key == "app_key" || key == "client_key")) {
                error = "unknown option '--" + name + "'; try 'tocklark-server --help'";
                return false;
            }
            if (eq == std::string::npos) {
                if (i + 1 >= args.size()) {
                    error = "option '--" + name + "' needs a value; try 'tocklark-server --help'";
                    return false;
                }
                // Advances i past the value, so the loop does not read it again as an option or a
                // word. The next argument is taken whatever it looks like, even when it starts
                // with dashes.
                value = args[++i];
            }
            // Only collected here: the options must be applied last, yet the path of the file that
            // has to come first is among them. A repeated option keeps its last value.
            options[name] = value;
        } else {
            words.push_back(a);
        }
    }
    if (options.count("config") && !ReadConfigFile(options["config"], s, error)) return false;
    for (const auto& [name, value] : env) {
        const SettingInfo* info = FindByEnv(name);
        // Variables of other programs are passed over without an error. An empty one counts as
        // unset, also for db and listen, where an empty line in the file is an error.
        if (!info || value.empty()) continue;
        if (!ApplySetting(info->key, value, s, error)) {
            error = name + ": " + error;
            return false;
        }
    }
    for (const auto& [name, value] : options) {
        // Already used above to find the file; ApplySetting does not know this name.
        if (name == "config") continue;
        std::string key = name;
        for (char& c : key) c = c == '-' ? '_' : c;
        if (!ApplySetting(key, value, s, error)) {
            error = "--" + name + ": " + error;
            return false;
        }
    }
    // Without words the command stays at its default, so the bare program name serves. The words
    // of admin and seed are handed on without a check here.
    if (!words.empty()) {
        s.command = words[0];
        s.arguments.assign(words.begin() + 1, words.end());
        if (s.command != "serve" && s.command != "admin" && s.command != "seed") {
            error = "unknown command '" + s.command + "'; try 'tocklark-server --help'";
            return false;
        }
    }
    // Tested last, when every source has had its turn. The admin and seed commands run without the
    // keys.
    if (s.command == "serve" && (s.appKey.empty() || s.clientKey.empty())) {
        error = "the application and client keys are not set: set TOCKLARK_APP_KEY and TOCKLARK_CLIENT_KEY, "
                "or app_key and client_key in the file of --config";
        return false;
    }
    return true;
}

// The defaults and names in this text are written by hand. Nothing links them to the initial
// values in ServerSettings or to the SETTINGS table, so a change there needs one here.
std::string ServerHelpText() {
    return R"(tocklark-server: the online ranking's object store, over HTTP and JSON.

Usage:
  tocklark-server [serve] [options]           serve the ranking
  tocklark-server admin hide OBJECT_ID        hide a record (it leaves every list and takes no more updates)
  tocklark-server admin unhide OBJECT_ID      show a hidden record again
  tocklark-server admin penalty OBJECT_ID N   set a record's penalty level to N
  tocklark-server admin delete OBJECT_ID      delete a record (its installation makes a new one next time)
  tocklark-server admin list [N]              print the first N records in ranking order (default 20)
  tocklark-server seed COUNT                  add COUNT made-up records (load tests only)

Options (each also a setting of the configuration file and a variable of the environment):
  --db sqlite:FILE | postgresql://...   the database (default sqlite:tocklark-ranking.db); SQLite runs in WAL mode
                                        in one file, PostgreSQL may be shared by several server processes
                                        [db, TOCKLARK_DB]
  --listen HOST:PORT                    address to serve on (default 127.0.0.1:8080; [::1]:PORT for IPv6;
                                        port 0 takes a free port and prints it) [listen, TOCKLARK_LISTEN]
  --threads N                           threads answering requests, and database connections (default 8)
                                        [threads, TOCKLARK_THREADS]
  --io-threads N                        threads moving bytes to and from the clients (default 2)
                                        [io_threads, TOCKLARK_IO_THREADS]
  --guess-limit N                       tries per address and minute at pairs and objects not its own (default 30)
                                        [guess_limit, TOCKLARK_GUESS_LIMIT]
  --max-connections N                   open connections in all (default 20000; more wait in the listen queue
                                        or are hung up) [max_connections, TOCKLARK_MAX_CONNECTIONS]
  --max-connections-per-address N       open connections from one address (default 512; raise it behind a
                                        proxy) [max_connections_per_address, TOCKLARK_MAX_CONNECTIONS_PER_ADDRESS]
  --request-timeout SECONDS             the whole request head and body must arrive within this (default 10)
                                        [request_timeout, TOCKLARK_REQUEST_TIMEOUT]
  --idle-timeout SECONDS                a kept-alive connection waits this long for its next request
                                        (default 60) [idle_timeout, TOCKLARK_IDLE_TIMEOUT]
  --read-cache-ms MS                    how long the first page of a list (the top 10) and a count may be answered
                                        from memory (default 1000; 0: never). A write through this server drops
                                        them at once; one made by another server on the same database, or by
                                        "admin hide", shows within MS [read_cache_ms, TOCKLARK_READ_CACHE_MS]
  --log-level debug|info|warn|error     what goes to stderr (default info: one line per request)
                                        [log_level, TOCKLARK_LOG_LEVEL]
  --web DIR                             serve the files of DIR (a web build) beside the API [web, TOCKLARK_WEB]
  --cors-origins "ORIGIN ..."           web pages of other origins (https://host[:port], or *) that may call the
                                        API [cors_origins, TOCKLARK_CORS_ORIGINS]
  --config FILE                         read settings from FILE, lines "key = value" (or the environment's
                                        TOCKLARK_KEY=value, so the service's environment file is one); the keys
                                        app_key and client_key are read from there or from the environment only
  --version                             the server's version
  --help                                this text

Environment (overrides the configuration file; the options override both):
  TOCKLARK_APP_KEY      the application key every request must carry in X-Tocklark-Application-Key [app_key]
  TOCKLARK_CLIENT_KEY   the key of the requests' HMAC-SHA256 signature (X-Tocklark-Signature) [client_key]
  and every TOCKLARK_... variable named above.

Operators: GET /healthz answers 200 while the process runs, GET /readyz 200 while the database answers (503
otherwise); neither needs a key.

Protocol:
  POST /1/classes/RankingDataClassVer1              create (201 {"objectId","createDate"})
  PUT  /1/classes/RankingDataClassVer1/OBJECT_ID    update (200 {"updateDate"})
  GET  /1/classes/RankingDataClassVer1?where=JSON&order=-score,-updateDate&limit=N&skip=M&count=1
                                                    find (200 {"results":[...],"count":N})
  Every request carries X-Tocklark-Application-Key, X-Tocklark-Timestamp (UTC, 2026-12-26T03:04:05Z, at most
  15 minutes off), X-Tocklark-Signature and X-Tocklark-Installation (UUID1:UUID2). Errors: {"code","error"}.
)";
}

}  // namespace tkserver
