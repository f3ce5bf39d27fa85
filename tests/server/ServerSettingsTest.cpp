// SPDX-License-Identifier: MIT
// The server's command line, environment and configuration file.
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "ServerProcess.h"
#include "server/ServerLog.h"
#include "server/ServerSettings.h"

namespace {

using tkserver::ParseServerSettings;
using tkserver::ServerSettings;

// Feeds argument lists, environment pairs and configuration files to ParseServerSettings and
// compares the filled settings or the words of the error. Later tests check the log line format
// and run the server binary for its exit status and messages. The parser gets the environment as a
// list of pairs, so a test can pass one by hand without touching that of the process. KEYS holds
// the two keys without which serving is refused; cases about other mistakes pass it so that
// missing keys are not what gets reported.
const std::vector<std::pair<std::string, std::string>> KEYS = {{"TOCKLARK_APP_KEY", "app"},
                                                               {"TOCKLARK_CLIENT_KEY", "client"}};

// Only substrings are looked for, so the layout of the help text may change as long as these words
// stay in it.
TEST(ServerSettings, HelpNamesEveryOptionSettingAndCommand) {
    std::string help = tkserver::ServerHelpText();
    for (const char* word : {"--db", "sqlite:FILE", "postgresql://", "--listen", "--threads", "--guess-limit",
                             "--config", "--help", "TOCKLARK_APP_KEY", "TOCKLARK_CLIENT_KEY", "app_key", "client_key",
                             "guess_limit", "admin hide", "admin unhide", "admin penalty", "admin delete", "admin list",
                             "seed COUNT", "X-Tocklark-Signature", "X-Tocklark-Installation"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    ServerSettings s;
    std::string error;
    // No keys are passed: asking for help must succeed without them.
    ASSERT_TRUE(ParseServerSettings({"--help"}, {}, s, error));
    EXPECT_EQ(s.command, "help");
}

// The file sets five values, the environment replaces one of them and the command line another. So
// threads 3 shows the file being read, env-app the environment beating it, and port 8443 the
// option beating it. The file text also mixes in a comment line and spaces around names and equals
// signs, which must not end up in the values.
TEST(ServerSettings, OptionsOverrideTheEnvironmentWhichOverridesTheFile) {
    std::string path = ::testing::TempDir() + "tk_server_settings.conf";
    {
        // The inner scope closes the stream, so the text is written out before the parser opens
        // the path.
        std::ofstream out(path);
        out << "# ranking\n db = sqlite:from-file.db\nlisten=0.0.0.0:9000\napp_key = file-app\nclient_key=file-client\n"
               "threads = 3\n";
    }
    ServerSettings s;
    std::string error;
    ASSERT_TRUE(ParseServerSettings({"--config", path, "--listen", "[::1]:8443"}, {{"TOCKLARK_APP_KEY", "env-app"}}, s,
                                    error))
        << error;
    EXPECT_EQ(s.db, "sqlite:from-file.db");
    // The brackets only keep the colons of an IPv6 address apart from the port and are not part of
    // the host.
    EXPECT_EQ(s.listenHost, "::1");
    EXPECT_EQ(s.listenPort, 8443);
    EXPECT_EQ(s.appKey, "env-app");
    EXPECT_EQ(s.clientKey, "file-client");
    EXPECT_EQ(s.threads, 3);
    std::remove(path.c_str());
}

TEST(ServerSettings, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> env;
        const char* mentions;
    };
    // Each case pairs a mistake with text the error must contain. A bad option value is reported
    // under the setting's name, so --log-level gives log_level, while a bad environment value is
    // reported under its variable, such as TOCKLARK_THREADS.
    const Case cases[] = {
        {{}, {}, "TOCKLARK_APP_KEY"},                                  // no keys to serve with
        {{}, {{"TOCKLARK_APP_KEY", "a"}}, "TOCKLARK_CLIENT_KEY"},
        {{"--port", "1"}, KEYS, "--port"},
        {{"--listen", "localhost"}, KEYS, "HOST:PORT"},
        {{"--listen", "127.0.0.1:70000"}, KEYS, "HOST:PORT"},
        {{"--threads", "0"}, KEYS, "threads"},
        {{"--db"}, KEYS, "--db"},
        {{"launch"}, KEYS, "launch"},
        {{"--config", "/nonexistent/tk.conf"}, KEYS, "/nonexistent/tk.conf"},
        {{"--log-level", "loud"}, KEYS, "log_level"},
        {{"--request-timeout", "0"}, KEYS, "request_timeout"},
        {{"--cors-origins", "https://a.test/path"}, KEYS, "https://a.test/path"},
        {{"--app-key", "k"}, KEYS, "--app-key"},  // keys never on the command line
        {{}, {{"TOCKLARK_APP_KEY", "a"}, {"TOCKLARK_CLIENT_KEY", "c"}, {"TOCKLARK_THREADS", "many"}}, "TOCKLARK_THREADS"},
        {{}, {{"TOCKLARK_APP_KEY", "a"}, {"TOCKLARK_CLIENT_KEY", "c"}, {"TOCKLARK_LISTEN", "nowhere"}}, "TOCKLARK_LISTEN"},
    };
    for (const Case& c : cases) {
        ServerSettings s;
        std::string error;
        EXPECT_FALSE(ParseServerSettings(c.args, c.env, s, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // The operators' commands need no keys.
    ServerSettings s;
    std::string error;
    ASSERT_TRUE(ParseServerSettings({"admin", "hide", "abc", "--db", "sqlite:x.db"}, {}, s, error)) << error;
    EXPECT_EQ(s.command, "admin");
    // The words after the command are kept in order, with the --db pair taken out of them.
    EXPECT_EQ(s.arguments, (std::vector<std::string>{"hide", "abc"}));
    EXPECT_EQ(s.db, "sqlite:x.db");
}

TEST(ServerSettings, EverySettingComesFromTheEnvironmentToo) {
    // TOCKLARK_UNRELATED belongs to no setting and must be passed over, unlike an unknown option,
    // which is an error.
    std::vector<std::pair<std::string, std::string>> env = {
        {"TOCKLARK_APP_KEY", "app"},
        {"TOCKLARK_CLIENT_KEY", "client"},
        {"TOCKLARK_DB", "postgresql://tocklark@localhost/tocklark"},
        {"TOCKLARK_LISTEN", "0.0.0.0:9090"},
        {"TOCKLARK_THREADS", "12"},
        {"TOCKLARK_IO_THREADS", "3"},
        {"TOCKLARK_GUESS_LIMIT", "7"},
        {"TOCKLARK_LOG_LEVEL", "warn"},
        {"TOCKLARK_WEB", "/srv/tocklark-web"},
        {"TOCKLARK_CORS_ORIGINS", "https://play.tocklark.test, http://localhost:8000"},
        {"TOCKLARK_MAX_CONNECTIONS", "5000"},
        {"TOCKLARK_MAX_CONNECTIONS_PER_ADDRESS", "40"},
        {"TOCKLARK_REQUEST_TIMEOUT", "7"},
        {"TOCKLARK_IDLE_TIMEOUT", "90"},
        {"TOCKLARK_UNRELATED", "ignored"},
    };
    ServerSettings s;
    std::string error;
    ASSERT_TRUE(ParseServerSettings({}, env, s, error)) << error;
    EXPECT_EQ(s.db, "postgresql://tocklark@localhost/tocklark");
    EXPECT_EQ(s.listenHost, "0.0.0.0");
    EXPECT_EQ(s.listenPort, 9090);
    EXPECT_EQ(s.threads, 12);
    EXPECT_EQ(s.ioThreads, 3);
    EXPECT_EQ(s.guessesPerMinute, 7);
    EXPECT_EQ(s.logLevel, "warn");
    EXPECT_EQ(s.webRoot, "/srv/tocklark-web");
    // The list is split at the comma and the space after it is dropped.
    EXPECT_EQ(s.corsOrigins, (std::vector<std::string>{"https://play.tocklark.test", "http://localhost:8000"}));
    EXPECT_EQ(s.maxConnections, 5000);
    EXPECT_EQ(s.maxConnectionsPerAddress, 40);
    EXPECT_EQ(s.requestTimeoutSeconds, 7);
    EXPECT_EQ(s.idleTimeoutSeconds, 90);
    // The option beats the variable.
    ServerSettings o;
    // Both spellings of an option are used: the value as the next argument, and joined to the name
    // by an equals sign.
    ASSERT_TRUE(ParseServerSettings({"--threads", "2", "--log-level=debug"}, env, o, error)) << error;
    EXPECT_EQ(o.threads, 2);
    EXPECT_EQ(o.logLevel, "debug");
}

TEST(ServerSettings, ThePackagedEnvironmentFileIsAConfigurationFile) {
    // The file as shipped: keys still empty, so they must come from elsewhere.
    std::string shipped = std::string(TOCKLARK_SOURCE_DIR) + "/packaging/tocklark-server.env";
    ServerSettings s;
    std::string error;
    ASSERT_TRUE(ParseServerSettings({"--config", shipped}, KEYS, s, error)) << error;
    EXPECT_EQ(s.listenHost, "127.0.0.1");
    EXPECT_EQ(s.listenPort, 8080);
    // Filled in the way an operator fills it, quotes and all.
    std::string path = ::testing::TempDir() + "tk_server_env_" + std::to_string(getpid());
    {
        // The filled-in lines follow the shipped text, so for a setting that occurs in both the
        // last line must win. The names here are those of the environment variables, which a file
        // may use as well as the short ones like app_key. The quotes around "file app" keep its
        // space and are not part of the key.
        std::ofstream out(path);
        out << std::ifstream(shipped).rdbuf();
        out << "\nTOCKLARK_APP_KEY=\"file app\"\nTOCKLARK_CLIENT_KEY=file-client\nTOCKLARK_THREADS=4\n"
               "TOCKLARK_DB=sqlite:/var/lib/tocklark-server/ranking.db\n";
    }
    ServerSettings f;
    ASSERT_TRUE(ParseServerSettings({"--config", path}, {}, f, error)) << error;
    EXPECT_EQ(f.appKey, "file app");
    EXPECT_EQ(f.clientKey, "file-client");
    EXPECT_EQ(f.threads, 4);
    EXPECT_EQ(f.db, "sqlite:/var/lib/tocklark-server/ranking.db");
    std::remove(path.c_str());
}

TEST(ServerSettings, LogLinesAreOneLineOfKeysAndValues) {
    using tkserver::ServerLog;
    // A plain value stays bare, while one with a space, a quote or a line break, or an empty one,
    // is quoted. The line break becomes \x0a, so one event cannot spread over two lines of the
    // log.
    EXPECT_EQ(ServerLog::Format(ServerLog::Level::Info, "request",
                                {{"addr", "127.0.0.1"}, {"path", "/a b"}, {"cause", "line\nbreak \"q\""}, {"empty", ""}}),
              "level=info event=request addr=127.0.0.1 path=\"/a b\" cause=\"line\\x0abreak \\\"q\\\"\" empty=\"\"");
    ServerLog::Level level;
    EXPECT_TRUE(ServerLog::ParseLevel("warn", level));
    EXPECT_EQ(level, ServerLog::Level::Warn);
    // Level names are matched by case, so only the lower-case form is taken.
    EXPECT_FALSE(ServerLog::ParseLevel("WARN", level));
}

// The binary's own commands: a run and its output.
struct CommandRun {
    // Stays -1 when the command could not be started, and is also -1 when it was ended by a
    // signal.
    int status = -1;
    std::string output;
};

// The shell splits args at spaces, so one string can carry several arguments. Error output is sent
// into the same pipe, which lets a test search a single string for either kind of message.
CommandRun RunServer(const std::string& args) {
    CommandRun r;
    std::string command = std::string(TOCKLARK_SERVER_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) r.output += buf;
    // Closing comes after reading to the end, since a child still writing to a closed pipe would
    // be stopped by SIGPIPE. pclose also waits for the child and hands back its status.
    int status = pclose(p);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(ServerCommands, VersionAndAdminArgumentsAreChecked) {
    CommandRun version = RunServer("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("tocklark-server ") + TOCKLARK_VERSION + "\n");

    // The path is cleared first, so a file found there later can only have been made by one of the
    // commands.
    std::string missing = ::testing::TempDir() + "tk_no_such_db_" + std::to_string(getpid()) + ".db";
    std::remove(missing.c_str());
    struct Case {
        std::string args;
        int status;
        const char* mentions;
    };
    // Status 2 stands for arguments refused for their form, status 1 for a well-formed command
    // that found no database. The database is missing in all these cases, so a 2 also shows that
    // the arguments are checked before the database is looked for.
    for (const Case& c : std::vector<Case>{
             {"admin penalty abc xyz", 2, "level"},
             {"admin penalty abc 1.5", 2, "level"},
             {"admin penalty abc", 2, "level"},
             {"admin hide", 2, "object id"},
             {"admin hide a b", 2, "object id"},
             {"admin list many", 2, "count"},
             {"admin list 0", 2, "count"},
             {"admin frobnicate x", 2, "frobnicate"},
             {"seed lots", 2, "count"},
             {"admin list", 1, "no database"},
             {"admin hide abc", 1, "no database"},
         }) {
        // The option stands before the command here and after it in MistakesAreNamed; the parser
        // must take both.
        CommandRun r = RunServer("--db sqlite:" + missing + " " + c.args);
        EXPECT_EQ(r.status, c.status) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << ": " << r.output;
        // A mistyped database is never made.
        EXPECT_NE(access(missing.c_str(), F_OK), 0) << c.args;
    }
}

}  // namespace

// With no setting the age is 1000 ms. Zero is a valid value of its own and must not be replaced by
// that default.
TEST(ServerSettings, ReadCacheAgeTakesZeroToSixtySeconds) {
    const std::vector<std::pair<std::string, std::string>> keys = {{"TOCKLARK_APP_KEY", "a"}, {"TOCKLARK_CLIENT_KEY", "c"}};
    ServerSettings d;
    std::string error;
    ASSERT_TRUE(ParseServerSettings({}, keys, d, error)) << error;
    EXPECT_EQ(d.readCacheMs, 1000);
    ServerSettings off;
    ASSERT_TRUE(ParseServerSettings({"--read-cache-ms", "0"}, keys, off, error)) << error;
    EXPECT_EQ(off.readCacheMs, 0);
    ServerSettings env;
    ASSERT_TRUE(ParseServerSettings({}, {keys[0], keys[1], {"TOCKLARK_READ_CACHE_MS", "250"}}, env, error)) << error;
    EXPECT_EQ(env.readCacheMs, 250);
    // The values just outside 0 to 60000, a word, and an empty value, which is refused and not
    // read as 0.
    for (const char* bad : {"-1", "60001", "soon", ""}) {
        ServerSettings s;
        EXPECT_FALSE(ParseServerSettings({"--read-cache-ms", bad}, keys, s, error)) << bad;
    }
    EXPECT_NE(tkserver::ServerHelpText().find("--read-cache-ms"), std::string::npos);
}
