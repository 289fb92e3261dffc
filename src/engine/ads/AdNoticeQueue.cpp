#include "engine/ads/AdNoticeQueue.h"

#include <algorithm>
#include <iterator>

#include "engine/ads/Advert.h"

namespace engine {

void AdNoticeQueue::Post(std::weak_ptr<Advert> ad, AdNotice notice, float delay, int code) {
    pending_.push_back({std::move(ad), notice, code, clock_ + std::max(0.f, delay)});
}

void AdNoticeQueue::Advance(float dt) {
    clock_ += std::max(0.f, dt);

    const auto firstLater = std::stable_partition(pending_.begin(), pending_.end(),
                                                  [this](const Pending& p) { return p.due <= clock_; });
    std::vector<Pending> due(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
    pending_.erase(pending_.begin(), firstLater);
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });

    for (const Pending& p : due) {
        // Checked one by one: an earlier handler in this batch may have destroyed this advert.
        // The lock also keeps the advert alive while its own handler replaces it.
        if (const auto ad = p.ad.lock(); ad && !ad->IsDestroyed()) ad->Receive(p.notice, p.code);
    }
}

}  // namespace engine
