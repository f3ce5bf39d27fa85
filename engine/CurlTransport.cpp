#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <string>
#include <type_traits>

namespace engine {

namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    // Answers are small; a runaway one is cut rather than filling memory.
    constexpr size_t LIMIT = 8u << 20;
    size_t n = size * count;
    if (body->size() + n > LIMIT) return 0;
    body->append(data, n);
    return n;
}

// libcurl, loaded on the first request rather than with the program: it
// brings a TLS library and a dozen more with it, whose loading and pages a
// start and a quest without the network need not pay.
struct CurlLibrary {
    bool loaded = false;
    std::string error;
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;

    void Load() {
        void* lib = nullptr;
        for (const char* name : {"libcurl.so.4", "libcurl.so", "libcurl-gnutls.so.4"})
            if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!lib) {
            error = "curl: the library cannot be loaded";
            return;
        }
        bool all = true;
        auto find = [&](auto& fn, const char* symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, symbol));
            all = all && fn;
        };
        find(global_init, "curl_global_init");
        find(easy_init, "curl_easy_init");
        find(easy_setopt, "curl_easy_setopt");
        find(easy_perform, "curl_easy_perform");
        find(easy_getinfo, "curl_easy_getinfo");
        find(easy_strerror, "curl_easy_strerror");
        find(easy_cleanup, "curl_easy_cleanup");
        find(slist_append, "curl_slist_append");
        find(slist_free_all, "curl_slist_free_all");
        if (!all) {
            error = "curl: the library lacks a function";
            return; // kept open: unloading a library that may have started threads is not safe
        }
        global_init(CURL_GLOBAL_DEFAULT);
        loaded = true;
    }
};

const CurlLibrary& Curl() {
    static CurlLibrary library;
    static std::once_flag once;
    std::call_once(once, [] { library.Load(); });
    return library;
}

} // namespace

HttpResponse CurlTransport(const HttpRequest& request) {
    HttpResponse response;
    const CurlLibrary& c = Curl();
    if (!c.loaded) {
        response.error = c.error;
        return response;
    }
    CURL* curl = c.easy_init();
    if (!curl) {
        response.error = "curl: cannot start a transfer";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) headers = c.slist_append(headers, (name + ": " + value).c_str());
    c.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    c.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
        c.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        c.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    c.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    c.easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    c.easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    CURLcode rc = c.easy_perform(curl);
    if (rc != CURLE_OK) {
        response.error = std::string("curl: ") + c.easy_strerror(rc);
    } else {
        long status = 0;
        c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    }
    c.slist_free_all(headers);
    c.easy_cleanup(curl);
    return response;
}

std::unique_ptr<HttpClient> MakeCurlHttpClient() {
    return std::make_unique<WorkerHttpClient>(CurlTransport, MainThreadQueue::Main());
}

} // namespace engine
