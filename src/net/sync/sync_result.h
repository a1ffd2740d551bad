#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The outcome of a sync.
class SyncResult {
public:
    // The codes below 900 are the server's.
    enum class TYPE {
        SUCCESS = 0,
        NOT_EXIST = 100,
        NOT_MY_DATA = 201,
        NOT_POSSIBLE_TO_SYNC = 901,
        CONNECTION_FAIL = 902,
        DUPLICATE_LOGIN = 903
    };

    explicit SyncResult(TYPE type, std::string syncId = {}) : type(type), syncId(std::move(syncId)) {}
    virtual ~SyncResult() = default;

    TYPE Type() const { return type; }
    void SetType(TYPE newType) { type = newType; }
    const std::string& SyncId() const { return syncId; }

    // The returned data as JSON: all of it, or the member at a path such as "progress/level".
    virtual std::optional<std::string> GetRawJsonValue() const = 0;
    virtual std::optional<std::string> GetRawJsonValue(std::string_view key) const = 0;

private:
    TYPE type;
    std::string syncId;
};

// A result without data.
class DummySyncResult final : public SyncResult {
public:
    using SyncResult::SyncResult;

    std::optional<std::string> GetRawJsonValue() const override { return std::nullopt; }
    std::optional<std::string> GetRawJsonValue(std::string_view) const override { return std::nullopt; }
};

using MockSyncResult = DummySyncResult;

// The gateway's result.
class RemoteSyncResult final : public SyncResult {
public:
    explicit RemoteSyncResult(TYPE type, std::string syncId = {}, const std::string& jsonStr = {});

    std::optional<std::string> GetRawJsonValue() const override { return JsonAt({}); }
    std::optional<std::string> GetRawJsonValue(std::string_view key) const override;

private:
    std::optional<std::string> JsonAt(const std::vector<std::string>& path) const;

    // A FlexBuffers value; empty without data.
    std::vector<uint8_t> data;
};
