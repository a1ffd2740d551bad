// The replies of the publisher's and the game's servers: each reader takes any reply, and what it accepts is sound.

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_target.h"
#include "net/time/time_getter.h"
#include "platform/json/simple_json_converter.h"
#include "platform/web/cipher.h"
#include "services/account/orvane_backend.h"
#include "services/controlcenter/control_center.h"
#include "services/gifts/tollimer_backend.h"
#include "services/storeupdate/version_suggestion.h"
#include "services/web/json_members.h"

namespace {

using namespace TimeUtility::Implements;

// kCount is handed to fuzz::Choose as the number of readers, so it has to stay last, and a new
// reader needs a case in the switch and a seed.
enum Decoder {
    kControlCenter,
    kTimeStamp,
    kTimeJson,
    kNtp,
    kGifts,
    kGiftClaim,
    kAccount,
    kLogin,
    kSocialId,
    kVersions,
    kCipher,
    kCount
};

constexpr char kKey[] = "publisher-key-16";

// As the account and gift services' client reads a reply: a reply of the wrong shape is no reply.
template <class Reply>
std::optional<Reply> ReadRest(std::string_view text) try {
    // With a function try block, whatever standard exception the converter throws becomes nullopt,
    // also one thrown while the result is being built.
    return SimpleJsonConverter::Deserialize<Reply>(text);
} catch (const std::exception&) {
    return std::nullopt;
}

void ReadControlCenter(std::string_view text) {
    const auto data = ControlCenter::ParseControlCenterInfo(std::string(text));
    // A refused text ends the check; what follows holds for accepted replies alone.
    if (!data) return;
    for (const ControlCenter::Msg& msg : data->message) {
        // The seed's list also has a null and an empty object, so entries like these must be gone
        // from the parsed list. ToString() is called to see that it copes with the message, and
        // its text is dropped.
        fuzz::Check(!msg.IsEmpty() && !msg.idx.empty(), "Only messages with an index and content are shown");
        msg.ToString();
    }
}

void ReadNetworkTime(std::string_view bytes) {
    const TimeUtility::TimeReading reading = NtpTimeGetter::ParseNetworkTime(bytes);
    // Both checks bind successful readings only, as a failed one may carry any time. An NTP header
    // takes 48 bytes, so fewer cannot hold a whole answer.
    fuzz::Check(!reading.success || bytes.size() >= 48, "A short packet tells no time");
    // 1900 is the epoch from which NTP counts its seconds, so the earliest time a packet can state
    // is its first day.
    fuzz::Check(!reading.success || reading.time >= DateTime(1900, 1, 1), "Network time starts in 1900");
}

void ReadVersions(std::string_view text) {
    std::vector<VersionSuggestion> suggestions;
    try {
        // Broken JSON and elements of the wrong shape both throw and leave nothing to check.
        suggestions = JsonMembers::Elements<VersionSuggestion>(JsonMembers::Json::parse(text));
    } catch (const std::exception&) {
        return;
    }
    for (const VersionSuggestion& suggestion : suggestions) {
        // The priority comes from the server and may be a number without a name, as the seed's
        // second entry tries with 6. NameOf has to cope with it.
        NameOf(suggestion.UpdatePriority());
        suggestion.ToString();
        try {
            // The two exceptions caught below are accepted answers to a bad version text. Any
            // other one leaves the function and ends the run.
            suggestion.TargetVersion();
        } catch (const std::invalid_argument&) {
            // No dotted version in the text.
        } catch (const std::out_of_range&) {
            // A number too large.
        }
    }
}

void ReadCiphered(std::string_view text) {
    const auto plain = Cipher::Decrypt(text, kKey, kKey);
    if (!plain) return;
    const auto again = Cipher::Encrypt(*plain, kKey, kKey);
    // Compares the plain texts, not the ciphered ones. Testing again first means that a failed
    // encryption fails the check instead of dereferencing an empty optional.
    fuzz::Check(again && Cipher::Decrypt(*again, kKey, kKey) == plain, "A deciphered reply ciphers back");
}

}  // namespace

// Every reader has a seed, marked by Chosen with the decoder it is for. The cipher seed is
// encrypted here rather than stored, so it follows a change of kKey; value() throws if the
// encryption gives nothing.
std::vector<std::string> fuzz::Seeds() {
    return {
        Chosen(kControlCenter, R"({"protocolVer": "2.1", "userLv": 3, "message": [{"idx": "7", "title": "Hi",
            "desc": "A gift", "source": "inventory", "item": "coin", "amount": "50", "needAck": "0"}, null, {}]})"),
        Chosen(kTimeStamp, "20260310120000"),
        Chosen(kTimeJson, R"({"now": 1773144000000, "diff": "1500"})"),
        Chosen(kNtp, std::string(40, '\0') + "\xEC\x8B\x2A\x40\x80\0\0\0"),
        Chosen(kGifts, R"({"result": "success", "items": [{"_id": "a1", "type": "inventory", "itemId": "coin",
            "itemName": "Coins", "itemCount": 30}, null]})"),
        Chosen(kGiftClaim, R"({"result": "failure", "reason": "Invalid authentication credentials"})"),
        Chosen(kAccount, R"({"result": "success", "userId": "u1", "password": "p", "session": "s"})"),
        Chosen(kLogin, R"({"result": "success", "session": "s"})"),
        Chosen(kSocialId, R"({"result": "success", "userId": "u1", "password": "p"})"),
        Chosen(kVersions, R"([{"version": "1.2.3", "versionCode": 10203, "priority": 4, "message": "New"},
            {"version": "x", "priority": 6}])"),
        Chosen(kCipher, Cipher::Encrypt(R"({"userLv": 1})", kKey, kKey).value()),
    };
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input itself picks the reader, so a single corpus covers them all and a mutation can
    // move an input from one reader to another.
    const auto [decoder, input] = fuzz::Choose(data, size, kCount);
    switch (decoder) {
        case kControlCenter: ReadControlCenter(input); break;
        case kTimeStamp: KestrovaTimeGetter::ReadReply(std::string(input)); break;
        case kTimeJson: {
            const auto reading = CustomTimeGetter::ReadReply(std::string(input));
            // Both limits are excluded: a successful reading may be neither the default DateTime
            // nor the largest one.
            fuzz::Check(!reading.success || (reading.time > DateTime() && reading.time < DateTime::Max()),
                        "A server's time lies in the calendar");
            break;
        }
        case kNtp: ReadNetworkTime(input); break;
        case kGifts:
            // reply is declared in the if, so it lives through the loop that walks its items by
            // reference. A reply without a list of items is accepted and skipped.
            if (const auto reply = ReadRest<Tollimer::LoadItemsResult>(input); reply && reply->items)
                for (const ItemInfo& item : *reply->items) item.ToString();
            break;
        // The results of this and the next three readers are dropped: the check is that reading
        // ends in a value or in nullopt.
        case kGiftClaim: ReadRest<Tollimer::ReceiveItemsResult>(input); break;
        case kAccount: ReadRest<Orvane::CreateIdResponse>(input); break;
        case kLogin: ReadRest<Orvane::LoginResponse>(input); break;
        case kSocialId: ReadRest<Orvane::GetSocialIdResponse>(input); break;
        case kVersions: ReadVersions(input); break;
        case kCipher: ReadCiphered(input); break;
    }
    return 0;
}
