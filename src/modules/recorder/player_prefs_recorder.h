#pragma once

#include "modules/recorder/recorder.h"

// Records in the preference store: flags as 1 or 0, dates as "yyyy-MM-dd HH:mm:ss", objects as compact JSON.
class PlayerPrefsRecorder : public virtual IRecorder {
public:
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void SaveAll() override;
    // Empties the whole store, whoever wrote it.
    void DeleteAll() override;

protected:
    Value Read(const std::string& key, const Value& defaultValue) const override;
    void Write(const std::string& key, const Value& value) override;
    void ReportFailedRead(const std::string& key, const std::type_info& type, const char* reason) const override;
    void ReportFailedWrite(const std::type_info& type) const override;
};

// Keeps its list of keys and its version in the store too, under names that begin with the prefix.
class PlayerPrefsDocument : public PlayerPrefsRecorder, public IDocument {
public:
    static constexpr char keysKeySuffix[] = "PlayerPrefsDocument_Keys";
    static constexpr char versionKeySuffix[] = "PlayerPrefsDocument_Version";

    explicit PlayerPrefsDocument(const std::string& prefix)
        : keysKey(prefix + keysKeySuffix), versionKey(prefix + versionKeySuffix) {}

    void DeleteKey(const std::string& key) override;
    void SaveAll() override;
    // Only the document's own entries.
    void DeleteAll() override;

    int Version() const override { return Get(versionKey, 0); }
    std::vector<std::string> GetKeys() const override { return Keys(); }
    Json Export(const std::string& key) const override;

protected:
    void Write(const std::string& key, const Value& value) override;

private:
    std::vector<std::string>& Keys() const;
    void AddKey(const std::string& key);

    std::string keysKey, versionKey;
    mutable std::optional<std::vector<std::string>> keys;
};
