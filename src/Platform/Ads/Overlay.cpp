/*
 * Puts up one overlay at a time from a template, keeps it across scenes and reports its closing
 * through a posted callback.
 */
#include "Platform/Ads/Overlay.h"

#include "Engine/Core/Completions.h"
#include "Engine/Core/Modal.h"
#include "Engine/Scene/Describe.h"

namespace Platform::Ads {

REGISTER_COMPONENT(Overlay);

void Overlay::Describe(Engine::Schema<Overlay>& schema) { schema.Operation("Close", &Overlay::Close); }

bool Overlay::Show(std::string_view templateName, std::function<void()> onClosed) {
  // Close doesn't clear shown_, so this relies on the reference testing false once the object is
  // destroyed.
  if (shown_) return false;
  shown_ = Engine::Instantiate(Engine::Template::Load(templateName))->Get<Overlay>();
  shown_->Owner().KeepAcrossScenes();
  shown_->onClosed_ = std::move(onClosed);
  Engine::Modal::Open(shown_);
  return true;
}

void Overlay::Close() {
  Owner().Destroy();
  Engine::Completions::Post(Engine::kForever, std::exchange(onClosed_, {}));
}

}  // namespace Platform::Ads
