/*
 * Runs a state machine whose states are clips. Triggers and parameters only record what callers
 * want; the state changes in Step, which looks at triggers, then conditions, then tells the
 * behaviours, and last poses or advances the clip. Play, Replay and Reset change it at once, and
 * every entry goes through Enter.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Schema<Animator>& schema) {
  schema.Extends<ClipPlayer>();
  schema.Operation("Play", &Animator::Play);
  schema.Operation("Replay", &Animator::Replay);
  schema.Operation("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(const std::string& state) {
  if (const SharedClip clip = clips_.Find(state); clip && clip != head_.clip) Enter(clip);
}

void Animator::Replay() { Enter(head_.clip); }

void Animator::Reset() {
  Leave();
  Enter(clips_.First());
}

void Animator::SetClips(ClipSet clips) {
  clips_ = std::move(clips);
  Reset();
}

void Animator::SetTrigger(const std::string& name) {
  // A name that no clip listens to is dropped, since nothing would ever take it out of the set.
  if (std::ranges::count(clips_.All(), name, &Clip::trigger) > 0) triggers_.insert(name);
}

float Animator::GetFloat(const std::string& name) const {
  const auto parameter = parameters_.find(name);
  return parameter == parameters_.end() ? 0 : parameter->second;
}

void Animator::OnEnable() {
  behaviours_ = Owner().GetAll<StateBehaviour>();
  if (!head_.clip) Enter(clips_.First());
}

void Animator::OnDisable() {
  // Disabling the component alone only freezes it.
  if (!Owner().IsActiveInHierarchy()) Leave();
}

void Animator::Step(float seconds) {
  FollowTriggers();
  FollowConditions();
  TellBehaviours();
  // Read after the behaviours have run, because their hooks receive this animator and can change
  // its state.
  const SharedClip state = head_.clip;
  if (!state) return;
  if (!state->by.empty()) {
    // The parameter replaces the clock here, so such a state never ends by itself and its next is
    // not followed.
    rig_.Pose(Owner(), *state, GetFloat(state->by));
  } else if (Advance(head_, seconds) && !state->next.empty()) {
    Enter(clips_.Find(state->next));
  }
}

void Animator::Enter(SharedClip state) {
  justEntered_ = true;
  Switch(head_, state, state && state->loop);
}

void Animator::Leave() {
  triggers_.clear();
  parameters_.clear();
  Switch(head_, nullptr, false);
}

bool Animator::CanEnter(const Clip& state) const {
  return state.from.empty() || std::ranges::find(state.from, State()) != state.from.end();
}

void Animator::FollowTriggers() {
  if (triggers_.empty()) return;
  // States are tried in written order. A trigger whose state cannot be entered from here stays set
  // for a later step.
  for (const SharedClip& state : clips_.All()) {
    if (!CanEnter(*state) || triggers_.erase(state->trigger) == 0) continue;
    // A state that lasts must not stutter under a trigger that is set every frame; a passing one starts over.
    if (state != head_.clip || !state->next.empty()) return Enter(state);
  }
}

void Animator::FollowConditions() {
  // The comparison is exact, and an unset parameter counts as 0, so a condition of false holds
  // from the start.
  const auto holds = [this](const auto& condition) { return GetFloat(condition.first) == condition.second; };
  for (const SharedClip& state : clips_.All()) {
    if (state->when.empty() || !std::ranges::all_of(state->when, holds)) continue;
    // An earlier state whose conditions still hold keeps its place, even if those of a later one
    // hold too.
    if (state == head_.clip) return;
    if (CanEnter(*state)) return Enter(state);
  }
}

void Animator::TellBehaviours() {
  const auto hook = std::exchange(justEntered_, false) ? &StateBehaviour::OnStateEnter : &StateBehaviour::OnStateUpdate;
  // A hook may alter the list or the state, so size, element and state are read afresh each time
  // round.
  for (size_t i = 0; i < behaviours_.size(); ++i) {
    const Ref<StateBehaviour> behaviour = behaviours_[i];
    if (behaviour && behaviour->IsActiveAndEnabled() && behaviour->AppliesTo(State())) (*behaviour.*hook)(*this);
  }
}

}  // namespace Engine
