#pragma once

#include "Game/NetSdk/Wire/Fields.h"

/// A special event as the server schedules it, or the player's part in it.
struct EventInfo {
  static EventInfo GetCurentEventInfo();

  void ListFields(TesNet::Fields& fields) {
    fields("eventName", eventName);
    fields("createdDate", createdDate);
    fields("expiredDate", expiredDate);
    fields("numItems", numItems);
  }

  TesNet::Text eventName;
  int64_t createdDate = 0;  // milliseconds since 1970, UTC
  int64_t expiredDate = 0;
  int numItems = 0;
};
