/*
 * Maps a trigger's text to its kind by position in `listType`, and derives from the kind which
 * numbers the editor hides.
 */
#include "Game/Corvane/Core/PointAndAction.h"

#include "Engine/Core/Schema.h"

namespace Corvane {

void PointAndAction::Describe(Engine::Schema<PointAndAction>& schema) {
  schema.Field("listAcitonName", &PointAndAction::listAcitonName);
  schema.Field("type", &PointAndAction::type);
  schema.Field("x", &PointAndAction::x);
  schema.Field("y", &PointAndAction::y);
  schema.Field("actionName", &PointAndAction::actionName);
}

TriggerKind PointAndAction::KindOf(std::string_view type) {
  // The search stops before the last entry, so a miss and the last text both give index 8,
  // `AtPointThenDelay`. The cast needs `listType` and `TriggerKind` in the same order.
  return static_cast<TriggerKind>(std::find(listType.begin(), listType.end() - 1, type) - listType.begin());
}

bool PointAndAction::HideX() const {
  const TriggerKind kind = KindOf(type);
  return kind == TriggerKind::Started || kind == TriggerKind::DeadByPlayer || kind == TriggerKind::TimeOut;
}

// An unknown text counts as the last kind, so it hides neither number.
bool PointAndAction::HideY() const { return KindOf(type) != TriggerKind::AtPointThenDelay; }

}  // namespace Corvane
