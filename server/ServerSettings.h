#pragma once

#include <string>
#include <vector>

namespace tkserver {

// What tocklark-server was asked to do, from its command line, its
// environment and its configuration file (in that order of precedence).
struct ServerSettings {
    std::string command = "serve";  // serve, admin, seed, help
    std::vector<std::string> arguments;  // the command's own words
    std::string db = "sqlite:tocklark-ranking.db";
    std::string listenHost = "127.0.0.1";
    int listenPort = 8080;
    int threads = 8;
    int guessesPerMinute = 30;
    std::string appKey;
    std::string clientKey;
};

// Reads argv and the environment (getenv) into settings; on a mistake false
// with the reason in error.
bool ParseServerSettings(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env,
                         ServerSettings& settings, std::string& error);

// "HOST:PORT" or "[IPV6]:PORT".
bool ParseListenAddress(const std::string& text, std::string& host, int& port);

std::string ServerHelpText();

}  // namespace tkserver
