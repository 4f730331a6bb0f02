/*
 * Routes a static call to the one instance that woke last, which outlives scene changes and keeps
 * at most one banner as current.
 */
#include "Game/Foundation/Screen/ScreenNotice.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(ScreenNotice);

void ScreenNotice::Describe(Engine::Schema<ScreenNotice>& schema) {
  schema.Field("banner", &ScreenNotice::banner).Required();
  schema.Field("seconds", &ScreenNotice::seconds);
}

void ScreenNotice::OnWake() {
  Owner().KeepAcrossScenes();
  instance_ = this;
}

void ScreenNotice::Show(const std::string& term) {
  Engine::Log::Info("Notice: " + term);
  if (instance_) instance_->Put(term);
}

void ScreenNotice::Put(const std::string& term) {
  if (shown_) shown_->Destroy();
  shown_ = Engine::Instantiate(banner, {.parent = Owner(), .active = true});
  if (const auto label = shown_->GetInChildren<Engine::Text>()) label->SetTerm(term);
  // The timer holds its own reference to this banner. Reading `shown_` when it fires could destroy
  // a newer notice before its time was up.
  Engine::DelayedCall(shown_, seconds, [shown = shown_] { shown->Destroy(); }).InRealTime();
}
