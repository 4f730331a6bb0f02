/*
 * Loads the booster records as the handler wakes, then reacts to scene changes. A choice is a flag
 * on the record: entering a play scene spends one of each flagged kind, and entering a menu scene
 * drops the flags. Spending and adding both run through AddPowerUpNumber, which announces and
 * saves, while Reset and ResetStateToNotChoosing write the stock directly and save it without an
 * event.
 */
#include "Game/Foundation/Data/PowerUpHandler.h"

#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Data/Records.h"

namespace Vuzad::Data {
namespace {

constexpr PowerUpKind kKinds[] = {PowerUpKind::Magnetic, PowerUpKind::HP, PowerUpKind::DoubleStar,
                                  PowerUpKind::Booters};

PowerUpInfo DefaultPowerUp(int index) {
  using Handler = PowerUpHandler;
  // The enum value of a kind indexes the keys and all the default arrays, so their order must
  // match PowerUpKind: DoubleStar is 2, which gives the key PowerUpDoubleStar and the price 250.
  return {.name = std::string(Handler::defaultName.at(index)),
          .description = std::string(Handler::defaultDescription.at(index)),
          .remainNumber = Handler::defaultRemainNumber.at(index),
          .starToBuy = Handler::defaultStarToBuy.at(index)};
}

}  // namespace

void PowerUpInfo::Describe(Engine::Schema<PowerUpInfo>& schema) {
  schema.Field("name", &PowerUpInfo::name);
  schema.Field("description", &PowerUpInfo::description);
  schema.Field("remainNumber", &PowerUpInfo::remainNumber);
  schema.Field("starToBuy", &PowerUpInfo::starToBuy);
  schema.Field("isChoosing", &PowerUpInfo::isChoosing);
}

REGISTER_COMPONENT(PowerUpHandler);

void PowerUpHandler::Describe(Engine::Schema<PowerUpHandler>& schema) {
  schema.Operation("ChoosePowerUp", &PowerUpHandler::ChoosePowerUp);
  schema.Operation("Save", &PowerUpHandler::Save);
  schema.Operation("SaveAll", &PowerUpHandler::SaveAll);
  schema.Operation("Reset", &PowerUpHandler::Reset);
  schema.Operation("ResetStateToNotChoosing", &PowerUpHandler::ResetStateToNotChoosing);
}

void PowerUpHandler::OnWake() {
  for (int index = 0; index < NUMBER_OF_KIND_POWERUP; ++index) CheckNullPowerUp(index);
  Engine::Scenes::Changed.Subscribe(this, &PowerUpHandler::OnSceneChanged);
}

void PowerUpHandler::OnSceneChanged(const std::string& scene) {
  const auto nameHas = [&](std::string_view part) { return scene.find(part) != std::string::npos; };
  // By these names an intercept pays as it ends, and an assault both as it begins and as it ends.
  if (nameHas("Level") || nameHas("EndBoss") || nameHas("EndLess")) {
    // The flags stay set after the charge, so ResetStateToNotChoosing can still tell which kinds
    // to refund. A chosen kind with a stock of 0 goes to -1.
    for (const PowerUpKind kind : ChosenKinds()) MinusPowerUpNumber(kind, 1);
  } else if (nameHas("Menu")) {
    for (const PowerUpKind kind : kKinds) GetPowerUp(kind).isChoosing = false;
  }
}

void PowerUpHandler::CheckNullPowerUp(int index) {
  if (index < 0 || index >= NUMBER_OF_KIND_POWERUP || powerUps[index]) return;
  powerUps[index] = LoadOrCreate(keys[index], DefaultPowerUp(index));
  // A save made while the kind was chosen has stored the flag as true, so it is cleared after
  // loading.
  powerUps[index]->isChoosing = false;
}

PowerUpInfo& PowerUpHandler::GetPowerUp(PowerUpKind kind) {
  const int index = static_cast<int>(kind);
  CheckNullPowerUp(index);
  // CheckNullPowerUp ignores an index out of range, so for a kind outside the enum it is at() that
  // throws.
  return powerUps.at(index).value();
}

std::vector<PowerUpKind> PowerUpHandler::ChosenKinds() {
  std::vector<PowerUpKind> chosen;
  for (const PowerUpKind kind : kKinds) {
    if (GetPowerUp(kind).isChoosing) chosen.push_back(kind);
  }
  return chosen;
}

void PowerUpHandler::ChoosePowerUp(PowerUpKind kind) {
  PowerUpInfo& powerUp = GetPowerUp(kind);
  powerUp.isChoosing = !powerUp.isChoosing;
}

void PowerUpHandler::AddPowerUpNumber(PowerUpKind kind, int amount) {
  PowerUpInfo& powerUp = GetPowerUp(kind);
  powerUp.remainNumber = SaturatingAdd(powerUp.remainNumber, amount);
  // Raised once the count in memory is new, but before it is stored.
  PowerUpNumberChanged.Raise(kind, amount);
  Save(kind);
}

void PowerUpHandler::MinusPowerUpNumber(PowerUpKind kind, int amount) { AddPowerUpNumber(kind, -amount); }

void PowerUpHandler::Save(PowerUpKind kind) {
  Platform::SaveStore::Save(keys.at(static_cast<int>(kind)), GetPowerUp(kind));
}

void PowerUpHandler::SaveAll() {
  for (const PowerUpKind kind : kKinds) Save(kind);
}

void PowerUpHandler::Reset() {
  // The flags are left alone, so the same kinds are still chosen afterwards.
  for (const PowerUpKind kind : ChosenKinds()) GetPowerUp(kind).remainNumber = 0;
  SaveAll();
}

void PowerUpHandler::ResetStateToNotChoosing() {
  for (const PowerUpKind kind : ChosenKinds()) {
    PowerUpInfo& powerUp = GetPowerUp(kind);
    powerUp.isChoosing = false;
    // Undoes the charge of one play: a stock that went from 0 to -1 returns to 0. As the flag is
    // now clear, a second call refunds nothing.
    ++powerUp.remainNumber;
  }
  SaveAll();
}

}  // namespace Vuzad::Data
