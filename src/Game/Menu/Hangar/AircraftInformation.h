#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Foundation/Data/AirCraftInfo.h"

namespace Engine {
class Text;
}

/// The information popup of the current aircraft: its art, rank stars, name and story, and the trial flight.
class AircraftInformation : public Engine::Component {
 public:
  static void Describe(Engine::Schema<AircraftInformation>& schema);

  void OnClickTry();
  void Refresh(int index);

  std::vector<Engine::Ref<Engine::Object>> StarObjects;
  std::vector<Engine::Ref<Engine::Object>> ListAircraft;
  Engine::Ref<Engine::Text> aircraftName, aircraftDesc;
  Vuzad::Data::AirCraftKind currentInforIndex = Vuzad::Data::AirCraftKind::F38Lighting;
  bool isComingSoon = false;

 protected:
  void OnEnable() override;

 private:
  static std::string Description(int index, const Vuzad::Data::AirCraftInfo& aircraft);

  /// The language of the texts shown, which a change in the settings makes stale.
  std::string_view shownLanguage_;
};
