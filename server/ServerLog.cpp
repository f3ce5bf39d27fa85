// SPDX-License-Identifier: MIT
#include "server/ServerLog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace tkserver {

namespace {

// Turns an event and its fields into one line of key=value text on stderr. Write drops events
// below the shared level, has Format build the text, puts the UTC time in front and sends the
// finished line under a mutex. The level is atomic, so threads can read or change it while others
// log.
std::atomic<int> gLevel{static_cast<int>(ServerLog::Level::Info)};
std::mutex gWriteMutex;

const char* LevelName(ServerLog::Level level) {
    switch (level) {
        case ServerLog::Level::Debug: return "debug";
        case ServerLog::Level::Info: return "info";
        case ServerLog::Level::Warn: return "warn";
        default: return "error";
    }
}

// Writes value bare when it can stand unquoted, otherwise in quotes with escapes: ok stays ok, a b
// becomes "a b", and a newline inside becomes \x0a. An empty value comes out as "". Bytes from
// 0x80 up force the quotes but pass unescaped, which keeps UTF-8 text readable.
void AppendValue(std::string& out, const std::string& value) {
    bool plain = !value.empty();
    for (unsigned char c : value) {
        if (c <= ' ' || c == '"' || c == '\\' || c == '=' || c >= 0x7f) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out += value;
        return;
    }
    out += '"';
    for (unsigned char c : value) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < ' ' || c == 0x7f) {
            // Control characters (a client's path, a database's message) never break the line.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
}

std::string NowText() {
    // One clock reading feeds both the seconds and the milliseconds, so the two cannot disagree
    // around a second boundary.
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    long ms = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03ldZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
    return text;
}

}  // namespace

void ServerLog::SetLevel(Level level) { gLevel = static_cast<int>(level); }

ServerLog::Level ServerLog::GetLevel() { return static_cast<Level>(gLevel.load()); }

// On failure out keeps its value; main relies on this for its default level.
bool ServerLog::ParseLevel(const std::string& text, Level& out) {
    for (Level l : {Level::Debug, Level::Info, Level::Warn, Level::Error}) {
        if (text == LevelName(l)) {
            out = l;
            return true;
        }
    }
    return false;
}

std::string ServerLog::Format(Level level, const std::string& event, const Fields& fields) {
    std::string line = "level=";
    line += LevelName(level);
    line += " event=";
    AppendValue(line, event);
    // Keys are appended without quoting, so callers must pass ones free of spaces and equals
    // signs.
    for (const auto& [key, value] : fields) {
        line += ' ';
        line += key;
        line += '=';
        AppendValue(line, value);
    }
    return line;
}

void ServerLog::Write(Level level, const std::string& event, const Fields& fields) {
    if (!Enabled(level)) return;
    std::string line = "time=" + NowText() + " " + Format(level, event, fields) + "\n";
    // The line is already complete here, so the lock covers just the output and keeps lines of
    // different threads from mixing.
    std::lock_guard<std::mutex> lock(gWriteMutex);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace tkserver
