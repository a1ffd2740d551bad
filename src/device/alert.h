#pragma once

#include <functional>
#include <optional>
#include <string>

namespace device {

// The system's dialog, in a SystemWindow named "SystemAlert" with the buttons "positive" and "negative".
struct Alert {
    // Hears the label of the pressed button, or nothing for the back key.
    using Answer = std::function<void(const std::optional<std::string>& label)>;

    void Show(Answer answer) const;

    std::string title, message, positiveButton;
    // Empty for an alert with one button.
    std::string negativeButton;
};

}  // namespace device
