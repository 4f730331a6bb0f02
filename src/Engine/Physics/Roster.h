#pragma once

#include <vector>

namespace Engine {

/// The enabled components of one kind, in no particular order. Each keeps its own place in `rosterSlot_`, so that
/// joining and leaving take no search.
template <class T>
class Roster {
 public:
  void Add(T& member) {
    member.rosterSlot_ = static_cast<int>(members_.size());
    members_.push_back(&member);
  }

  /// Harmless for one that is not a member.
  void Remove(T& member) {
    if (member.rosterSlot_ < 0) return;
    members_.back()->rosterSlot_ = member.rosterSlot_;
    members_[member.rosterSlot_] = members_.back();
    members_.pop_back();
    member.rosterSlot_ = -1;
  }

  /// For walks that call no game code.
  const std::vector<T*>& Members() const { return members_; }

 private:
  std::vector<T*> members_;
};

}  // namespace Engine
