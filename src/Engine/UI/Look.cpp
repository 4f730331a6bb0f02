/*
 * Lets each enabled styler change one look in component order, so later ones build on earlier
 * ones.
 */
#include "Engine/UI/Look.h"

#include "Engine/Scene/Component.h"

namespace Engine {

Look Look::Of(const Object& object) {
  Look look;
  for (const auto& component : object.Components()) {
    const auto* styler = dynamic_cast<const Styler*>(component.get());
    if (styler && component->IsEnabled()) styler->Style(look);
  }
  return look;
}

}  // namespace Engine
