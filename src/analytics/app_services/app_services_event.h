#pragma once

#include <string>
#include <vector>

// Events that go straight to the backend's analytics, past the facade. Its collection switch follows the consent.
namespace AppServicesEvent {

// Once the backend's check has ended.
void LogEvent(std::string eventName);
// "fb_d2" on the second calendar day after the installation, and so on for each listed day; once each.
void RetentionEvent(const std::vector<int>& daysToCheck);

}  // namespace AppServicesEvent
