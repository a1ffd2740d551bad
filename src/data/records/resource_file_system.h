#pragma once

#include "data/records/json_file_system.h"

// The game's storage: records in the preference store, texts in the data folder.
class ResourceFileSystem final : public IJsonFileSystem {
public:
    std::optional<std::string> Read(const std::string& name) override;
    // The game never writes its level texts: this only logs an error.
    void Write(const std::string& name, const std::string& text) override;
    std::string LoadContext(const std::string& key) override;
    void SaveContext(const std::string& key, const std::string& text) override;

    // The data set's folder among the texts.
    static inline std::string subPath;
};
