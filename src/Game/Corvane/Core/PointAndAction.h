#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class Schema;
}

namespace Corvane {

/// When a trigger runs its action, in the order of `PointAndAction::listType`.
enum class TriggerKind {
  AtPoint,
  Started,
  DeadByPlayer,
  AtMultiples,
  AtIndexFromStart,
  AtIndexFromEnd,
  TimeOut,
  AfterMilliseconds,
  AtPointThenDelay,
};

/// A trigger: it says when one of an enemy's named actions runs.
struct PointAndAction {
  static void Describe(Engine::Schema<PointAndAction>& schema);

  static constexpr std::array<std::string_view, 9> listType = {
      "Point = X",
      "Started",
      "Dead by player",
      "Point mod X = 0, Point != 0",
      "Point = Index + X",
      "Point = LastPoint - Index + X",
      "Time Out",
      "After X Millisecond",
      "Point = X and After Y seconds",
  };

  /// A text that is not in the list counts as the last.
  static TriggerKind KindOf(std::string_view type);

  // Editing aids: which of the numbers the kind ignores, and the names to choose from.
  bool HideX() const;
  bool HideY() const;
  std::vector<std::string> listAcitonName;

  std::string type;
  int x = 0;
  float y = 0;
  std::string actionName;
};

}  // namespace Corvane
