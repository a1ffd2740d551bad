#include "platform/tasks/steps.h"

namespace Tasks {
namespace {

Steps WWWEnumerator(Http::Transfer download) {
    while (!download.IsDone()) co_yield Pause{};
}

}  // namespace

std::suspend_always Steps::promise_type::yield_value(Steps nested) {
    yielded.nested = std::make_unique<Steps>(std::move(nested));
    return {};
}

std::suspend_always Steps::promise_type::yield_value(Http::Transfer download) {
    yielded.download = std::move(download);
    return {};
}

Steps& Steps::operator=(Steps other) noexcept {
    std::swap(frame, other.frame);
    return *this;
}

Steps::~Steps() {
    if (frame) frame.destroy();
}

bool Steps::MoveNext() {
    if (!frame || frame.done()) return false;
    frame.promise().yielded = {};
    frame.resume();
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    return !frame.done();
}

Steps::Yielded Steps::TakeYielded() { return frame ? std::exchange(frame.promise().yielded, {}) : Yielded(); }

StepStack::StepStack(Steps outermost, Downloads downloads) : downloads(downloads) {
    stack.push_back(std::move(outermost));
}

void StepStack::Advance() {
    if (!stack.back().MoveNext()) return stack.pop_back();

    auto [nested, download] = stack.back().TakeYielded();
    if (nested)
        stack.push_back(std::move(*nested));
    else if (download && downloads == Downloads::Await)
        stack.push_back(WWWEnumerator(*download));
}

}  // namespace Tasks
