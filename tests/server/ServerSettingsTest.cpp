// The server's command line, environment and configuration file.
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "server/ServerSettings.h"

namespace {

using tkserver::ParseServerSettings;
using tkserver::ServerSettings;

// Both keys, for the cases below whose mistake lies in the arguments, so that a missing key can't
// be what gets them refused.
const std::vector<std::pair<std::string, std::string>> KEYS = {{"TOCKLARK_APP_KEY", "app"},
                                                               {"TOCKLARK_CLIENT_KEY", "client"}};

TEST(ServerSettings, HelpNamesEveryOptionSettingAndCommand) {
    std::string help = tkserver::ServerHelpText();
    // Each word is looked up as a plain substring, so renaming an option, a setting or a header in
    // the help text means changing this list too.
    for (const char* word : {"--db", "sqlite:FILE", "postgresql://", "--listen", "--threads", "--guess-limit",
                             "--config", "--help", "TOCKLARK_APP_KEY", "TOCKLARK_CLIENT_KEY", "app_key", "client_key",
                             "guess_limit", "admin hide", "admin unhide", "admin penalty", "admin delete", "admin list",
                             "seed COUNT", "X-Tocklark-Signature", "X-Tocklark-Installation"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    ServerSettings s;
    std::string error;
    // Help has to parse with an empty environment, although serving without keys is refused.
    ASSERT_TRUE(ParseServerSettings({"--help"}, {}, s, error));
    EXPECT_EQ(s.command, "help");
}

TEST(ServerSettings, OptionsOverrideTheEnvironmentWhichOverridesTheFile) {
    std::string path = ::testing::TempDir() + "tk_server_settings.conf";
    {
        // The inner block closes the stream, which flushes the file before the parser opens it.
        // The uneven spaces around keys and equals signs are part of the test.
        std::ofstream out(path);
        out << "# ranking\n db = sqlite:from-file.db\nlisten=0.0.0.0:9000\napp_key = file-app\nclient_key=file-client\n"
               "threads = 3\n";
    }
    ServerSettings s;
    std::string error;
    // The listen address is in the file and on the command line, the app key in the file and in
    // the environment; the other values come from the file alone. The IPv6 host loses its
    // brackets, so [::1]:8443 gives ::1 and 8443.
    ASSERT_TRUE(ParseServerSettings({"--config", path, "--listen", "[::1]:8443"}, {{"TOCKLARK_APP_KEY", "env-app"}}, s,
                                    error))
        << error;
    EXPECT_EQ(s.db, "sqlite:from-file.db");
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
    // Port 70000 is over the TCP limit of 65535, and --db stands last with no value after it.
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
    };
    for (const Case& c : cases) {
        // Fresh objects for each case keep an earlier message from satisfying a later search.
        ServerSettings s;
        std::string error;
        EXPECT_FALSE(ParseServerSettings(c.args, c.env, s, error)) << c.mentions;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // The operators' commands need no keys.
    ServerSettings s;
    std::string error;
    // Words after the command are collected in order as its arguments, while --db is still read as
    // an option behind them.
    ASSERT_TRUE(ParseServerSettings({"admin", "hide", "abc", "--db", "sqlite:x.db"}, {}, s, error)) << error;
    EXPECT_EQ(s.command, "admin");
    EXPECT_EQ(s.arguments, (std::vector<std::string>{"hide", "abc"}));
    EXPECT_EQ(s.db, "sqlite:x.db");
}

}  // namespace
