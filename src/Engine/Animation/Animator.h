#pragma once

#include <map>
#include <set>
#include <string>

#include "Engine/Animation/ClipPlayer.h"

namespace Engine {

class StateBehaviour;

/// Is in one state at a time, each a clip, and moves between them as its parameters say. It begins in the first, and
/// hiding it takes it back there and clears the parameters.
class Animator : public ClipPlayer {
 public:
  static void Describe(Schema<Animator>& schema);

  /// Goes to the state at once, unless it is there already.
  void Play(const std::string& state);
  /// Starts the current state again.
  void Replay();
  /// Back to the beginning of the first state, with the parameters cleared.
  void Reset();
  void SetClips(ClipSet clips);
  std::string_view State() const { return head_.Name(); }

  /// A trigger stays set until a state takes it.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetBool(const std::string& name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetInteger(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  /// 0 for one that was never set.
  float GetFloat(const std::string& name) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Step(float seconds) override;

 private:
  void Enter(SharedClip state);
  void Leave();
  bool CanEnter(const Clip& state) const;
  void FollowTriggers();
  void FollowConditions();
  void TellBehaviours();

  Playhead head_;
  bool justEntered_ = false;
  std::set<std::string> triggers_;
  std::map<std::string, float> parameters_;
  std::vector<Ref<StateBehaviour>> behaviours_;
};

}  // namespace Engine
