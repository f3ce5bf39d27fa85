// SPDX-License-Identifier: MIT
#include "server/StaticFiles.h"

#include <cctype>
#include <ctime>
#include <filesystem>
#include <sys/stat.h>

namespace tkserver {

namespace fs = std::filesystem;

namespace {

// Undoes percent escapes in one pass, so "%2541" becomes "%41" and is not decoded again. On false,
// out may hold the part decoded so far.
bool Decode(const std::string& in, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '%') {
            // Needs two hex digits after the sign; stoi below relies on this check and would throw
            // on other text.
            if (i + 2 >= in.size() || !std::isxdigit(static_cast<unsigned char>(in[i + 1])) ||
                !std::isxdigit(static_cast<unsigned char>(in[i + 2])))
                return false;
            c = static_cast<char>(std::stoi(in.substr(i + 1, 2), nullptr, 16));
            i += 2;
        }
        // Tested after decoding, so "%00" and "%5C" are refused too. A NUL would cut the path
        // short in C calls such as stat.
        if (c == '\0' || c == '\\') return false;
        out += c;
    }
    return true;
}

// Every segment a plain name: no ".", "..", hidden files or empty segments
// inside the path.
bool SafeSegments(const std::string& path) {
    // Skips the leading slash, which the caller has checked for.
    size_t start = 1;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        std::string seg = path.substr(start, end - start);
        // An empty segment passes only at the very end: "/a/" is accepted, "/a//b" is not.
        if (seg.empty() && end != path.size()) return false;
        if (!seg.empty() && seg[0] == '.') return false;
        start = end + 1;
    }
    return true;
}

// Walks the comma-separated header; the first item naming the coding decides. The coding must be
// given in lower case, since names are lowered before comparing.
bool Accepts(const std::string& acceptEncoding, const std::string& coding) {
    size_t pos = 0;
    while (pos <= acceptEncoding.size()) {
        size_t end = acceptEncoding.find(',', pos);
        if (end == std::string::npos) end = acceptEncoding.size();
        std::string item = acceptEncoding.substr(pos, end - pos);
        pos = end + 1;
        std::string name, rest;
        size_t semi = item.find(';');
        name = item.substr(0, semi);
        if (semi != std::string::npos) rest = item.substr(semi + 1);
        size_t a = name.find_first_not_of(" \t"), b = name.find_last_not_of(" \t");
        if (a == std::string::npos) continue;
        name = name.substr(a, b - a + 1);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != coding) continue;
        // q=0 refuses it.
        std::string q;
        for (char c : rest) {
            if (c != ' ' && c != '\t') q += c;
        }
        // Weights other than zero all count as a plain yes: "gzip;q=0.1" accepts gzip as fully as
        // "gzip" does.
        if (q == "q=0" || q == "q=0." || q == "q=0.0" || q == "q=0.00" || q == "q=0.000") return false;
        return true;
    }
    return false;
}

bool RegularInside(const std::string& root, const std::string& path, std::string& canonicalOut, struct stat& st) {
    std::error_code ec;
    // Resolves symbolic links and fails if the path does not exist, so the check below sees where
    // the file really lies.
    fs::path canon = fs::canonical(path, ec);
    if (ec) return false;
    std::string c = canon.string();
    // The slash after the root matters: with root "/srv/www", the file "/srv/www2/a" shares the
    // prefix but is outside. The size test comes first so that the index is in range.
    if (c.size() <= root.size() || c.compare(0, root.size(), root) != 0 || c[root.size()] != '/') return false;
    if (::stat(c.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    canonicalOut = c;
    return true;
}

}  // namespace

StaticFiles::StaticFiles(const std::string& root) {
    // With no root, mRoot stays empty and Resolve finds nothing.
    if (root.empty()) return;
    std::error_code ec;
    fs::path canon = fs::canonical(root, ec);
    // RegularInside compares canonical paths with this text, so the root is made canonical as
    // well.
    mRoot = ec ? root : canon.string();
    while (mRoot.size() > 1 && mRoot.back() == '/') mRoot.pop_back();
}

std::string StaticFiles::ContentType(const std::string& fileName) {
    static const std::vector<std::pair<std::string, std::string>> TYPES = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".wasm", "application/wasm"},
        {".webmanifest", "application/manifest+json"},
        {".png", "image/png"},
        {".svg", "image/svg+xml"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
        {".ogg", "audio/ogg"},
        {".wav", "audio/wav"},
        {".ttf", "font/ttf"},
        {".otf", "font/otf"},
        {".woff2", "font/woff2"},
    };
    for (const auto& [ext, type] : TYPES) {
        // Case matters, and a bare ".js" does not match. Each extension starts with its dot, so
        // the order of the table does not matter.
        if (fileName.size() > ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
            return type;
    }
    return "application/octet-stream";
}

// Maps a request target to a file under the root; each early return gives back the Hit as
// constructed.
StaticFiles::Hit StaticFiles::Resolve(const std::string& target, const std::string& acceptEncoding) const {
    Hit hit;
    if (mRoot.empty()) return hit;
    // Cut before decoding, so an escaped "%3F" stays part of the file name.
    std::string raw = target.substr(0, target.find_first_of("?#"));
    std::string path;
    // Decoding must precede the segment check, or "%2e%2e" would pass as a plain name.
    if (raw.empty() || raw[0] != '/' || !Decode(raw, path) || !SafeSegments(path)) return hit;
    if (path.back() == '/') path += "index.html";
    std::string wanted = mRoot + path;
    struct stat st {};
    std::string file;
    // The plain file must exist even if only a compressed twin would be sent.
    if (!RegularInside(mRoot, wanted, file, st)) return hit;
    // Taken from the requested path, so "app.js" sent as "app.js.br" keeps its JavaScript type.
    std::string name = path.substr(path.rfind('/') + 1);

    hit.status = 200;
    hit.file = file;
    hit.contentType = ContentType(name);
    hit.size = static_cast<long long>(st.st_size);
    hit.mtime = static_cast<long long>(st.st_mtime);
    bool hasTwin = false;
    // Brotli is tried first and wins when both are accepted. The loop still goes on when a twin is
    // refused, to learn whether any exists.
    for (const auto& [suffix, coding] : {std::pair<const char*, const char*>{".br", "br"}, {".gz", "gzip"}}) {
        std::string twin;
        struct stat tst {};
        if (!RegularInside(mRoot, wanted + suffix, twin, tst)) continue;
        hasTwin = true;
        if (hit.contentEncoding.empty() && Accepts(acceptEncoding, coding)) {
            hit.file = twin;
            hit.contentEncoding = coding;
            // Size and time must describe the file actually sent, not the plain one.
            hit.size = static_cast<long long>(tst.st_size);
            hit.mtime = static_cast<long long>(tst.st_mtime);
        }
    }
    // Added even when the plain file is sent, so that a cache does not hand one client's coding to
    // another.
    if (hasTwin) hit.headers.emplace_back("Vary", "Accept-Encoding");
    // Pages, manifests and the service worker are checked again on every
    // load (so an update is seen at once); the rest revalidates by date too.
    hit.headers.emplace_back("Cache-Control", "no-cache");
    hit.headers.emplace_back("X-Content-Type-Options", "nosniff");
    // Cross-origin isolation, which a threaded web build needs; a page that
    // does not need it loses nothing, its files all come from here.
    hit.headers.emplace_back("Cross-Origin-Opener-Policy", "same-origin");
    hit.headers.emplace_back("Cross-Origin-Embedder-Policy", "require-corp");
    hit.headers.emplace_back("Cross-Origin-Resource-Policy", "same-origin");
    // Lets a worker script kept in a subfolder control the whole site; by default its scope is its
    // own folder.
    if (name == "sw.js" || name == "service-worker.js") hit.headers.emplace_back("Service-Worker-Allowed", "/");
    return hit;
}

// Formats Unix seconds as an HTTP date in GMT: 0 gives "Thu, 01 Jan 1970 00:00:00 GMT" in the C
// locale, which supplies the day and month names.
std::string HttpDate(long long seconds) {
    std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return text;
}

}  // namespace tkserver
