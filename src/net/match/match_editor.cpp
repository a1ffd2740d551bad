/*
 * Plays a match on one device by returning sent packets to the sender after a second; the device
 * is always master.
 */
#include "net/match/match_editor.h"

#include "engine/base/console.h"
#include "platform/tasks/task_manager.h"

void MatchEditor101::OpenImpl(int) {
    Console::Info("MatchEditor101.OpenImpl");
    MakeUsers();
    side.isMaster = true;
    Later([this] { OnOpenInternal(true); });
}

void MatchEditor101::CloseImpl(bool) { Console::Info("MatchEditor101.CloseImpl"); }

void MatchEditor101::SendInternalImpl(PACKET cmd, const std::any& msg) {
    Console::Info("MatchEditor101.SendInternalImpl : " + ToString(cmd));
    // Fin() already finishes the master's side, so an echoed FIN would finish the match twice.
    if (cmd != PACKET::FIN) Later([this, cmd, msg] { OnRecvInternal(cmd, msg); });
}

void MatchEditor101::Later(Action action) { TaskManager::DoSecondsAfter(WhileAlive(pending, std::move(action)), 1); }
