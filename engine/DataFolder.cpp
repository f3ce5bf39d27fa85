#include "engine/DataFolder.h"

#include "engine/DebugLog.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {
std::string& Folder() {
    static std::string folder;
    return folder;
}

bool NameIsSafe(const std::string& name) {
    if (name.empty()) return false;
    fs::path p(name);
    if (p.is_absolute()) return false;
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}
} // namespace

std::string DataFolder::DefaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "tocklark").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".local" / "share" / "tocklark").string();
    return (fs::current_path() / "tocklark-data").string();
}

void DataFolder::SetPath(const std::string& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) DebugLog::Write("data folder: cannot create " + dir + ": " + ec.message());
    Folder() = dir;
}

const std::string& DataFolder::GetPath() {
    if (Folder().empty()) SetPath(DefaultPath());
    return Folder();
}

std::string DataFolder::FullPath(const std::string& name) {
    std::string n = name;
    while (!n.empty() && n.front() == '/') n.erase(n.begin()); // names may start with "/"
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

bool DataFolder::Delete(const std::string& name) {
    std::string p = FullPath(name);
    if (p.empty()) return false;
    std::error_code ec;
    bool removed = fs::remove(p, ec);
    if (ec) DebugLog::Write("data folder: cannot delete " + p + ": " + ec.message());
    return removed;
}

bool DataFolder::Move(const std::string& from, const std::string& to) {
    std::string a = FullPath(from), b = FullPath(to);
    if (a.empty() || b.empty()) return false;
    if (std::rename(a.c_str(), b.c_str()) != 0) {
        DebugLog::Write("data folder: cannot move " + a + " to " + b + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

bool DataFolder::Read(const std::string& name, std::vector<uint8_t>& out) {
    out.clear();
    std::string p = FullPath(name);
    if (p.empty()) return false;
    FILE* f = std::fopen(p.c_str(), "rb");
    if (!f) return false;
    uint8_t buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    if (!ok) DebugLog::Write("data folder: read error in " + p);
    return ok;
}

bool DataFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes, bool durable) {
    std::string p = FullPath(name);
    if (p.empty()) return false;
    int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        DebugLog::Write("data folder: cannot create " + p + ": " + std::strerror(errno));
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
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
    if (::close(fd) != 0) {
        DebugLog::Write("data folder: close failed for " + p + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace engine
