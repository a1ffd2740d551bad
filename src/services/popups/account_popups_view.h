/*
 * Holds the paths under which the account popups are registered and later opened. Both sides must
 * use the same constant, since a path without a template makes the opening throw.
 */
#pragma once

namespace AccountTemplate {

inline constexpr char kDeletionRoot[] = "AccountDeletion/AccountDeletionConsentRoot";
// Followed by "portrait" or "landscape".
inline constexpr char kDeletionConsent[] = "AccountDeletion/AccountDeletionConsent.";
inline constexpr char kDeletionConfirm[] = "AccountDeletion/AccountDeletionConfirm";
inline constexpr char kDeletionFail[] = "AccountDeletion/AccountDeletionFail";
inline constexpr char kDeletionComplete[] = "AccountDeletion/AccountDeletionComplete";
inline constexpr char kSessionRoot[] = "SessionExpired/SessionExpiredRoot";
inline constexpr char kSessionQuit[] = "SessionExpired/SessionExpiredQuit";

}  // namespace AccountTemplate

void RegisterAccountTemplates();
