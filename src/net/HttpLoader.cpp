/*
 * Starts a download and a routine of the target that looks at it once a frame, then hands it to
 * the handler whether it succeeded or failed.
 */
#include "net/HttpLoader.h"

#include <memory>
#include <utility>

namespace orvane {
namespace {

using engine::Download;

// The arguments are taken by value because the coroutine outlives the call to loader. It waits
// before its first look, so even a finished download is reported only after that wait.
engine::Routine CallWhenDone(std::shared_ptr<Download> download, HttpLoader::Handler handler) {
    do {
        co_await engine::NextFrame();
    } while (!download->IsDone());
    if (handler) handler(*download);
}

}  // namespace

void HttpLoader::loader(engine::Component& target, std::string url, Handler handler) {
    target.Start(CallWhenDone(Download::Get(std::move(url)), std::move(handler)));
}

void HttpLoader::loader(engine::Component& target, std::string url, std::string postData, Handler handler) {
    target.Start(CallWhenDone(Download::Post(std::move(url), std::move(postData)), std::move(handler)));
}

void HttpLoader::loader(engine::Component& target, std::string url, const engine::Form& form, Handler handler) {
    target.Start(CallWhenDone(Download::Post(std::move(url), form), std::move(handler)));
}

}  // namespace orvane
