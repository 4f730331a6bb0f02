/*
 * Runs one drawable's Draw on a saved list state, so that neither its state changes nor an
 * exception it throws reach the caller.
 */
#include "Engine/Render/Drawable.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Describe.h"

namespace Engine {

REGISTER_COMPONENT(Drawable);

void Drawable::Describe(Schema<Drawable>& schema) { schema.Field("order", &Drawable::order); }

void Drawable::DrawInto(DrawList& list) {
  const DrawList::Scope scope(list);
  list.SetTransform(Owner().ToWorld());
  try {
    Draw(list);
  } catch (...) {
    Log::CurrentException(Whereabouts());
  }
}

}  // namespace Engine
