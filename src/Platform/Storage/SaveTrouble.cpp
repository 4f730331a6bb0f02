/*
 * Reduces a run of refused and successful writes to two events, one when trouble begins and one
 * when it ends. The kind held in between decides whether a report is news.
 */
#include "Platform/Storage/SaveTrouble.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>

#include "Engine/Core/Log.h"

namespace Platform::SaveTrouble {
namespace {

std::optional<Kind> current;

Kind KindOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return Kind::Full;
    case EROFS:
    case EACCES:
    case EPERM:
      return Kind::ReadOnly;
    default:
      return Kind::Other;
  }
}

}  // namespace

std::optional<Kind> Current() { return current; }

void Refused(int error) {
  if (current) return;
  // Set before the event is raised, so that a handler that asks Current sees the trouble.
  current = KindOf(error);
  Engine::Log::Error(
      fmt::format("Progress cannot be saved ({}); the game goes on and tries again", std::strerror(error)));
  Began.Raise(*current);
}

void Worked() {
  if (!current) return;
  current.reset();
  Engine::Log::Info("Progress is saved again");
  Ended.Raise();
}

}  // namespace Platform::SaveTrouble
