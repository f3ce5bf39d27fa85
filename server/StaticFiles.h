// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tkserver {

// The files of a web build served beside the API (--web DIR). Only regular
// files inside DIR are ever answered: no "..", no hidden names, no symbolic
// link leading out. A pre-compressed twin (FILE.br, FILE.gz) is served when
// the client accepts its encoding.
class StaticFiles {
public:
    // An empty root serves nothing.
    explicit StaticFiles(const std::string& root);

    bool Enabled() const { return !mRoot.empty(); }
    const std::string& Root() const { return mRoot; }

    struct Hit {
        int status = 404;            // 200, or 404 when there is no such file
        std::string file;            // the file to send (maybe the .br or .gz twin)
        std::string contentType;
        std::string contentEncoding;  // "", "br" or "gzip"
        std::vector<std::pair<std::string, std::string>> headers;  // beside the content type and encoding
        long long size = 0;
        long long mtime = 0;  // seconds since 1970
    };
    // target: the request target as sent (path, maybe ?query);
    // acceptEncoding: the request's Accept-Encoding header.
    Hit Resolve(const std::string& target, const std::string& acceptEncoding) const;

    static std::string ContentType(const std::string& fileName);

private:
    std::string mRoot;  // canonical, without the trailing slash
};

// "Wed, 21 Oct 2015 07:28:00 GMT"
std::string HttpDate(long long seconds);

}  // namespace tkserver
