#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr size_t kMostHelpers = 7;

}  // namespace

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    const auto takeTurns = [&] {
        for (size_t index; (index = next++) < count;) work(index);
    };
    if (count < 2) return takeTurns();

    std::vector<std::future<void>> helpers;
    const size_t helperCount =
        std::min({count, size_t(std::max(1u, std::thread::hardware_concurrency())), kMostHelpers + 1}) - 1;
    try {
        while (helpers.size() < helperCount) helpers.push_back(std::async(std::launch::async, takeTurns));
    } catch (const std::system_error&) {
        // Fewer hands, the same work.
    }
    std::exception_ptr failure;
    try {
        takeTurns();
    } catch (...) {
        failure = std::current_exception();
    }
    for (std::future<void>& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
