#include "net/sync/sync_result.h"

#include <flatbuffers/flexbuffers.h>
#include <flatbuffers/idl.h>

#include "engine/base/strings.h"
#include "platform/diagnostics/debugger.h"

namespace {

std::string NameOf(SyncResult::TYPE type) {
    using enum SyncResult::TYPE;
    switch (type) {
        case SUCCESS: return "SUCCESS";
        case NOT_EXIST: return "NOT_EXIST";
        case NOT_MY_DATA: return "NOT_MY_DATA";
        case NOT_POSSIBLE_TO_SYNC: return "NOT_POSSIBLE_TO_SYNC";
        case CONNECTION_FAIL: return "CONNECTION_FAIL";
        case DUPLICATE_LOGIN: return "DUPLICATE_LOGIN";
    }
    return std::to_string(static_cast<int>(type));
}

// Looked up by hand, since the library answers a missing member and a null one alike.
std::optional<flexbuffers::Reference> MemberOf(flexbuffers::Reference value, const std::string& name) {
    if (!value.IsMap()) return std::nullopt;
    const flexbuffers::Map map = value.AsMap();
    for (size_t i = 0; i < map.size(); ++i)
        if (name == map.Keys()[i].AsKey()) return map.Values()[i];
    return std::nullopt;
}

}  // namespace

RemoteSyncResult::RemoteSyncResult(TYPE type, std::string syncId, const std::string& jsonStr)
    : SyncResult(type, std::move(syncId)) {
    Debugger::Log("type : {} / syncId : {}", NameOf(type), SyncId());
    Debugger::Log("JsonStr : {}", jsonStr);
    if ((type != TYPE::SUCCESS && type != TYPE::NOT_MY_DATA) || jsonStr.empty()) return;

    flexbuffers::Builder builder(jsonStr.size(), flexbuffers::BUILDER_FLAG_SHARE_ALL);
    if (flatbuffers::Parser().ParseFlexBuffer(jsonStr.c_str(), nullptr, &builder))
        data = builder.GetBuffer();
    else
        // Not a success without data, which a caller would take for an empty cloud and write over.
        SetType(TYPE::CONNECTION_FAIL);
}

std::optional<std::string> RemoteSyncResult::GetRawJsonValue(std::string_view key) const {
    return JsonAt(Strings::Split(key, '/'));
}

std::optional<std::string> RemoteSyncResult::JsonAt(const std::vector<std::string>& path) const {
    if (data.empty()) return std::nullopt;
    std::optional value = flexbuffers::GetRoot(data);
    for (const std::string& name : path)
        if (!(value = MemberOf(*value, name))) return std::nullopt;

    std::string json;
    value->ToString(/*strings_quoted=*/true, /*keys_quoted=*/true, json);
    return json;
}
