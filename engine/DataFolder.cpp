// SPDX-License-Identifier: MIT
#include "engine/DataFolder.h"

#include "engine/DebugLog.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {
// Reads, writes, moves and deletes files by their names inside one process-wide folder. Each
// operation turns its name into a path with FullPath, which returns an empty string for a refused
// name, and goes no further in that case. The folder is held in the static string below; GetPath
// picks and creates the default on first use unless SetPath came earlier. Reading and writing
// check the type on the open descriptor, so the file checked is the file used.
std::string& Folder() {
    static std::string folder;
    return folder;
}

// Goes up before the operation is tried, so a failed write, move or delete counts too; a refused
// name does not.
std::atomic<uint64_t> gChanges{0};

bool NameIsSafe(const std::string& name) {
    if (name.empty()) return false;
    fs::path p(name);
    if (p.is_absolute()) return false;
    // Parts are compared whole: "a/../b" is refused although it would stay inside, while "a..b"
    // passes.
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}
} // namespace

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME. With XDG_DATA_HOME="data" and
    // HOME="/home/u" the result is "/home/u/.local/share/tocklark".
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "tocklark").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "tocklark").string();
    return (fs::current_path() / "tocklark-data").string();
}

namespace {
// Creates the folder and any missing parents, each readable by its owner
// alone (0700, as the XDG base directories ask); folders already there keep
// their modes. The system's reason when it fails.
std::string MakeFolders(const fs::path& dir) {
    fs::path built;
    for (const auto& part : dir) {
        built /= part;
        // "/a/b/" is built up as "/", "/a" and "/a/b"; the trailing slash gives an empty last
        // part, which is skipped. EEXIST also comes for a plain file, which is why the finished
        // path is checked again below.
        if (part.empty() || ::mkdir(built.c_str(), 0700) == 0 || errno == EEXIST) continue;
        return std::strerror(errno);
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "a file of that name is in the way";
    return "";
}
} // namespace

void DataFolder::SetPath(const std::string& dir) {
    if (const std::string why = MakeFolders(dir); !why.empty())
        DebugLog::Write("data folder: cannot create " + dir + ": " + why);
    // Kept even when creation failed: GetPath then does not retry on each call, and the operations
    // report their own errors.
    Folder() = dir;
}

const std::string& DataFolder::GetPath() {
    if (Folder().empty()) SetPath(DefaultPath());
    return Folder();
}

std::string DataFolder::FullPath(const std::string& name) {
    std::string n = name;
    while (!n.empty() && n.front() == '/') n.erase(n.begin()); // names may start with "/"
    // With its leading slashes gone, "/save" is checked as "save", while "/" has become empty and
    // is refused.
    if (!NameIsSafe(n)) {
        DebugLog::Write("data folder: refused name '" + name + "'");
        return "";
    }
    return (fs::path(GetPath()) / n).string();
}

bool DataFolder::Exists(const std::string& name) {
    std::string p = FullPath(name);
    std::error_code ec;
    return !p.empty() && fs::is_regular_file(p, ec);
}

bool DataFolder::NameInUse(const std::string& name) {
    std::string p = FullPath(name);
    std::error_code ec;
    // Looks at the link itself, so a link whose target is gone still counts as in use, whereas
    // Exists follows it and says no.
    return !p.empty() && fs::exists(fs::symlink_status(p, ec));
}

bool DataFolder::Delete(const std::string& name) {
    std::string p = FullPath(name);
    if (p.empty()) return false;
    std::error_code ec;
    ++gChanges;
    // Removing a missing file returns false without an error, so nothing is logged. An empty
    // folder is removed as well.
    bool removed = fs::remove(p, ec);
    if (ec) DebugLog::Write("data folder: cannot delete " + p + ": " + ec.message());
    return removed;
}

bool DataFolder::Move(const std::string& from, const std::string& to) {
    std::string a = FullPath(from), b = FullPath(to);
    if (a.empty() || b.empty()) return false;
    ++gChanges;
    if (std::rename(a.c_str(), b.c_str()) != 0) {
        DebugLog::Write("data folder: cannot move " + a + " to " + b + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool DataFolder::Read(const std::string& name, std::vector<uint8_t>& out) {
    std::string error;
    // SIZE_MAX stands for no limit. Missing is an ordinary answer and is not logged.
    ReadStatus status = ReadRegular(name, SIZE_MAX, out, error);
    if (status != ReadStatus::Ok && status != ReadStatus::Missing)
        DebugLog::Write("data folder: cannot read " + FullPath(name) + ": " + error);
    return status == ReadStatus::Ok;
}

namespace {
const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}
} // namespace

DataFolder::ReadStatus DataFolder::ReadRegular(const std::string& name, size_t maxBytes, std::vector<uint8_t>& out,
                                               std::string& error) {
    // Emptied first, and again when reading fails, so that bytes come back only with Ok.
    out.clear();
    error.clear();
    std::string p = FullPath(name);
    if (p.empty()) {
        error = "name refused";
        return ReadStatus::Failed;
    }
    int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = std::strerror(errno);
        return ReadStatus::Failed;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return ReadStatus::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        error = KindOf(st.st_mode);
        ::close(fd);
        return ReadStatus::NotRegular;
    }
    if (static_cast<uint64_t>(st.st_size) > maxBytes) {
        error = "file of " + std::to_string(st.st_size) + " bytes is over the limit of " + std::to_string(maxBytes);
        ::close(fd);
        return ReadStatus::TooLarge;
    }
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[8192];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = std::strerror(errno);
            ::close(fd);
            out.clear();
            return ReadStatus::Failed;
        }
        if (n == 0) break;
        // The file may grow while it is read; the limit holds all the same.
        if (static_cast<size_t>(n) > maxBytes - out.size()) {
            error = "file grew over the limit of " + std::to_string(maxBytes) + " bytes";
            ::close(fd);
            out.clear();
            return ReadStatus::TooLarge;
        }
        // The test above keeps out.size() at or below maxBytes, so its subtraction cannot wrap.
        // With maxBytes 10000, a first read of 8192 leaves 1808, and a second read of 1809 or more
        // is TooLarge.
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return ReadStatus::Ok;
}

uint64_t DataFolder::ChangeCount() { return gChanges.load(); }

bool DataFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes, bool durable) {
    std::string p = FullPath(name);
    if (p.empty()) return false;
    ++gChanges;
    // Not blocking: a FIFO without a reader fails the open instead of
    // waiting for one; not following a link out of the folder.
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        DebugLog::Write("data folder: cannot create " + p + ": " + std::strerror(errno));
        return false;
    }
    // Zeroed so that KindOf has a defined mode to look at when fstat fails; it then says "not a
    // regular file".
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        DebugLog::Write("data folder: cannot write " + p + ": " + KindOf(st.st_mode));
        ::close(fd);
        return false;
    }
    // Done here rather than with O_TRUNC at the open, so that nothing changes before the type
    // check. From here on the old contents are gone, even if a later step fails.
    if (::ftruncate(fd, 0) != 0) {
        DebugLog::Write("data folder: cannot truncate " + p + ": " + std::strerror(errno));
        ::close(fd);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        // A call may take only part of the bytes; `done` moves on by what was taken, and an
        // interrupted call is repeated.
        ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0) {
            if (errno == EINTR) continue;
            DebugLog::Write("data folder: write error in " + p + ": " + std::strerror(errno));
            ::close(fd);
            return false;
        }
        done += static_cast<size_t>(w);
    }
    if (durable && ::fsync(fd) != 0) {
        DebugLog::Write("data folder: fsync failed for " + p + ": " + std::strerror(errno));
        ::close(fd);
        return false;
    }
    // Some file systems report a failed write only at close, so this result decides as well.
    if (::close(fd) != 0) {
        DebugLog::Write("data folder: close failed for " + p + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace engine
