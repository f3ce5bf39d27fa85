#include "engine/HttpClient.h"
#include "engine/MainThreadQueue.h"

#include <curl/curl.h>

#include <mutex>
#include <optional>
#include <string_view>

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

// Whether the last answer's headers were read to their end (the empty line);
// an interim answer (100 Continue) starts the count again.
size_t NoteHeader(char* data, size_t size, size_t count, void* user) {
    auto* complete = static_cast<bool*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.rfind("HTTP/", 0) == 0) *complete = false;
    else if (line == "\r\n" || line == "\n") *complete = true;
    return n;
}

// Runs the transfer, asking `giveUp` between waits; the transfer's result,
// or nothing when it was given up.
std::optional<CURLcode> Perform(CURL* curl, const HttpGiveUp& giveUp, std::string& error) {
    CURLM* multi = curl_multi_init();
    if (!multi) {
        error = "curl: cannot start a transfer";
        return CURLE_FAILED_INIT;
    }
    curl_multi_add_handle(multi, curl);
    std::optional<CURLcode> result;
    for (;;) {
        if (giveUp && giveUp()) break;
        int running = 0;
        CURLMcode mc = curl_multi_perform(multi, &running);
        if (mc == CURLM_OK && running > 0)
            mc = curl_multi_poll(multi, nullptr, 0, GIVE_UP_CHECK_MS, nullptr);
        if (mc != CURLM_OK) {
            error = std::string("curl: ") + curl_multi_strerror(mc);
            result = CURLE_FAILED_INIT;
            break;
        }
        if (running > 0) continue;
        int left = 0;
        result = CURLE_RECV_ERROR;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left))
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == curl) result = msg->data.result;
        break;
    }
    curl_multi_remove_handle(multi, curl);
    curl_multi_cleanup(multi);
    return result;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpResponse CurlTransport(const HttpRequest& request, const HttpGiveUp& giveUp) {
    InitCurlOnce();
    HttpResponse response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "curl: cannot start a transfer";
        return response;
    }
    curl_slist* headers = nullptr;
    for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // libcurl takes a connection closed inside the headers for a whole
    // answer; the empty line that ends them tells.
    bool headersComplete = false;
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, NoteHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &headersComplete);
    std::string error;
    std::optional<CURLcode> rc = Perform(curl, giveUp, error);
    if (!rc) {
        response.givenUp = true;
        response.error = "given up: nobody waits for the answer";
        response.body.clear();
    } else if (!error.empty()) {
        response.error = error;
    } else if (*rc != CURLE_OK) {
        response.error = std::string("curl: ") + curl_easy_strerror(*rc);
    } else if (!headersComplete) {
        response.error = "curl: the answer ended inside its headers";
    } else {
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
    }
    if (!response.error.empty()) response.body.clear();
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    return response;
}

std::unique_ptr<HttpClient> MakeCurlHttpClient() {
    return std::make_unique<WorkerHttpClient>(CurlTransport, MainThreadQueue::Main());
}

} // namespace engine
