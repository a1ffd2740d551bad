#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/time/date_time.h"
#include "modules/json/convert_value.h"

// A key-value store with typed reads and writes. Flags, ints, floats, texts and dates are kept as such, and any other
// type through its JSON conversions. A failure is logged and answered with the default, or with false.
class IRecorder {
public:
    using Json = nlohmann::ordered_json;
    using Value = std::variant<Json, bool, int, float, std::string, DateTime>;

    virtual ~IRecorder() = default;

    template <class T>
    T Get(const std::string& key, T defaultValue) const {
        return TryGet<T>(key, ToValue(defaultValue)).value_or(std::move(defaultValue));
    }
    // For objects: nothing when the key is missing, holds null or is unreadable.
    template <class T>
    std::optional<T> Find(const std::string& key) const {
        return TryGet<T>(key, ToValue(Json()));
    }

    // Does not flush.
    template <class T>
    bool Set(const std::string& key, const T& value) try {
        Write(key, ToValue(value));
        return true;
    } catch (const std::exception&) {
        ReportFailedWrite(typeid(T));
        return false;
    }

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void SaveAll() = 0;
    virtual void DeleteAll() = 0;

protected:
    // The value under a key that exists, in the kind of the default. May throw.
    virtual Value Read(const std::string& key, const Value& defaultValue) const = 0;
    virtual void Write(const std::string& key, const Value& value) = 0;
    virtual void ReportFailedRead(const std::string& key, const std::type_info& type, const char* reason) const = 0;
    virtual void ReportFailedWrite(const std::type_info&) const {}

private:
    template <class T>
    static constexpr bool kIsKeptAsSuch = PlainValue<T> || std::same_as<T, DateTime>;

    template <class T>
    static Value ToValue(const T& value) {
        if constexpr (kIsKeptAsSuch<T>)
            return Value(std::in_place_type<T>, value);
        else if constexpr (std::is_array_v<T> || std::same_as<T, const char*> || std::same_as<T, std::string_view>)
            return ToValue(std::string(value));
        else
            return Value(std::in_place_type<Json>, value);
    }

    template <class T>
    std::optional<T> TryGet(const std::string& key, const Value& defaultValue) const try {
        if (!HasKey(key)) return std::nullopt;
        const Value value = Read(key, defaultValue);
        if constexpr (kIsKeptAsSuch<T>) {
            return std::get<T>(value);
        } else {
            const Json& json = std::get<Json>(value);
            return json.is_null() ? std::nullopt : std::optional<T>(json.get<T>());
        }
    } catch (const std::exception& error) {
        ReportFailedRead(key, typeid(T), error.what());
        return std::nullopt;
    }
};

// A recorder that knows its keys and counts its saves.
class IDocument : public virtual IRecorder {
public:
    virtual int Version() const = 0;
    virtual std::vector<std::string> GetKeys() const = 0;
    // The value as JSON of its own kind; null for a missing key.
    virtual Json Export(const std::string& key) const = 0;
};

// One record object under one key of a recorder, which must outlast it.
template <class TRecord>
class RecordBase {
public:
    explicit RecordBase(IRecorder& recorder) : recorder(&recorder) {}
    virtual ~RecordBase() = default;

    IRecorder& Recorder() const { return *recorder; }

    // Loaded at first use.
    TRecord& Record() {
        if (!record) record = Load();
        return *record;
    }
    // Flushing is left to the owner.
    virtual void Save() { recorder->Set(Key(), Record()); }

protected:
    virtual std::string Key() const = 0;
    virtual TRecord Load() { return recorder->template Find<TRecord>(Key()).value_or(TRecord()); }
    void SetRecorder(IRecorder& other) { recorder = &other; }

private:
    IRecorder* recorder;
    std::optional<TRecord> record;
};
