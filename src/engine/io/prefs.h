#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The player's key-value store. Safe from any thread. Changes are committed between frames within a second, all in
// one transaction; a write that fails is reported and tried again.
namespace Prefs {

using Value = std::variant<int, float, std::string>;

// A missing key, or one that holds another kind of value, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
std::optional<Value> Find(std::string_view key);
bool HasKey(std::string_view key);
std::vector<std::string> Keys();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

// Commits now, unless a batch is open.
void Save();

// While one lives, saving waits: the last to close commits all that was set meanwhile, together with what was set
// before it opened, in one transaction. So a mark and the payment that goes with it reach the file together even when
// something saves the store between the two. Kept within one frame.
class Batch {
public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
};

}  // namespace Prefs
