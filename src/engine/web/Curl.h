#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

// What the source files of this folder share of libcurl. No other file includes it.

namespace engine::curl {

using Multi = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

Multi MakeMulti();

/// One request, set up with the rules that hold for all: only HTTP and HTTPS, also after a redirect; certificates
/// checked; no proxy.
class Request {
public:
    explicit Request(const std::string& address);
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle_, option, value);
    }
    void AddHeader(const std::string& line);
    /// The request stays with `multi`, which must outlive it.
    void Join(const Multi& multi);

    CURL* Handle() const { return handle_; }
    /// 0 until an answer has arrived.
    int Status() const;
    /// -1 while it is unknown.
    curl_off_t ContentLength() const;
    /// Why the request ended as it did.
    std::string Explain(CURLcode result) const;

private:
    CURL* handle_;
    CURLM* multi_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::array<char, CURL_ERROR_SIZE> error_{};
};

/// The text with all but its letters, digits and "-._~" percent-encoded.
std::string Escape(std::string_view text);

/// The host and port of an address; empty when it is malformed.
std::string HostOf(const std::string& address);

}  // namespace engine::curl
