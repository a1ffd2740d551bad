#include <bit>
#include <cstring>

#include "device/settings.h"
#include "engine/base/strings.h"
#include "engine/time/clock.h"
#include "net/time/time_extensions.h"
#include "net/time/time_getter.h"
#include "net/web/datagram.h"

namespace VantorModule::TimeUtility::Implements {
namespace {

constexpr size_t kPacketSize = 48;
constexpr size_t kTransmitStampAt = 40;
// No leap warning, version 3, a client.
constexpr char kRequestHeader = 0x1B;
constexpr uint16_t kNtpPort = 123;
constexpr double kReceiveTimeout = 0.5;

// Empty after any failure.
std::string Exchange(const std::string& server) {
    const auto hostAndPort = Strings::Split(server, ':');
    const auto address = Network::LookUpHost(hostAndPort.front()).firstIPv4;
    if (!address) return {};
    const int port = hostAndPort.size() == 2 ? Strings::ToInt(hostAndPort[1]).value_or(kNtpPort) : kNtpPort;

    std::string request(kPacketSize, '\0');
    request[0] = kRequestHeader;
    Network::DatagramSocket socket(SOCK_DGRAM, IPPROTO_UDP, *address, port);
    return socket.Send(request) ? socket.Receive(kReceiveTimeout).value_or("") : "";
}

uint64_t BigEndianAt(std::string_view bytes, size_t offset) {
    uint32_t value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return std::endian::native == std::endian::big ? value : NtpTimeGetter::SwapEndianness(value);
}

}  // namespace

uint32_t NtpTimeGetter::SwapEndianness(uint32_t x) { return __builtin_bswap32(x); }

TimeReading NtpTimeGetter::ParseNetworkTime(std::string_view bytes) {
    if (bytes.size() < kPacketSize) return {};
    const uint64_t seconds = BigEndianAt(bytes, kTransmitStampAt);
    const uint64_t fraction = BigEndianAt(bytes, kTransmitStampAt + 4);
    const uint64_t milliseconds = seconds * 1000 + (fraction * 1000 >> 32);
    if (milliseconds == 0) return {false, Clock::UtcNow()};
    return {true, DateTimeExtension::AddMilliseconds(DateTime(1900, 1, 1), milliseconds)};
}

Task<TimeReading> NtpTimeGetter::GetTime() {
    const std::string server = device::Settings::Text("time.ntpHost");
    if (server.empty()) co_return TimeReading{};
    auto exchange = Network::OnWorker<std::string>([server] { return Exchange(server); });
    const CancelToken token = BeginFetch();
    // The getter itself may be gone after this.
    const std::string answer = co_await exchange;
    token.ThrowIfCanceled();
    co_return ParseNetworkTime(answer);
}

}  // namespace VantorModule::TimeUtility::Implements
