// SPDX-License-Identifier: MIT
#pragma once
// The server binary run as its own process on a free loopback port.
#include "ServerTestSupport.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tktest {

// Runs tocklark-server on a free loopback port (or the given address) and
// reads the port it prints.
class ServerProcess {
public:
    explicit ServerProcess(const std::string& db, const std::string& listen = "127.0.0.1:0") {
        int out[2];
        if (pipe(out) != 0) return;
        mPid = fork();
        if (mPid == 0) {
            dup2(out[1], 1);
            close(out[0]);
            setenv("TOCKLARK_APP_KEY", APP_KEY.c_str(), 1);
            setenv("TOCKLARK_CLIENT_KEY", CLIENT_KEY.c_str(), 1);
            execl(TOCKLARK_SERVER_BINARY, TOCKLARK_SERVER_BINARY, "--db", db.c_str(), "--listen", listen.c_str(),
                  "--threads", "2", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* in = fdopen(out[0], "r");
        char line[256] = {0};
        if (in && std::fgets(line, sizeof line, in)) {
            std::string text = line;
            size_t colon = text.rfind(':');
            if (text.rfind("listening on ", 0) == 0 && colon != std::string::npos) mPort = std::atoi(text.c_str() + colon + 1);
        }
        if (in) std::fclose(in);
    }
    ~ServerProcess() {
        if (mPid > 0 && !mWaited) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }
    int Port() const { return mPort; }
    // Sends SIGTERM and waits up to five seconds; the exit status, or -1.
    int Terminate() {
        kill(mPid, SIGTERM);
        for (int i = 0; i < 50; ++i) {
            int status = 0;
            if (waitpid(mPid, &status, WNOHANG) == mPid) {
                mWaited = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return -1;
    }

private:
    pid_t mPid = -1;
    int mPort = 0;
    bool mWaited = false;
};

} // namespace tktest
