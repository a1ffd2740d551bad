/*
 * Looks up a host's IPv4 address and exchanges datagrams with a single peer. The constructor opens
 * and connects the socket, and Send and Receive give up at once if either step failed.
 */
#include "net/web/datagram.h"

#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace VantorModule::Network {

Lookup LookUpHost(const std::string& hostName) {
    addrinfo* answers = nullptr;
    if (getaddrinfo(hostName.c_str(), nullptr, nullptr, &answers) != 0) return {};
    Lookup lookup{.isResolved = true};
    // A host with only IPv6 addresses counts as resolved but has no address here, so callers can
    // tell it from a failed lookup.
    for (const addrinfo* answer = answers; answer && !lookup.firstIPv4; answer = answer->ai_next)
        if (answer->ai_family == AF_INET) lookup.firstIPv4 = reinterpret_cast<sockaddr_in*>(answer->ai_addr)->sin_addr;
    freeaddrinfo(answers);
    return lookup;
}

DatagramSocket::DatagramSocket(int type, int protocol, in_addr address, uint16_t port)
    : descriptor(socket(AF_INET, type | SOCK_CLOEXEC, protocol)) {
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = address};
    isOpen = descriptor >= 0 && connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0;
}

DatagramSocket::~DatagramSocket() {
    if (descriptor >= 0) close(descriptor);
}

bool DatagramSocket::Send(std::string_view bytes) {
    return isOpen && send(descriptor, bytes.data(), bytes.size(), 0) == std::ssize(bytes);
}

std::optional<std::string> DatagramSocket::Receive(double timeoutSeconds) {
    pollfd readable{descriptor, POLLIN};
    // A caller's remaining time may have dropped below zero, which poll would take as no limit. So
    // -0.2 becomes 0, one look without waiting, and 2.5 becomes 2500 milliseconds.
    if (!isOpen || poll(&readable, 1, std::clamp(timeoutSeconds * 1000, 0.0, 1e9)) != 1) return std::nullopt;
    char bytes[1500];
    const ssize_t count = recv(descriptor, bytes, sizeof bytes, MSG_DONTWAIT);
    return count < 0 ? std::nullopt : std::optional(std::string(bytes, count));
}

}  // namespace VantorModule::Network
