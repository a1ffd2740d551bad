#pragma once

#include <memory>
#include <optional>
#include <string>

// Where progress records, and the text form of the level data, are kept.
class IJsonFileSystem {
public:
    virtual ~IJsonFileSystem() = default;

    // Nothing when there is no such text.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    virtual void Write(const std::string& name, const std::string& text) = 0;
    // Empty when nothing is stored.
    virtual std::string LoadContext(const std::string& key) = 0;
    virtual void SaveContext(const std::string& key, const std::string& text) = 0;
};

// The installed storage; loading the level data installs the game's. Without one nothing is found or kept.
namespace JsonFileSystem {

bool HasVaileFileSystem();
void SetFileSystem(std::unique_ptr<IJsonFileSystem> fileSystem);

std::optional<std::string> Read(const std::string& name);
void Write(const std::string& name, const std::string& text);
std::string LoadContext(const std::string& key);
void SaveContext(const std::string& key, const std::string& text);

}  // namespace JsonFileSystem
