#include <netinet/ip_icmp.h>

#include "engine/base/console.h"
#include "engine/time/date_time.h"
#include "net/web/datagram.h"
#include "net/web/web_request_helper.h"

namespace VantorModule::Network {
namespace {

constexpr int kNoAnswer = -1;
// Type, code, checksum, id and sequence number.
constexpr char kEchoRequest[] = {ICMP_ECHO, 0, '\xf7', '\xff', 0, 0, 0, 0};

// A raw socket hears all ICMP of its peer, each packet behind its IP header.
bool IsEchoReply(std::string_view packet, int socketType) {
    const size_t start = socketType == SOCK_RAW && !packet.empty() ? (packet[0] & 0x0F) * 4 : 0;
    return start < packet.size() && packet[start] == ICMP_ECHOREPLY;
}

int Ping(in_addr address, double timeout) {
    // Which kind a process may open depends on the system's settings and on who runs it.
    for (const int socketType : {SOCK_DGRAM, SOCK_RAW}) {
        DatagramSocket socket(socketType, IPPROTO_ICMP, address);
        const auto elapsed = [sentAt = std::chrono::steady_clock::now()] {
            return TimeSpan(std::chrono::steady_clock::now() - sentAt).count();
        };
        if (!socket.Send({kEchoRequest, sizeof kEchoRequest})) continue;
        while (const auto packet = socket.Receive(timeout - elapsed()))
            if (IsEchoReply(*packet, socketType)) return static_cast<int>(elapsed() * 1000);
        break;
    }
    return kNoAnswer;
}

}  // namespace

Task<int> WebRequestHelper::CheckPing(std::string hostName, float timeout) {
    auto lookingUp = OnWorker<Lookup>([hostName] { return LookUpHost(hostName); });
    const Lookup lookup = co_await lookingUp;
    if (!lookup.isResolved) Console::Info("Dns.GetHostEntryAsync fail");
    if (!lookup.firstIPv4) co_return kNoAnswer;

    auto pinging = OnWorker<int>([address = *lookup.firstIPv4, timeout] { return Ping(address, timeout); });
    co_return co_await pinging;
}

}  // namespace VantorModule::Network
