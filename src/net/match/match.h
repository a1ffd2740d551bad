#pragma once

#include <any>
#include <string>

#include "engine/base/event.h"

class MatchImplBase;

// A real-time match of one against one: open, both ready, play, finish under the master's control, perhaps a rematch.
// Whatever is sent must be known to the Serializer. A call that comes before SetActive is logged and fails.
namespace Match {

// The numbers travel.
enum class RematchAnswer { None, Yes, No };

struct User {
    std::any userData;
    bool ready = false;
    RematchAnswer rematchAnswer = RematchAnswer::None;
};

using BoolCallback = std::function<void(bool)>;
using ReadyCallback = std::function<void(const User& opponent, const std::any& message)>;

inline Event<const std::any&> OnSend;
inline Event<const std::any&> OnRecv;
// With the finishing packet.
inline Event<const std::any&> OnFin;
// True when the opponent's side caused it.
inline Event<bool> OnClose;

void SetActive(std::shared_ptr<MatchImplBase> impl);
std::string TypeName();

bool IsOpen();
// Null before the first match has opened.
User* Me();
User* Opponent();
// This device controls the finish.
bool IsMaster();
void SetIsMaster(bool isMaster);
void InitUser();

void Open(int gameVariant, BoolCallback callback);
// The callback comes once both sides are ready.
void Ready(std::any userData, std::any pkt, ReadyCallback callback);
void Send(const std::any& msg);
void Fin(const std::any& pkt);
// The callback hears whether both sides want one.
void ReMatch(bool answer, BoolCallback callback);
void Close(bool opponent);

}  // namespace Match
