// SPDX-License-Identifier: MIT
#include "engine/DebugLog.h"

#include "engine/Clock.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
struct LogState {
    std::string path;
    int fd = -1;
    size_t fileBytes = 0;
    size_t maxFileBytes = DebugLog::DEFAULT_MAX_FILE_BYTES;
    // Lines that could not be written (a full disk); told once writing works again.
    long lostLines = 0;
    bool verbose = false;
    std::deque<std::string> recent;
};
// Never destroyed: what goes after the function statics may still log.
LogState& State() {
    static auto* state = new LogState();
    return *state;
}
constexpr size_t kRecentLines = 512;

void CloseFile(LogState& s) {
    if (s.fd >= 0) ::close(s.fd);
    s.fd = -1;
}

bool OpenAt(LogState& s) {
    CloseFile(s);
    s.fd = ::open(s.path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (s.fd < 0) return false;
    struct stat st {};
    if (::fstat(s.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        CloseFile(s);
        return false;
    }
    s.fileBytes = static_cast<size_t>(st.st_size);
    return true;
}

// The whole text or nothing counted as written.
bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t w = ::write(fd, text.data() + done, text.size() - done);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        done += static_cast<size_t>(w);
    }
    return true;
}

// The log keeps at most two files of the cap: when the current one is full
// it becomes "<log>.1" (the one before is dropped) and a new one starts.
void RotateIfFull(LogState& s, size_t adding) {
    if (s.fileBytes + adding <= s.maxFileBytes || s.fileBytes == 0) return;
    std::string old = s.path + ".1";
    CloseFile(s);
    std::rename(s.path.c_str(), old.c_str());
    OpenAt(s);
}

void WriteToFile(LogState& s, const std::string& line) {
    if (s.path.empty()) return;
    // A file that could not be opened, or was lost, is tried again.
    if (s.fd < 0 && !OpenAt(s)) {
        ++s.lostLines;
        return;
    }
    std::string text;
    if (s.lostLines > 0)
        text = "debug log: " + std::to_string(s.lostLines) + " lines could not be written\n";
    text += line + '\n';
    RotateIfFull(s, text.size());
    if (s.fd < 0) {
        ++s.lostLines;
        return;
    }
    off_t before = ::lseek(s.fd, 0, SEEK_END);
    if (!WriteAll(s.fd, text)) {
        // A part of the text may have gone in; cut it off so that the next
        // line starts cleanly, and keep going.
        if (before >= 0) {
            int rc = ::ftruncate(s.fd, before);
            (void)rc;
        }
        ++s.lostLines;
        return;
    }
    s.fileBytes += text.size();
    s.lostLines = 0;
}
} // namespace

void DebugLog::Write(const std::string& message) {
    LogState& s = State();
    DateTime now = Clock::LocalNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d ", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    std::string line = stamp + message;
    s.recent.push_back(line);
    if (s.recent.size() > kRecentLines) s.recent.pop_front();
    WriteToFile(s, line);
    if (s.verbose) std::cerr << line << '\n';
}

void DebugLog::OpenFile(const std::string& path) {
    LogState& s = State();
    s.path = path;
    s.lostLines = 0;
    if (!OpenAt(s) && s.verbose) std::cerr << "debug log: cannot open " << path << ": " << std::strerror(errno) << '\n';
}

void DebugLog::CloseFile() {
    LogState& s = State();
    engine::CloseFile(s);
    s.path.clear();
}

void DebugLog::SetMaxFileBytes(size_t bytes) { State().maxFileBytes = bytes; }

void DebugLog::SetVerbose(bool verbose) { State().verbose = verbose; }

std::string DebugLog::RecentText() {
    std::string out;
    for (const auto& line : State().recent) out += line + '\n';
    return out;
}

void DebugLog::ClearRecent() { State().recent.clear(); }

} // namespace engine
