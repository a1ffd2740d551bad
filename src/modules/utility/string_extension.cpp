#include "modules/utility/string_extension.h"

#include "engine/base/console.h"
#include "engine/base/strings.h"

namespace VantorModule::Utility::StringExtension {
namespace {

struct IndexRange {
    int64_t first = 0, last = -1;
};

IndexRange Refuse(const std::string& piece, const std::string& reason) {
    Console::Info(reason);
    Console::Info(piece + "은 변환할 수 없습니다.");
    return {};
}

IndexRange ReadPiece(const std::string& piece, int min, int max) {
    if (piece.empty()) return {};
    if (const auto number = Strings::ToInt(piece)) return {*number, *number};

    const auto ends = Strings::Split(piece, '-');
    if (ends.size() != 2) return Refuse(piece, "나눠진 부분이 하이픈으로 연결되어 있지 않습니다: " + piece);
    const auto first = ends[0].empty() ? min : Strings::ToInt(ends[0]);
    if (!first) return Refuse(piece, "하이픈 앞을 숫자로 변환할 수 없습니다: " + piece + " -> " + ends[0]);
    const auto last = ends[1].empty() ? max : Strings::ToInt(ends[1]);
    if (!last) return Refuse(piece, "하이픈 뒤를 숫자로 변환할 수 없습니다: " + piece + " -> " + ends[1]);
    if (*last < *first) return Refuse(piece, "시작 숫자가 뒤 숫자보다 큽니다. " + piece);
    return {*first, *last};
}

}  // namespace

uint64_t Hash(std::string_view str) {
    uint64_t hash = 5381;
    const auto add = [&](uint64_t unit) { hash = hash * 33 + unit; };
    for (const char32_t character : Strings::Decode(str)) {
        if (character < 0x10000) {
            add(character);
        } else {
            add(0xD800 + ((character - 0x10000) >> 10));
            add(0xDC00 + (character & 0x3FF));
        }
    }
    return hash;
}

LazySequence<int> QueryToIndices(std::string_view query, int min, int max) {
    return LazySequence<int>([pieces = Strings::Split(query, ','), next = size_t{0}, rest = IndexRange(), min,
                              max]() mutable -> std::optional<int> {
        while (rest.first > rest.last) {
            if (next == pieces.size()) return std::nullopt;
            rest = ReadPiece(pieces[next++], min, max);
        }
        return static_cast<int>(rest.first++);
    });
}

}  // namespace VantorModule::Utility::StringExtension
