#pragma once

#include <string>
#include <vector>

#include "sync_protocol_generated.h"

// The protocol's tables to and from bytes.
namespace SyncMessages {

// `Build(CreateSaveDataRequestDirect, key, deviceId, ...)`, with the fields in their order.
template <class Create, class... Fields>
std::vector<uint8_t> Build(Create create, const Fields&... fields) {
    const auto asArgument = []<class Field>(const Field& field) {
        if constexpr (std::is_same_v<Field, std::string>)
            return field.c_str();
        else if constexpr (std::is_array_v<Field>)
            return static_cast<const char*>(field);
        else
            return field;
    };
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(create(builder, asArgument(fields)...));
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

// Null unless the bytes are a sound table of that kind. It points into them.
template <class Table>
const Table* Read(const std::vector<uint8_t>& bytes) {
    flatbuffers::Verifier verifier(bytes.data(), bytes.size());
    return verifier.VerifyBuffer<Table>(nullptr) ? flatbuffers::GetRoot<Table>(bytes.data()) : nullptr;
}

}  // namespace SyncMessages
