#pragma once

#include <optional>
#include <string>

namespace device {

// Where passwords and tokens are kept. On the desktop that is one file under authenticated encryption, with a random
// key for each installation in a file that only its owner can read. What was tampered with reads as absent.
class ProtectedStorage {
public:
    static ProtectedStorage& Get();
    virtual ~ProtectedStorage() = default;

    virtual std::optional<std::string> Read(const std::string& name) = 0;
    // False when it could not be stored; what was there stays.
    virtual bool Write(const std::string& name, const std::string& secret) = 0;
    virtual bool Remove(const std::string& name) = 0;
    // Everything, and the key with it.
    virtual void Clear() = 0;
};

}  // namespace device
