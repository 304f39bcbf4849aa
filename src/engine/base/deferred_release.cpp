#include "engine/base/deferred_release.h"

#include <deque>

namespace Engine {
namespace {

std::deque<std::shared_ptr<const void>> First;
std::deque<std::shared_ptr<const void>> Last;

} // namespace

void ReleaseAtFrameEnd(std::shared_ptr<const void> thing) {
    First.push_back(std::move(thing));
}

void ReleaseLastAtFrameEnd(std::shared_ptr<const void> thing) {
    Last.push_back(std::move(thing));
}

void ReleaseDeferred() {
    // One at a time, since a destructor may hand over more.
    while (!First.empty() || !Last.empty()) {
        auto& queue = First.empty() ? Last : First;
        const auto thing = std::move(queue.front());
        queue.pop_front();
    }
}

} // namespace Engine
