#include "Game/Foundation/Saves/SaveTroubleNotice.h"

#include "Engine/Scene/Describe.h"
#include "Engine/Time/Task.h"
#include "Engine/UI/Text.h"

REGISTER_COMPONENT(SaveTroubleNotice);

namespace {

/// Told once the disk has taken what waited, so that a player who was told of the trouble knows that it is over.
constexpr const char* kSavedAgainTerm = "save_trouble_over";

const char* TermFor(Platform::SaveTrouble::Kind kind) {
  switch (kind) {
    case Platform::SaveTrouble::Kind::Full:
      return "save_trouble_full";
    case Platform::SaveTrouble::Kind::ReadOnly:
      return "save_trouble_read_only";
    case Platform::SaveTrouble::Kind::Other:
      break;
  }
  return "save_trouble_other";
}

}  // namespace

void SaveTroubleNotice::Describe(Engine::Schema<SaveTroubleNotice>& schema) {
  schema.Field("banner", &SaveTroubleNotice::banner).Required();
  schema.Field("seconds", &SaveTroubleNotice::seconds);
}

void SaveTroubleNotice::OnWake() {
  Owner().KeepAcrossScenes();
  Platform::SaveTrouble::Began.Subscribe(this, [this](Platform::SaveTrouble::Kind kind) { Show(TermFor(kind)); });
  Platform::SaveTrouble::Ended.Subscribe(this, [this] { Show(kSavedAgainTerm); });
  // A folder that refused the first write was found before the services woke.
  if (const auto kind = Platform::SaveTrouble::Current()) Show(TermFor(*kind));
}

void SaveTroubleNotice::Show(const char* term) {
  // The news replaces what is shown at once: the stores tell it at the end of a frame, after that frame's destroys.
  if (shown_) {
    shown_->SetActive(false);
    shown_->Destroy();
  }
  shown_ = Engine::Instantiate(banner, {.parent = Owner(), .active = true});
  if (const auto label = shown_->GetInChildren<Engine::Text>()) label->SetTerm(term);
  Engine::DelayedCall(shown_, seconds, [shown = shown_] { shown->Destroy(); }).InRealTime();
}
