#pragma once

#include <map>
#include <string>
#include <vector>

#include "Game/Foundation/Singletons/CrvSingleton.h"

namespace Corvane::Demo {

class FreeTurn;

/// Knows the free turns below it by their objects' names. It sits outside the level's waves.
class FreeWave : public CrvSingleton<FreeWave> {
 public:
  static void Describe(Engine::Schema<FreeWave>& schema);

  // These start the first idle turn of that name. With none, the request is dropped.
  void StartTurn(const std::string& name);
  void StartTurn(const std::string& name, Engine::Ref<Engine::Object> target);

  static void StartTurn(Engine::Ref<FreeTurn> turn);
  static void StartTurn(Engine::Ref<FreeTurn> turn, Engine::Ref<Engine::Object> target);

  /// Its turns must not belong to a wave, which would start them once and wait for them.
  void CheckContent() const override;

  std::map<std::string, std::vector<Engine::Ref<FreeTurn>>> allTurn;

 protected:
  void OnWake() override;

 private:
  Engine::Ref<FreeTurn> IdleTurn(const std::string& name) const;
};

}  // namespace Corvane::Demo
