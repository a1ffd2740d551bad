/*
 * Runs an HTTP server on the loopback interface that gives scripted answers and remembers what it
 * was asked. Worker threads pass each request to State::Serve, which records it, finds the answer
 * for its path or else for "*", and holds a stalling reply back until ReleaseStalls or the
 * destructor lets it go. The workers and the test share the answers, the requests and the release
 * count under one mutex.
 */
#include "support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace test {
namespace {

// Enough that stalled requests leave room for others.
constexpr int kWorkers = 24;

}  // namespace

struct LoopbackServer::State {
    Reply RecordAndAnswer(const Request& request) {
        std::unique_lock lock(mutex);
        // An index and not a reference, since other requests may grow the vector while the lock is
        // open below.
        const size_t index = requests.size();
        requests.push_back(request);
        Reply reply{.status = 404};
        if (const auto found = answers.find(answers.contains(request.path) ? request.path : "*");
            found != answers.end()) {
            // Copied, then called without the lock: the answer may be replaced while it runs, and
            // it may call this server itself without a deadlock.
            const auto answer = found->second;
            lock.unlock();
            reply = answer(request);
            lock.lock();
        }
        requests[index].status = reply.status;
        return reply;
    }

    int Releases() {
        const std::scoped_lock lock(mutex);
        return releases;
    }

    void StallUntilReleaseAfter(int earlierReleases) {
        std::unique_lock lock(mutex);
        // Counting releases frees just the requests that came before one. A request that arrived
        // at count 2 waits for 3, and a later one is not let through by that same release.
        released.wait(lock, [&] { return isClosing || releases > earlierReleases; });
    }

    void Serve(const httplib::Request& in, httplib::Response& out) {
        // Taken before the request is recorded. A test may see the request and release it at once,
        // and that release must still count.
        const int earlierReleases = Releases();
        const Reply reply = RecordAndAnswer({in.method,
                                             in.path,
                                             in.target,
                                             {in.params.begin(), in.params.end()},
                                             {in.headers.begin(), in.headers.end()},
                                             in.body});
        if (reply.stalls) StallUntilReleaseAfter(earlierReleases);
        out.status = reply.status;
        out.headers.insert(reply.headers.begin(), reply.headers.end());
        if (!reply.stallsMidway) {
            out.body = reply.body;
            return;
        }
        // The library calls this after Serve has returned, so it holds its own copy of the body.
        // The full length is announced first: of 5 bytes, 2 are sent before the stall and 3 after
        // it.
        const auto inHalves = [this, earlierReleases, body = reply.body](size_t, size_t, httplib::DataSink& sink) {
            const size_t half = body.size() / 2;
            sink.write(body.data(), half);
            StallUntilReleaseAfter(earlierReleases);
            return sink.write(body.data() + half, body.size() - half);
        };
        out.set_content_provider(reply.body.size(), "application/octet-stream", inHalves);
    }

    std::mutex mutex;
    std::condition_variable released;
    int releases = 0;
    bool isClosing = false;
    std::map<std::string, std::function<Reply(const Request&)>> answers;
    std::vector<Request> requests;

    httplib::Server server;
    int port = 0;
    std::thread listener;
};

std::string LoopbackServer::Request::Header(std::string_view name) const {
    return Http::Response{.headers = headers}.Header(name).value_or("");
}

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    httplib::Server& server = state->server;
    const httplib::Server::Handler serve = [this](const auto& in, auto& out) { state->Serve(in, out); };
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    // An idle connection would hold up the server's end, and a shared port would mix up parallel tests.
    server.set_keep_alive_max_count(1).set_tcp_nodelay(true).set_socket_options([](socket_t) {});

    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("Cannot listen on the loopback interface");
    // The port is bound before the thread starts, so Url is valid as soon as the constructor
    // returns.
    state->listener = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state->mutex);
        // Stalled workers must be let go first, because the listener ends only when its workers
        // have finished, and join would wait forever.
        state->isClosing = true;
    }
    state->released.notify_all();
    state->server.stop();
    state->listener.join();
}

std::string LoopbackServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(state->port) + std::string(path);
}

std::string LoopbackServer::DeadUrl() { return "http://127.0.0.1:1"; }

void LoopbackServer::On(std::string path, Reply reply) {
    Answer(std::move(path), [reply = std::move(reply)](const Request&) { return reply; });
}

void LoopbackServer::Answer(std::string path, std::function<Reply(const Request&)> answer) {
    const std::scoped_lock lock(state->mutex);
    // A later answer for the same path replaces the earlier one.
    state->answers[std::move(path)] = std::move(answer);
}

void LoopbackServer::ReleaseStalls() {
    const std::scoped_lock lock(state->mutex);
    ++state->releases;
    state->released.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(std::string_view path) const {
    const std::scoped_lock lock(state->mutex);
    std::vector<Request> matching = state->requests;
    // An empty path keeps every request. The filter works on a copy, so the record itself stays
    // whole.
    std::erase_if(matching, [&](const Request& request) { return !path.empty() && request.path != path; });
    return matching;
}

}  // namespace test
