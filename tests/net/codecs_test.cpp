/*
 * Holds the codecs against independent references: encryption against the openssl program,
 * compression against zlib, and serialization against its own round trip. Bad input of whatever
 * kind has to end in a CodecError and in no other exception. The encryption tests need a shell
 * with base64 and openssl. They read the current key from Crypto at the time of the call, so a key
 * changed by one test does not upset the comparison in another.
 */
#include <zlib.h>

#include "net/codecs/compresser.h"
#include "net/codecs/serializer.h"
#include "net/net_support.h"
#include "platform/util/encoding.h"

namespace {

using namespace std::string_literals;

// Pipes the text through the openssl command and returns its Base64 output, or an empty string if
// nothing was printed. The text travels as Base64 so that quotes and non-ASCII bytes survive the
// shell. The same hex string serves as key and as initial vector.
std::string OpensslEncrypt(const std::string& text) {
    const std::string key = Encoding::ToHex(Crypto::Key());
    const std::string command = "echo '" + Encoding::ToBase64(text) +
                                "' | base64 -d | openssl enc -aes-128-cbc -a -A -K " + key + " -iv " + key;
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    // One read of at most 255 characters must hold the whole result, so the texts passed in have
    // to stay short.
    char line[256] = "";
    return std::fgets(line, sizeof line, output.get()) ? std::string(line, std::strcspn(line, "\n")) : "";
}

TEST(Crypto, AgreesWithOpenssl) {
    // The second text is exactly 16 bytes, one AES block, so padding has to add a whole further
    // block.
    for (const std::string text : {"", "sixteen letters!", "café 🌲"}) {
        EXPECT_EQ(Crypto::EncryptWithAES(text), OpensslEncrypt(text));
        EXPECT_EQ(Crypto::DecryptWithAES(OpensslEncrypt(text)), text);
    }
    // Bytes are turned into Base64 text before they are encrypted, unlike a string, which is
    // encrypted as it is.
    EXPECT_EQ(Crypto::EncryptWithAES(std::vector<uint8_t>{0, 255}), OpensslEncrypt("AP8="));
    // The same two characters as UTF-8, UTF-16 and UTF-32, recognised by their byte order marks.
    // The s suffix keeps the zero bytes, which would otherwise end the literals.
    for (const std::string& marked :
         {"\xEF\xBB\xBFé🌲"s, "\xFF\xFE\xE9\0\x3C\xD8\x32\xDF"s, "\0\0\xFE\xFF\0\0\0\xE9\0\x01\xF3\x32"s})
        EXPECT_EQ(Crypto::DecryptWithAES(OpensslEncrypt(marked)), "é🌲");
}

TEST(Crypto, RefusesBadKeysAndCipherTexts) {
    const std::string secret = Crypto::EncryptWithAES("secret");
    EXPECT_THROW(Crypto::SetKeyIV("short"), CodecError);
    // A refused key must leave the former one in force.
    EXPECT_EQ(Crypto::DecryptWithAES(secret), "secret");

    Crypto::SetKeyIV("another 16 bytes");
    for (const std::string& text : {secret, "not Base64!"s, "AAAA"s, ""s})
        EXPECT_THROW(Crypto::DecryptWithAES(text), CodecError) << text;
}

TEST(Compresser, SpeaksZlibsStreamWithoutItsWrapper) {
    for (const std::string& text : {""s, "café 🌲"s, std::string(100'000, 'w')}) {
        std::vector<Bytef> wrapped(compressBound(text.size()));
        uLongf size = wrapped.size();
        ASSERT_EQ(compress(wrapped.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size()), Z_OK);
        // zlib puts a 2-byte header before the raw deflate data and a 4-byte checksum after it.
        // Here size is already the length that compress wrote, not the capacity it was given.
        const std::string raw(wrapped.begin() + 2, wrapped.begin() + size - 4);

        EXPECT_EQ(Compresser::Zip(text), Encoding::ToBase64(raw));
        // Compared inside EXPECT_TRUE so that a failure does not print 100,000 letters.
        EXPECT_TRUE(Compresser::Unzip(Encoding::ToBase64(raw)) == text);
        EXPECT_THROW(Compresser::Unzip(Encoding::ToBase64(raw.substr(0, raw.size() / 2))), CodecError);
    }
}

enum class Side { Left, Right };

struct Cell {
    bool operator==(const Cell&) const = default;
    int x, y;
};

struct Move {
    bool operator==(const Move&) const = default;
    std::string word;
    std::vector<Cell> cells;
    Side side;
    bool isHidden;
    int64_t at;
    float speed;
    double score;
};

struct Serializing : testing::Test {
    Serializing() {
        Serializer::Register("Cell", &Cell::x, &Cell::y);
        Serializer::Register("Move", &Move::word, &Move::cells, &Move::side, &Move::isHidden, &Move::at, &Move::speed,
                             &Move::score);
    }

    // 1LL << 40 does not fit in 32 bits, and 0.1f and 0.2 have no exact binary form, so a narrowed
    // or rounded number would break the exact comparison.
    const Move move{"fern", {{1, 2}, {-3, 4}}, Side::Right, true, 1LL << 40, 0.1f, 0.2};
};

TEST_F(Serializing, GivesBackOnlyTheTypeThatWasWritten) {
    const std::string text = Serializer::SerializeWithBinaryFormatter(move);
    EXPECT_EQ(Serializer::DeserializeWithBinaryFormatter<Move>(text), move);
    EXPECT_THROW(Serializer::DeserializeWithBinaryFormatter<Cell>(text), CodecError);
    // A type that was never registered cannot be written either.
    EXPECT_THROW(Serializer::ToBytes(std::vector<char>()), CodecError);
}

TEST_F(Serializing, HostileBytesAreAnErrorAndNothingWorse) {
    const std::string bytes = Serializer::ToBytes(move);
    std::string nested;
    while (nested.size() < 1'000'000) nested += "\7\1\0\0\0"s;
    for (const std::string& hostile : {bytes + "!", nested, "\7\xff\xff\xff\xff"s, "\6\xff\xff\xff\xff"s})
        EXPECT_THROW(Serializer::FromBytes(hostile), CodecError);

    // No proper prefix may be accepted, from the empty one up to all but the last byte.
    for (size_t at = 0; at < bytes.size(); ++at) {
        EXPECT_THROW(Serializer::FromBytes(bytes.substr(0, at)), CodecError);
        for (char byte = 0; byte < 10; ++byte) {
            try {
                // A changed byte may still give a valid Move with other contents, so either that
                // or a CodecError passes. Any other type or exception fails the test.
                EXPECT_EQ(Serializer::FromBytes(std::string(bytes).replace(at, 1, 1, byte)).type(), typeid(Move));
            } catch (const CodecError&) {
            }
        }
    }
}

}  // namespace
