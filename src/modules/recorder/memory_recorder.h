#pragma once

#include "modules/recorder/recorder.h"

// Records in memory, in the order of adding. An int or float is read from any value that converts to one.
class MemoryRecorder : public virtual IRecorder {
public:
    bool HasKey(const std::string& key) const override { return records.count(key) > 0; }
    void DeleteKey(const std::string& key) override { records.erase(key); }
    void SaveAll() override {}
    void DeleteAll() override { records.clear(); }

protected:
    Value Read(const std::string& key, const Value& defaultValue) const override;
    void Write(const std::string& key, const Value& value) override { records[key] = value; }
    void ReportFailedRead(const std::string& key, const std::type_info& type, const char* reason) const override;

    nlohmann::ordered_map<std::string, Value> records;
};

class MemoryDocument : public MemoryRecorder, public IDocument {
public:
    static constexpr char versionKey[] = "MemoryDocument_Version";

    void SaveAll() override { Set(versionKey, Version() + 1); }

    int Version() const override { return Get(versionKey, 0); }
    std::vector<std::string> GetKeys() const override;
    Json Export(const std::string& key) const override;
};
