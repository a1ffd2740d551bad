#pragma once

#include <string>

#include "engine/base/guard.h"

// The way to customer support. Nothing happens before the HelpDeskManager exists.
namespace Help {

inline Action OnShowHelp;
inline Action OnShowContact;
inline std::function<void(const std::string& key, const std::string& value)> OnSetCustomMetaData;

inline void ShowHelp() { CallIfSet(OnShowHelp); }
inline void ShowContact() { CallIfSet(OnShowContact); }

// For every support request from now on. The first value given for a key holds.
inline void SetCustomMetaData(const std::string& key, const std::string& value) {
    CallIfSet(OnSetCustomMetaData, key, value);
}

}  // namespace Help
