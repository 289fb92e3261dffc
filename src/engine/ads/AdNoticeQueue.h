#pragma once

// The simulator's outbox: notices for adverts (loaded, failed, reward, closed), each due at a time on the
// simulator's own unscaled clock. Advance() moves the clock and hands every due notice to its advert,
// oldest due time first. An advert that has been destroyed or released by then gets nothing.
// Used by AdSdk and AdScreen; the game never touches it directly.

#include <memory>
#include <vector>

namespace engine {

class Advert;

enum class AdNotice { Loaded, FailedToLoad, EarnedReward, Closed };

class AdNoticeQueue {
public:
    // Queues a notice for `ad`, due `delay` seconds from now. `code` is the load error code.
    void Post(std::weak_ptr<Advert> ad, AdNotice notice, float delay = 0.f, int code = 0);

    // Moves the clock on by `dt` seconds and delivers what is due. Notices posted while delivering wait
    // for the next call, so a handler that reloads at once can never keep this loop going.
    void Advance(float dt);

private:
    struct Pending {
        std::weak_ptr<Advert> ad;
        AdNotice notice;
        int code;
        double due;
    };

    double clock_ = 0.0;
    std::vector<Pending> pending_;
};

}  // namespace engine
