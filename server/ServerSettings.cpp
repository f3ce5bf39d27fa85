/*
 * Turns the command line, environment pairs and an optional key = value file into one
 * ServerSettings, and parses the HOST:PORT form. ParseServerSettings first only collects the
 * command line, then reads the file, then applies the two environment keys, then the collected
 * options, so a later source overwrites an earlier one. File lines and options both end in
 * ApplySetting, which holds the range checks. When the settings parse fails it returns false with
 * a message in error, and whatever was applied before that stays in the struct.
 */
#include "server/ServerSettings.h"

#include <fstream>
#include <map>

namespace tkserver {

namespace {

// Takes plain digits only, so a sign, a space or an empty text fails, while leading zeros pass
// (007 gives 7). The cap of nine digits keeps v at 999999999 or less, which a 32-bit int holds, so
// the loop cannot overflow. out is written on success only, which leaves the caller's default in
// place after a bad value.
bool ParsePositive(const std::string& text, int max, int& out) {
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < 1 || v > max) return false;
    out = v;
    return true;
}

// The carriage return is in the set because getline leaves it on lines that end in CR LF. A text
// of blanks alone finds no first character and comes back empty.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// Keys are spelled as in the file, with underscores; option names are converted before they get
// here. db and the two keys are stored as they come, even when empty.
bool ApplySetting(const std::string& key, const std::string& value, ServerSettings& s, std::string& error) {
    if (key == "db") {
        s.db = value;
    } else if (key == "listen") {
        if (!ParseListenAddress(value, s.listenHost, s.listenPort)) {
            error = "listen must be HOST:PORT, not " + value;
            return false;
        }
    } else if (key == "threads") {
        if (!ParsePositive(value, 256, s.threads)) {
            error = "threads must be 1 to 256";
            return false;
        }
    } else if (key == "guess_limit") {
        if (!ParsePositive(value, 100000, s.guessesPerMinute)) {
            error = "guess_limit must be 1 to 100000";
            return false;
        }
    } else if (key == "app_key") {
        s.appKey = value;
    } else if (key == "client_key") {
        s.clientKey = value;
    } else {
        error = "unknown setting: " + key;
        return false;
    }
    return true;
}

// A repeated key overwrites the earlier value. The first bad line ends the reading, and the lines
// before it have already changed s.
bool ReadConfigFile(const std::string& path, ServerSettings& s, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the configuration file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's real place in the file.
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        // Splitting at the first equals sign lets a value contain more of them: app_key = ab=cd
        // gives ab=cd.
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            error = path + ":" + std::to_string(number) + ": expected key = value";
            return false;
        }
        if (!ApplySetting(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), s, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
    }
    return true;
}

}  // namespace

// The last colon splits host from port, so an IPv6 host keeps its own colons: [::1]:8080 gives ::1
// and 8080. host and port are written together at the end, so a failure changes neither.
bool ParseListenAddress(const std::string& text, std::string& host, int& port) {
    size_t colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string h = text.substr(0, colon);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') h = h.substr(1, h.size() - 2);
    std::string p = text.substr(colon + 1);
    int value = 0;
    // ParsePositive refuses 0, but port 0 is a valid request for a free port.
    if (p == "0") {
        value = 0;
    } else if (!ParsePositive(p, 65535, value)) {
        return false;
    }
    // Empty brackets, as in []:80, end up here.
    if (h.empty()) return false;
    host = h;
    port = value;
    return true;
}

bool ParseServerSettings(const std::vector<std::string>& args,
                         const std::vector<std::pair<std::string, std::string>>& env, ServerSettings& s,
                         std::string& error) {
    // The configuration file first, then the environment, then the options.
    std::map<std::string, std::string> options;
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Returns before the file is read or the keys are checked, so help needs no working
        // configuration.
        if (a == "--help" || a == "-h") {
            s.command = "help";
            return true;
        }
        // A prefix test. A word with a single dash falls through to the plain words, so a negative
        // number can be an argument of a command.
        if (a.rfind("--", 0) == 0) {
            std::string name = a.substr(2);
            std::string value;
            size_t eq = name.find('=');
            if (eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
            } else if (i + 1 < args.size()) {
                // Taken as it is, even when it starts with dashes; stepping i keeps it from being
                // read again as an option or a command.
                value = args[++i];
            } else {
                error = "--" + name + " needs a value";
                return false;
            }
            if (name != "db" && name != "listen" && name != "config" && name != "threads" && name != "guess-limit") {
                error = "unknown option --" + name + " (see --help)";
                return false;
            }
            // A repeated option keeps its last value.
            options[name] = value;
        } else {
            words.push_back(a);
        }
    }
    if (options.count("config") && !ReadConfigFile(options["config"], s, error)) return false;
    for (const auto& [key, value] : env) {
        // An empty variable counts as unset and leaves the file's key standing.
        if (key == "TOCKLARK_APP_KEY" && !value.empty()) s.appKey = value;
        if (key == "TOCKLARK_CLIENT_KEY" && !value.empty()) s.clientKey = value;
    }
    for (const auto& [name, value] : options) {
        // Already used above, and ApplySetting would refuse it as an unknown setting.
        if (name == "config") continue;
        std::string key = name == "guess-limit" ? "guess_limit" : name;
        if (!ApplySetting(key, value, s, error)) return false;
    }
    // Without a plain word the command keeps its default, serve.
    if (!words.empty()) {
        s.command = words[0];
        s.arguments.assign(words.begin() + 1, words.end());
        if (s.command != "serve" && s.command != "admin" && s.command != "seed") {
            error = "unknown command " + s.command + " (see --help)";
            return false;
        }
    }
    // Checked last, because the file or the environment may have supplied the keys. The admin and
    // seed commands run without them.
    if (s.command == "serve" && (s.appKey.empty() || s.clientKey.empty())) {
        error = "the application and client keys are not set: set TOCKLARK_APP_KEY and TOCKLARK_CLIENT_KEY, "
                "or app_key and client_key in the file of --config";
        return false;
    }
    return true;
}

// The defaults and limits quoted here are plain text, not taken from ServerSettings or
// ApplySetting, so a change there has to be repeated here.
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

Options:
  --db sqlite:FILE | postgresql://...   the database (default sqlite:tocklark-ranking.db); SQLite runs in WAL mode
                                        in one file, PostgreSQL may be shared by several server processes
  --listen HOST:PORT                    address to serve on (default 127.0.0.1:8080; [::1]:PORT for IPv6;
                                        port 0 takes a free port and prints it)
  --threads N                           request threads and database connections (default 8)
  --guess-limit N                       tries per address and minute at pairs and objects not its own (default 30)
  --config FILE                         read settings from FILE, lines "key = value": db, listen, threads,
                                        guess_limit, app_key, client_key
  --help                                this text

Environment (overrides the configuration file; the options override both):
  TOCKLARK_APP_KEY      the application key every request must carry in X-Tocklark-Application-Key
  TOCKLARK_CLIENT_KEY   the key of the requests' HMAC-SHA256 signature (X-Tocklark-Signature)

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
