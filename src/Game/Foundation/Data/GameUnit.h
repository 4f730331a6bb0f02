#pragma once

#include <array>
#include <string_view>

#include "Game/Foundation/Saves/AntiCheat.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

namespace Vuzad::Data {

/// The player's wallet. "Star" means gold. A change is stored at once with its checksum, and then announced.
class GameUnit : public PersistentSingleton<GameUnit> {
 public:
  static constexpr std::string_view KEY_MEDAL = "Medal";
  static constexpr std::string_view KEY_MODULE = "Module";
  static constexpr std::string_view KEY_STAR = "Star";
  static constexpr std::string_view KEY_GEM = "Gem";
  static constexpr std::string_view KEY_SPIN_TICKET = "SpinTicket";
  static constexpr std::string_view KEY_NORMAL_BOX_TICKET = "NormalBoxTicket";
  static constexpr std::string_view KEY_EPIC_BOX_TICKET = "EpicBoxTicket";
  static constexpr int kStartingGold = 1000;

  static inline Engine::Event<> MedalUpdateSuccess;
  static inline Engine::Event<> ModuleUpdateSuccess;
  static inline Engine::Event<> StarUpdateSuccess;
  static inline Engine::Event<> GemUpdateSuccess;
  static inline Engine::Event<> SpinTicketUpdateSuccess;
  static inline Engine::Event<> NormalBoxTicketUpdateSuccess;
  static inline Engine::Event<> EpicBoxTicketUpdateSuccess;

  // Raised when a spend is refused.
  static inline Engine::Event<> ModuleUpdateFail;
  static inline Engine::Event<> StarUpdateFail;
  static inline Engine::Event<> GemUpdateFail;
  static inline Engine::Event<> SpinTicketUpdateFail;
  static inline Engine::Event<> NormalBoxTicketUpdateFail;
  static inline Engine::Event<> EpicBoxTicketUpdateFail;

  /// Which launch this is, counting from 1.
  static inline int NUMBER_PLAYED = 1;

  static void Describe(Engine::Schema<GameUnit>& schema);

  int MedalNumber() const { return medal_.number; }
  int ModuleNumber() const { return module_.number; }
  int StarNumber() const { return star_.number; }
  int GemNumber() const { return gem_.number; }
  int SpinTicketNumber() const { return spinTicket_.number; }
  int NormalBoxTicketNumber() const { return normalBoxTicket_.number; }
  int EpicBoxTicketNumber() const { return epicBoxTicket_.number; }

  // These change memory only.
  void SetMedalNumber(int value) { medal_.number = value; }
  void SetModuleNumber(int value) { module_.number = value; }
  void SetStarNumber(int value) { star_.number = value; }
  void SetGemNumber(int value) { gem_.number = value; }
  void SetSpinTicketNumber(int value) { spinTicket_.number = value; }
  void SetNormalBoxTicketNumber(int value) { normalBoxTicket_.number = value; }
  void SetEpicBoxTicketNumber(int value) { epicBoxTicket_.number = value; }

  /// Unlike the other counts, medals wait for the next `Save`: the level map is their real record.
  void AddMedal(int amount);
  void AddModule(int amount) { module_.Add(amount); }
  void AddStar(int amount) { star_.Add(amount); }
  void AddGem(int amount) { gem_.Add(amount); }
  void AddSpinTicket(int amount) { spinTicket_.Add(amount); }
  void AddNormalBox(int amount) { normalBoxTicket_.Add(amount); }
  void AddEpicBox(int amount) { epicBoxTicket_.Add(amount); }

  // A spend above the balance changes nothing and gives false.
  bool MinusModule(int amount) { return module_.Spend(amount); }
  bool MinusStar(int amount) { return star_.Spend(amount); }
  bool MinusGem(int amount) { return gem_.Spend(amount); }
  bool MinusSpinTicket(int amount) { return spinTicket_.Spend(amount); }
  bool MinusNormalBox(int amount) { return normalBoxTicket_.Spend(amount); }
  bool MinusEpicBox(int amount) { return epicBoxTicket_.Spend(amount); }

  // For restoring an account once the wallet has woken.
  void SetMedalAfter(int value) { medal_.Set(value); }
  void SetModuleAfter(int value) { module_.Set(value); }
  void SetGoldAfter(int value) { star_.Set(value); }
  void SetGemAfter(int value) { gem_.Set(value); }
  void SetTicketAfter(int value) { spinTicket_.Set(value); }
  void SetNormalBoxAfter(int value) { normalBoxTicket_.Set(value); }
  void SetEpicBoxAfter(int value) { epicBoxTicket_.Set(value); }

  // For restoring an account before that.
  static void SetMedal(int value) { AntiCheat::SetInt(KEY_MEDAL, value); }
  static void SetModule(int value) { AntiCheat::SetInt(KEY_MODULE, value); }
  static void SetGold(int value) { AntiCheat::SetInt(KEY_STAR, value); }
  static void SetGem(int value) { AntiCheat::SetInt(KEY_GEM, value); }
  static void SetTicket(int value) { AntiCheat::SetInt(KEY_SPIN_TICKET, value); }
  static void SetNormalBox(int value) { AntiCheat::SetInt(KEY_NORMAL_BOX_TICKET, value); }
  static void SetEpicBox(int value) { AntiCheat::SetInt(KEY_EPIC_BOX_TICKET, value); }

  /// Stores every count, and asks for the account to be sent to the server.
  void Save();
  /// Stores the first-run value of each count that has none.
  void InitData();
  /// This launch's number. Each call counts as a launch.
  static int PlayedTimes();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void OnWake() override;

 private:
  struct Count {
    void Set(int value);
    void Add(int amount);
    bool Spend(int amount);

    std::string_view key;
    const Engine::Event<>* changed = nullptr;
    const Engine::Event<>* refused = nullptr;
    int firstRun = 0;
    int number = 0;
  };

  std::array<Count*, 7> Counts();

  Count medal_{KEY_MEDAL, &MedalUpdateSuccess};
  Count module_{KEY_MODULE, &ModuleUpdateSuccess, &ModuleUpdateFail};
  Count star_{KEY_STAR, &StarUpdateSuccess, &StarUpdateFail, kStartingGold};
  Count gem_{KEY_GEM, &GemUpdateSuccess, &GemUpdateFail};
  Count spinTicket_{KEY_SPIN_TICKET, &SpinTicketUpdateSuccess, &SpinTicketUpdateFail};
  Count normalBoxTicket_{KEY_NORMAL_BOX_TICKET, &NormalBoxTicketUpdateSuccess, &NormalBoxTicketUpdateFail};
  Count epicBoxTicket_{KEY_EPIC_BOX_TICKET, &EpicBoxTicketUpdateSuccess, &EpicBoxTicketUpdateFail};
};

}  // namespace Vuzad::Data
