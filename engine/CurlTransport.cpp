// SPDX-License-Identifier: MIT
#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace {

// Runs one HTTP request through libcurl on the calling thread and returns the outcome as a
// response. CurlTransport takes the function table from Curl(), which opens the library on the
// first call, sets up an easy handle and lets Perform drive it through a multi handle, so that the
// caller can give up between waits. Meanwhile libcurl calls AppendBody and NoteHeader, which write
// into CurlTransport's local variables, so these must outlive Perform. A failure comes back as
// error text with an empty body.
size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::string*>(user);
    // Answers are small; a runaway one is cut rather than filling memory.
    constexpr size_t LIMIT = 8u << 20;
    size_t n = size * count;
    // Taking fewer bytes than offered makes libcurl stop with a write error, so the request fails
    // and its body is dropped. The limit is 8 << 20 = 8388608 bytes: a body of exactly that size
    // is kept, one byte more fails.
    if (body->size() + n > LIMIT) return 0;
    body->append(data, n);
    return n;
}

// Whether the last answer's headers were read to their end (the empty line);
// an interim answer (100 Continue) starts the count again.
size_t NoteHeader(char* data, size_t size, size_t count, void* user) {
    auto* complete = static_cast<bool*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    // A status line opens a new block of headers. Over "HTTP/1.1 100 Continue", an empty line,
    // "HTTP/1.1 200 OK" and an empty line, the flag goes false, true, false, true.
    if (line.rfind("HTTP/", 0) == 0) *complete = false;
    else if (line == "\r\n" || line == "\n") *complete = true;
    return n;
}

// libcurl, loaded on the first request rather than with the program: it
// brings a TLS library and a dozen more with it, whose loading and pages a
// start and a quest without the network need not pay.
struct CurlLibrary {
    // The pointers below may be used only when this is true; otherwise error holds the reason.
    bool loaded = false;
    std::string error;
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easy_strerror)(CURLcode) = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
    CURLM* (*multi_init)() = nullptr;
    CURLMcode (*multi_add_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multi_perform)(CURLM*, int*) = nullptr;
    CURLMcode (*multi_poll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMsg* (*multi_info_read)(CURLM*, int*) = nullptr;
    const char* (*multi_strerror)(CURLMcode) = nullptr;
    CURLMcode (*multi_cleanup)(CURLM*) = nullptr;

    void Load() {
        void* lib = nullptr;
        for (const char* name : {"libcurl.so.4", "libcurl.so", "libcurl-gnutls.so.4"})
            if ((lib = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
        if (!lib) {
            error = "curl: the library cannot be loaded";
            return;
        }
        bool all = true;
        // Each symbol must match the type of its field, which the cast hides from the compiler.
        // One null result keeps `all` false for good.
        auto find = [&](auto& fn, const char* symbol) {
            fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, symbol));
            all = all && fn;
        };
        find(global_init, "curl_global_init");
        find(easy_init, "curl_easy_init");
        find(easy_setopt, "curl_easy_setopt");
        find(easy_getinfo, "curl_easy_getinfo");
        find(easy_strerror, "curl_easy_strerror");
        find(easy_cleanup, "curl_easy_cleanup");
        find(slist_append, "curl_slist_append");
        find(slist_free_all, "curl_slist_free_all");
        find(multi_init, "curl_multi_init");
        find(multi_add_handle, "curl_multi_add_handle");
        find(multi_remove_handle, "curl_multi_remove_handle");
        find(multi_perform, "curl_multi_perform");
        find(multi_poll, "curl_multi_poll");
        find(multi_info_read, "curl_multi_info_read");
        find(multi_strerror, "curl_multi_strerror");
        find(multi_cleanup, "curl_multi_cleanup");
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
    // Threads arriving during the load wait here. A failed load is final too: Load returns
    // normally, so the flag is set and each later request gets the same error.
    std::call_once(once, [] { library.Load(); });
    return library;
}

// Runs the transfer, asking `giveUp` between waits; the transfer's result,
// or nothing when it was given up.
std::optional<CURLcode> Perform(const CurlLibrary& c, CURL* curl, const HttpGiveUp& giveUp, std::string& error) {
    CURLM* multi = c.multi_init();
    if (!multi) {
        error = "curl: cannot start a transfer";
        return CURLE_FAILED_INIT;
    }
    c.multi_add_handle(multi, curl);
    std::optional<CURLcode> result;
    for (;;) {
        // Asked before the first step as well, so a request abandoned early is never sent. Leaving
        // here keeps `result` empty, which CurlTransport reads as given up.
        if (giveUp && giveUp()) break;
        int running = 0;
        CURLMcode mc = c.multi_perform(multi, &running);
        // Waits for activity on the sockets, but at most GIVE_UP_CHECK_MS, so that giveUp is asked
        // again even while the server is silent.
        if (mc == CURLM_OK && running > 0) mc = c.multi_poll(multi, nullptr, 0, GIVE_UP_CHECK_MS, nullptr);
        if (mc != CURLM_OK) {
            error = std::string("curl: ") + c.multi_strerror(mc);
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0) continue;
        int left = 0;
        // Stands if no finished message is found, so that an ended transfer is not taken for one
        // given up.
        result = CURLE_RECV_ERROR;
        while (CURLMsg* msg = c.multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl) result = msg->data.result;
        break;
    }
    // libcurl wants the easy handle taken out before either handle is cleaned up; CurlTransport
    // frees the easy one.
    c.multi_remove_handle(multi, curl);
    c.multi_cleanup(multi);
    return result;
}

} // namespace

HttpResponse CurlTransport(const HttpRequest& request, const HttpGiveUp& giveUp) {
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
    // The appended string is copied, so the temporary may go, but libcurl uses the list itself
    // during the transfer; it is freed only after Perform.
    for (const auto& [name, value] : request.headers) headers = c.slist_append(headers, (name + ": " + value).c_str());
    c.easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    c.easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
        // libcurl keeps this pointer without copying, so request.body must stay unchanged until
        // Perform returns.
        c.easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        // The explicit size sends bodies with zero bytes whole. The cast matters because setopt is
        // variadic and reads a long here.
        c.easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    c.easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    c.easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    c.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    c.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    c.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    c.easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    c.easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // libcurl takes a connection closed inside the headers for a whole
    // answer; the empty line that ends them tells.
    bool headersComplete = false;
    c.easy_setopt(curl, CURLOPT_HEADERFUNCTION, NoteHeader);
    c.easy_setopt(curl, CURLOPT_HEADERDATA, &headersComplete);
    std::string error;
    std::optional<CURLcode> rc = Perform(c, curl, giveUp, error);
    // The order of these tests matters: *rc exists only past the first, and Perform's own error
    // text says more than the CURLE_FAILED_INIT that comes with it.
    if (!rc) {
        response.givenUp = true;
        response.error = "given up: nobody waits for the answer";
        response.body.clear();
    } else if (!error.empty()) {
        response.error = error;
    } else if (*rc != CURLE_OK) {
        response.error = std::string("curl: ") + c.easy_strerror(*rc);
    } else if (!headersComplete) {
        response.error = "curl: the answer ended inside its headers";
    } else {
        // A complete answer gets here whatever its code: a 404 gives status 404, its body and no
        // error.
        long status = 0;
        c.easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    }
    if (!response.error.empty()) response.body.clear();
    c.slist_free_all(headers);
    c.easy_cleanup(curl);
    return response;
}

// Only the function is handed over here; libcurl is opened by its first call.
std::unique_ptr<HttpClient> MakeCurlHttpClient() {
    return std::make_unique<WorkerHttpClient>(CurlTransport, MainThreadQueue::Main());
}

std::unique_ptr<HttpClient> MakeHttpClient() { return MakeCurlHttpClient(); }

} // namespace engine
