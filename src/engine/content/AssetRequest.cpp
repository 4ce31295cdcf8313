/*
 * Queues background loads and runs a limited number of them at the input stage of later frames.
 * Start stores the load function in a request and queues it; Serve takes requests from the front,
 * runs them and marks them done. The queue holds weak pointers, so a request lives only as long as
 * its caller keeps it.
 */
#include "engine/content/AssetRequest.h"

#include <deque>
#include <utility>

#include "engine/core/frame/Application.h"
#include "engine/core/frame/Clock.h"
#include "engine/core/frame/FrameLoop.h"

namespace engine {

class AssetRequest::Queue {
public:
    static void Add(const std::shared_ptr<AssetRequest>& request) {
        static Queue queue;
        queue.waiting_.push_back({request, Clock::Frame()});
    }

private:
    struct Waiting {
        std::weak_ptr<AssetRequest> request;
        std::int64_t frame;
    };

    void Serve() {
        // Requests stand in the order of their frames, so the first one from this frame ends the
        // loop. An asset asked for during a load therefore waits for a later frame.
        for (int left = LoadsPerFrame(); left > 0 && !waiting_.empty() && waiting_.front().frame < Clock::Frame();) {
            const std::shared_ptr<AssetRequest> request = waiting_.front().request.lock();
            waiting_.pop_front();
            // An abandoned request uses up none of the frame's loads.
            if (!request) continue;
            // The function is taken out of the request, so that whatever it captured is let go as
            // soon as it has run.
            Guard([&] { request->result_ = std::exchange(request->load_, nullptr)(); });
            // Set after a failed load too, so that a caller who waits for the end gets one, with
            // an empty result.
            request->done_ = true;
            --left;
        }
    }

    std::deque<Waiting> waiting_;
    Connection serving_ = FrameLoop::At(Stage::Input, [this] { Serve(); });
};

std::shared_ptr<AssetRequest> AssetRequest::Start(std::function<Ref<Asset>()> load) {
    auto request = std::make_shared<AssetRequest>();
    request->load_ = std::move(load);
    Queue::Add(request);
    return request;
}

int AssetRequest::LoadsPerFrame() {
    switch (Application::BackgroundLoadingPriority()) {
        case LoadingPriority::Low: return 4;
        case LoadingPriority::Normal: return 16;
        case LoadingPriority::High: break;
    }
    return 64;
}

}  // namespace engine
