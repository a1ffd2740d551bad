// The sync gateway's replies: any reply opens to an answer, an envelope keeps its inner response whole, and the data of
// a sync reads back as itself once it has been read.

#include "fuzz/fuzz_target.h"
#include "net/codecs/crypto.h"
#include "net/sync/sync_function_client.h"
#include "net/sync/sync_messages.h"
#include "net/sync/sync_result.h"

namespace {

namespace Protocol = DataSyncProtocol;
using EntryProtocol::ErrorCode;
using flatbuffers::GetString;
using VantorModule::Network::Bytes;

// The decoders enter at successive depths: the encrypted reply, the envelope, the response inside
// it and the JSON inside that. Mutated bytes seldom decrypt to anything useful, so the later three
// start beyond the encryption.
enum Decoder { kReply, kEnvelope, kResponse, kData, kCount };

// What the game reads of a sync's answer.
void ReadResult(SyncResult::TYPE type, const std::string& syncId, const std::string& data) {
    const RemoteSyncResult result(type, syncId, data);
    fuzz::Check(result.SyncId() == syncId, "A result keeps its sync id");
    const std::optional<std::string> json = result.GetRawJsonValue();
    // The lookup by path is run for its own sake, on whatever data there is, and its result is
    // dropped.
    result.GetRawJsonValue("progress/level");
    if (!json) return;
    // The result may report another type than it was given, but not when it kept its data.
    fuzz::Check(result.Type() == type, "Data is only kept from a readable answer");
    // Takes the kept JSON through a second result, as SUCCESS whatever the first type was. The
    // comparison is with json and not with data, whose text may be spelled differently.
    const RemoteSyncResult again(SyncResult::TYPE::SUCCESS, syncId, *json);
    fuzz::Check(again.Type() == SyncResult::TYPE::SUCCESS && again.GetRawJsonValue() == json,
                "The data of a sync reads back as itself");
}

template <class Response>
void ReadSync(const Bytes& bytes) {
    // FlatBuffers are read in place, so response points into bytes and must not outlive them. The
    // cast carries the number of the wire's result over unchanged, so both enums have to number
    // their results alike.
    if (const auto* response = SyncMessages::Read<Response>(bytes))
        ReadResult(static_cast<SyncResult::TYPE>(response->Result()), GetString(response->SyncId()),
                   GetString(response->Data()));
}

// Tries the same bytes as each kind of response, since a buffer may pass for more than one.
// Strings are fetched because a field is only followed when it is accessed; GetString gives an
// empty string for an absent one.
void ReadResponses(const Bytes& bytes) {
    ReadSync<Protocol::SyncResponse>(bytes);
    ReadSync<Protocol::SyncWithUniqueIdResponse>(bytes);
    if (const auto* response = SyncMessages::Read<Protocol::SyncWithUniqueIdResponse>(bytes))
        GetString(response->FixedNewSyncId());
    if (const auto* response = SyncMessages::Read<Protocol::MigrateSyncIdResponse>(bytes))
        GetString(response->SyncId());
    if (const auto* response = SyncMessages::Read<Protocol::RemoveUserResponse>(bytes))
        Protocol::EnumNameSyncResult(response->Result());
    SyncMessages::Read<Protocol::SaveDataResponse>(bytes);
    SyncMessages::Read<Protocol::CheckDuplicateLoginResponse>(bytes);
}

std::string Sealed(const Bytes& envelope) { return Crypto::EncryptWithAES(envelope); }

Bytes Envelope(const Bytes& inner, ErrorCode error = ErrorCode::None) {
    // inner is passed by address even when empty, so the envelope then holds an empty data field
    // rather than none.
    return SyncMessages::Build(EntryProtocol::CreateEntryResponseDirect, error, &inner);
}

Bytes AsBytes(std::string_view text) { return {text.begin(), text.end()}; }
std::string AsText(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A variable is there to have its initialiser run at start-up, so the key is set before Seeds() or
// an input encrypts anything.
const bool hasKey = [] {
    Crypto::SetKeyIV("fuzz-sync-key-16");
    return true;
}();

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    const Bytes sync =
        SyncMessages::Build(Protocol::CreateSyncWithUniqueIdResponseDirect, Protocol::SyncResult::Success, "id-1",
                            R"({"progress": {"level": 12, "words": ["CAT", "DOG"]}, "coins": 150})", "fixed");
    // One sync response serves three depths: sealed, as a bare envelope and on its own.
    const Bytes envelope = Envelope(sync);
    const std::string reply = Sealed(envelope);
    const Bytes failed = Envelope({}, ErrorCode::Maintaining);
    return {fuzz::Chosen(kReply, reply), fuzz::Chosen(kEnvelope, AsText(envelope)),
            fuzz::Chosen(kEnvelope, AsText(failed)), fuzz::Chosen(kResponse, AsText(sync)),
            fuzz::Chosen(kData, R"({"a": [1, 2.5, "x", null, true], "b": {"c": {}}})")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto [decoder, input] = fuzz::Choose(data, size, kCount);
    switch (decoder) {
        case kReply: {
            const auto answer = SyncFunctionClient::OpenEnvelope(std::string(input));
            // The reverse is not asked for: an answer without error may still have no data.
            fuzz::Check(!answer.data || answer.error == ErrorCode::None, "Only an answer without error has data");
            if (answer.data) ReadResponses(*answer.data);
            break;
        }
        case kEnvelope: {
            const Bytes bytes = AsBytes(input);
            const auto answer = SyncFunctionClient::OpenEnvelope(Sealed(bytes));
            // Reads the envelope directly as well, to have something to hold OpenEnvelope's answer
            // against. Unreadable bytes must give NetworkError; for readable ones the data is
            // compared if there is no error and the field is present.
            const auto* envelope = SyncMessages::Read<EntryProtocol::EntryResponse>(bytes);
            fuzz::Check(bool(envelope) || answer.error == ErrorCode::NetworkError, "A broken envelope is no answer");
            if (envelope && envelope->Error() == ErrorCode::None && envelope->Data())
                fuzz::Check(answer.data == Bytes(envelope->Data()->begin(), envelope->Data()->end()),
                            "An envelope gives its inner response whole");
            break;
        }
        case kResponse: {
            const Bytes bytes = AsBytes(input);
            const auto answer = SyncFunctionClient::OpenEnvelope(Sealed(Envelope(bytes)));
            // Holds for any bytes, whether or not they form a response. For an empty input the
            // answer must hold an empty buffer, as an optional without a value does not equal one.
            fuzz::Check(answer.data == bytes, "An envelope gives its inner response whole");
            ReadResponses(bytes);
            break;
        }
        case kData: ReadResult(SyncResult::TYPE::SUCCESS, "id", std::string(input)); break;
    }
    return 0;
}
