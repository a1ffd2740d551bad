/*
 * Forwards each call to the one installed storage object, which is owned here. While none is
 * installed, Read finds nothing, contexts load as empty text and writes are dropped.
 */
#include "data/records/json_file_system.h"

namespace JsonFileSystem {
namespace {

std::unique_ptr<IJsonFileSystem> fsInterface;

}  // namespace

bool HasVaileFileSystem() { return fsInterface != nullptr; }

// Takes ownership and destroys the storage installed before; null goes back to having none.
void SetFileSystem(std::unique_ptr<IJsonFileSystem> fileSystem) { fsInterface = std::move(fileSystem); }

std::optional<std::string> Read(const std::string& name) {
    return fsInterface ? fsInterface->Read(name) : std::nullopt;
}

void Write(const std::string& name, const std::string& text) {
    if (fsInterface) fsInterface->Write(name, text);
}

std::string LoadContext(const std::string& key) { return fsInterface ? fsInterface->LoadContext(key) : ""; }

void SaveContext(const std::string& key, const std::string& text) {
    if (fsInterface) fsInterface->SaveContext(key, text);
}

}  // namespace JsonFileSystem
