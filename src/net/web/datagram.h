#pragma once

#include <netinet/in.h>

#include <future>
#include <optional>
#include <string>
#include <thread>

#include "engine/tasks/waits.h"

// The little below HTTP that pings and SNTP need. These calls block: make them through OnWorker.
namespace VantorModule::Network {

struct Lookup {
    bool isResolved = false;
    std::optional<in_addr> firstIPv4;
};

Lookup LookUpHost(const std::string& hostName);

// An IPv4 socket that talks to one peer. One that could not be opened sends and receives nothing.
class DatagramSocket {
public:
    DatagramSocket(int type, int protocol, in_addr address, uint16_t port = 0);
    DatagramSocket(const DatagramSocket&) = delete;
    ~DatagramSocket();

    bool IsOpen() const { return isOpen; }
    bool Send(std::string_view bytes);
    std::optional<std::string> Receive(double timeoutSeconds);

private:
    int descriptor;
    bool isOpen;
};

// Runs work that shares nothing with the game on a thread of its own, which nobody ever waits for: not even quitting.
template <class T>
Task<T> OnWorker(std::function<T()> work) {
    std::packaged_task<T()> task(std::move(work));
    std::future<T> result = task.get_future();
    std::thread(std::move(task)).detach();
    while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame{};
    co_return result.get();
}

}  // namespace VantorModule::Network
