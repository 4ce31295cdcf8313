/*
 * Measures the download of a 256 MiB pack, and the memory that downloading and then extracting it
 * takes. PackHost builds the pack and serves it from this process on loopback. The speed row
 * compares WebLoader with a bare curl transfer into a buffered file; the memory row takes the
 * growth of the peak.
 */
#include <cstdio>
#include <memory>
#include <random>

#include <curl/curl.h>

#include "Benchmark.h"
#include "devhost/FileAnswer.h"
#include "engine/core/Files.h"
#include "io/archives/RarCompress.h"
#include "io/archives/ZipWriter.h"
#include "update/downloads/WebLoader.h"

namespace orvane::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kBufferKiB = 2048;
constexpr int kFiles = 256;
constexpr std::size_t kFileBytes = 1 << 20;

/// Serves a pack of 256 MiB on loopback.
class PackHost {
public:
    PackHost() {
        std::string noise(kFileBytes, '\0');
        std::ranges::generate(noise, std::minstd_rand());
        ZipWriter zip(0);
        for (int file = 0; file < kFiles; ++file) zip.Add(std::to_string(file), noise);
        zip.Save(folder_ / "pack");
    }

    std::string Url() const { return server_.Address() + "pack"; }
    // Compares sizes, not contents. A file that is missing makes file_size throw.
    bool IsCopy(const fs::path& file) const { return file_size(file) == file_size(folder_ / "pack"); }

private:
    // Declared before the server, so that the folder is set before the first request can come and
    // outlives the last.
    fs::path folder_ = ScratchFolder() / "host";
    devhost::HttpServer server_{[this](const devhost::HttpRequest& request, const std::stop_token&) {
        return devhost::AnswerWithFile(folder_, request);
    }};
};

void DownloadWithLoader(const PackHost& host, const fs::path& file) {
    const auto loader = std::make_shared<WebLoader>();
    loader->readSleep = 0;
    // Captures the pointer by reference, so that the loader does not hold a callback that owns the
    // loader.
    const auto onComplete = [&](bool /*whole*/) { loader->Clear(); };
    loader->LoadAssets(host.Url(), file, onComplete, kBufferKiB, 0, true);
    loader->ThreadRun({});
    Require(host.IsCopy(file), "the loader's download is whole");
}

void DownloadWithCurl(const PackHost& host, const fs::path& file) {
    std::FILE* output = std::fopen(file.c_str(), "wb");
    std::vector<char> buffer(kBufferKiB * std::size_t{1024});
    // Must come before the first write, and the buffer must outlive the stream, which is closed
    // below.
    std::setvbuf(output, buffer.data(), _IOFBF, buffer.size());
    CURL* request = curl_easy_init();
    curl_easy_setopt(request, CURLOPT_URL, host.Url().c_str());
    curl_easy_setopt(request, CURLOPT_PROXY, "");
    curl_easy_setopt(request, CURLOPT_BUFFERSIZE, 256 * 1024L);
    // Without a write callback, curl passes this to fwrite.
    curl_easy_setopt(request, CURLOPT_WRITEDATA, output);
    curl_easy_perform(request);
    curl_easy_cleanup(request);
    // Writes out what is still in the buffer, so it must come before the size is checked.
    std::fclose(output);
    Require(host.IsCopy(file), "the baseline's download is whole");
}

const Benchmark kDownload("download", 1.25, [] {
    const PackHost host;
    const fs::path file = ScratchFolder() / "pack";
    // Both sides create the file anew in each turn. Removing one that is not there is no error.
    const auto forget = [&] { fs::remove(file); };
    return RatioInTurns(Side{[&] { DownloadWithLoader(host, file); }, forget},
                        Side{[&] { DownloadWithCurl(host, file); }, forget}, 11);
});

/// The server's buffers are counted too, since it runs in this process.
double MeasureUpdateMemory() {
    const PackHost host;
    const fs::path file = ScratchFolder() / "pack";
    const fs::path cache = ScratchFolder() / "cache";
    // Taken once the pack is built, so that only what goes beyond that peak counts. The bound is a
    // sixteenth of the pack, so neither step can hold all of it in memory.
    const double before = PeakMemory();

    DownloadWithLoader(host, file);
    RarCompress().DeCompress(file, cache, nullptr, 0, true);

    Require(engine::ListFiles(cache).size() == kFiles, "the pack is extracted");
    return PeakMemory() - before;
}

const Benchmark kUpdateMemory("update-memory", 16, MeasureUpdateMemory, Benchmark::Unit::Mebibytes);

}  // namespace
}  // namespace orvane::bench
