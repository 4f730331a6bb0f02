#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Engine {
class Text;
}
class SquadSelectionUnit;

/// The aircraft picker of one squad slot. Tapping the other slot's aircraft swaps the two at once.
class PopUpSquadSelection : public Engine::Component {
 public:
  static void Describe(Engine::Schema<PopUpSquadSelection>& schema);

  /// The picker edits the main slot, else the backup slot.
  static inline bool IsSelectMainAircraft = true;

  void TakeAction(int id);
  void Use();

  /// By aircraft id.
  std::vector<Engine::Ref<SquadSelectionUnit>> items;
  Engine::Ref<Engine::Text> title;

 protected:
  void OnEnable() override;

 private:
  Engine::Ref<SquadSelectionUnit> Item(int id) const;

  int _currentItem = 0;
};
