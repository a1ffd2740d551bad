#include "net/codecs/compresser.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "net/codecs/crypto.h"
#include "platform/util/encoding.h"

namespace {

// A negative window size asks for a stream without a wrapper.
constexpr int kRawStream = -MAX_WBITS;
constexpr int kUsualMemoryLevel = 8;

std::string RunToEnd(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int flush,
                     int (*end)(z_streamp)) {
    const std::unique_ptr<z_stream, int (*)(z_streamp)> ending(&stream, end);
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = input.size();

    std::string output;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        Bytef block[1 << 14];
        stream.next_out = block;
        stream.avail_out = sizeof block;
        status = step(&stream, flush);
        if (status != Z_OK && status != Z_STREAM_END) throw CodecError("The Deflate stream is broken");
        output.append(block, stream.next_out);
    }
    return output;
}

}  // namespace

std::string Compresser::Zip(std::string_view originStr) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawStream, kUsualMemoryLevel, Z_DEFAULT_STRATEGY);
    return Encoding::ToBase64(RunToEnd(stream, originStr, deflate, Z_FINISH, deflateEnd));
}

std::string Compresser::Unzip(std::string_view compressedStr) {
    const std::string compressed = DecodeBase64(compressedStr);
    z_stream stream{};
    inflateInit2(&stream, kRawStream);
    return RunToEnd(stream, compressed, inflate, Z_NO_FLUSH, inflateEnd);
}
