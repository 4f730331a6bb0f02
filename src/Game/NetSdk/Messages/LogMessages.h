/*
 * Defines the reports that the client sends about levels, currency, ads and loading, and the
 * server's replies to three of them. A caller fills the fields of a report and calls `Send`, which
 * encodes them in the order of `ListFields` and adds the common `clientTime` last. Replies are
 * built by the factories in `ServerMessages`, decoded and logged, and then end in an empty
 * `OnData`.
 */
#pragma once

#include "Game/NetSdk/Messages/CoreEvents.h"
#include "Game/NetSdk/Wire/Message.h"

namespace TesNet {

/// The end of a played level.
struct CSLevelLog : ClientMessage<CoreEvents::CS_LEVEL_LOG> {
  // `ListFields` sends these under their identifiers, so the spelling is part of the payload.
  static constexpr std::string_view DIFFUCULTY_EASY = "easy";
  static constexpr std::string_view DIFFUCULTY_NORMAL = "normal";
  static constexpr std::string_view DIFFUCULTY_HARD = "hard";
  static constexpr std::string_view STATUS_EXIT = "exit";
  static constexpr std::string_view STATUS_FAIL = "fail";
  static constexpr std::string_view STATUS_PASS = "pass";

  void ListFields(Fields& fields) override {
    fields("level", level);
    fields("maxPassedLevel", maxPassedLevel);
    fields("difficulty", difficulty);
    fields("duration", duration);
    fields("status", status);
    fields("where", where);
    // Constants are written into each encoded level log: six fields, six constants and
    // `clientTime` make 13 entries.
    fields.Constant("DIFFUCULTY_EASY", DIFFUCULTY_EASY);
    fields.Constant("DIFFUCULTY_NORMAL", DIFFUCULTY_NORMAL);
    fields.Constant("DIFFUCULTY_HARD", DIFFUCULTY_HARD);
    fields.Constant("STATUS_EXIT", STATUS_EXIT);
    fields.Constant("STATUS_FAIL", STATUS_FAIL);
    fields.Constant("STATUS_PASS", STATUS_PASS);
  }

  // Numbers are always written, so a level that was never set goes out as 0.
  int level = 0;
  int maxPassedLevel = 0;
  // A text left unset is sent as null rather than left out.
  Text difficulty;
  int duration = 0;
  Text status;
  Text where;
};

/// Currency that entered or left the wallet.
struct CSResourceLog : ClientMessage<CoreEvents::CS_RESOURCE_LOG> {
  void ListFields(Fields& fields) override {
    fields("flowType", flowType);
    fields("itemType", itemType);
    fields("itemId", itemId);
    fields("currency", currency);
    fields("amount", amount);
    fields("level", level);
  }

  Text flowType;
  Text itemType;
  Text itemId;
  Text currency;
  int amount = 0;
  int level = 0;
};

/// An ad that is being shown.
struct CSAdLog : ClientMessage<CoreEvents::CS_AD_LOG> {
  void ListFields(Fields& fields) override {
    fields("sessionId", sessionId);
    fields("type", type);
    fields("adId", adId);
    fields("adSource", adSource);
    fields("adName", adName);
    fields("adWhere", adWhere);
    fields("level", level);
  }

  Text sessionId;
  Text type;
  Text adId;
  Text adSource;
  Text adName;
  Text adWhere;
  int level = 0;
};

/// What became of that ad.
struct CSUpdateAdLog : ClientMessage<CoreEvents::CS_UPDATE_AD_LOG> {
  void ListFields(Fields& fields) override {
    fields("sessionId", sessionId);
    fields("status", status);
  }

  // Nothing else here identifies the ad, so it has to repeat the `sessionId` of the `CSAdLog` it
  // follows.
  Text sessionId;
  Text status;
};

/// How long the game took to load.
struct CSLoadGameLog : ClientMessage<CoreEvents::CS_LOAD_GAME_LOG> {
  void ListFields(Fields& fields) override {
    fields("timeLoadGame", timeLoadGame);
    fields("level", level);
  }

  int64_t timeLoadGame = 0;
  int level = 0;
};

// Receipts, which need no action.
struct SCAdLog : ServerMessage<CoreEvents::SC_AD_LOG> {
  void ListFields(Fields& fields) override { fields("sessionId", sessionId); }
  // `OnData` is pure virtual in `SCMessage`, so even a receipt must override it before a factory
  // can create one.
  void OnData() override {}

  Text sessionId;
};

// With no `ListFields` of its own, it takes in just the common fields such as `status` and
// `message`.
struct SCUpdateAdLog : ServerMessage<CoreEvents::SC_UPDATE_AD_LOG> {
  void OnData() override {}
};

struct SCLoadGameLog : ServerMessage<CoreEvents::SC_LOAD_GAME_LOG> {
  void OnData() override {}
};

}  // namespace TesNet
