// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace tkserver {

// What tocklark-server was asked to do, from its command line, its
// environment and its configuration file (in that order of precedence).
struct ServerSettings {
    std::string command = "serve";  // serve, admin, seed, help, version
    std::vector<std::string> arguments;  // the command's own words
    std::string db = "sqlite:tocklark-ranking.db";
    std::string listenHost = "127.0.0.1";
    int listenPort = 8080;
    int threads = 8;
    int guessesPerMinute = 30;
    std::string appKey;
    std::string clientKey;
    std::string logLevel = "info";
    std::string webRoot;                   // static files served beside the API
    std::vector<std::string> corsOrigins;  // pages of other origins that may call the API
    int ioThreads = 2;
    int maxConnections = 20000;
    int maxConnectionsPerAddress = 512;
    int requestTimeoutSeconds = 10;
    int idleTimeoutSeconds = 60;
    int readCacheMs = 1000;  // first pages and counts answered from memory for this long (0: never)
};

// Reads argv and the environment into settings. Every setting has a key for
// the configuration file (threads), an environment variable (TOCKLARK_THREADS)
// and an option (--threads); the file also takes the environment's form
// (TOCKLARK_THREADS=8), so the service's environment file is a valid
// configuration file. The options override the environment, which overrides
// the file; on a mistake false
// with the reason in error.
bool ParseServerSettings(const std::vector<std::string>& args, const std::vector<std::pair<std::string, std::string>>& env,
                         ServerSettings& settings, std::string& error);

// "HOST:PORT" or "[IPV6]:PORT".
bool ParseListenAddress(const std::string& text, std::string& host, int& port);

std::string ServerHelpText();

}  // namespace tkserver
