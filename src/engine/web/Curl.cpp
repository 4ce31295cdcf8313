#include "engine/web/Curl.h"

#include <new>

#include "engine/core/Platform.h"

namespace engine::curl {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 10;

void StartLibrary() {
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

/// Copies and frees a text that the library allocated.
std::string Adopt(char* text) {
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text ? text : "";
}

}  // namespace

Multi MakeMulti() {
    StartLibrary();
    Multi multi(curl_multi_init(), curl_multi_cleanup);
    if (!multi) throw std::bad_alloc();
    return multi;
}

Request::Request(const std::string& address) {
    StartLibrary();
    handle_ = curl_easy_init();
    if (!handle_) throw std::bad_alloc();

    // The library would cut an address at a NUL, and guess a host for a path. With no address it fails instead.
    const bool usable = address.find('\0') == std::string::npos && !Platform::IsLocalAddress(address);
    Set(CURLOPT_URL, usable ? address.c_str() : "");
    Set(CURLOPT_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_PROXY, "");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // dropping a request does not wait for a slow name lookup
    Set(CURLOPT_ERRORBUFFER, error_.data());
}

Request::~Request() {
    if (multi_) curl_multi_remove_handle(multi_, handle_);
    curl_easy_cleanup(handle_);
    curl_slist_free_all(headers_);
}

void Request::AddHeader(const std::string& line) {
    headers_ = curl_slist_append(headers_, line.c_str());
    Set(CURLOPT_HTTPHEADER, headers_);
}

void Request::Join(const Multi& multi) {
    if (curl_multi_add_handle(multi.get(), handle_) != CURLM_OK) throw std::bad_alloc();
    multi_ = multi.get();
}

int Request::Status() const {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

curl_off_t Request::ContentLength() const {
    curl_off_t length = -1;
    curl_easy_getinfo(handle_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length;
}

std::string Request::Explain(CURLcode result) const {
    return error_[0] != '\0' ? error_.data() : curl_easy_strerror(result);
}

std::string Escape(std::string_view text) {
    if (text.empty()) return {};  // a length of 0 would make the library look for a NUL
    return Adopt(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string HostOf(const std::string& address) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) return {};
    char* host = nullptr;
    char* port = nullptr;
    curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
    curl_url_get(url.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT);
    return Adopt(host) + ':' + Adopt(port);
}

}  // namespace engine::curl
