// Any bytes as the offerwall backend's reply to a query, a create, a claim or an install, read into its records as the
// client reads them.

#include "Engine/Core/Json.h"
#include "Game/OfferWall/OfferWallRecords.h"
#include "Target.h"

namespace {

template <class Record>
void ReadAs(const Engine::Value& reply) {
  try {
    (void)Engine::FromValue<Record>(reply, {.skipUnknownFields = true});
  } catch (const Engine::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Engine::Value reply;
  try {
    reply = Engine::ParseJson(Fuzz::Text(data, size));
  } catch (const Engine::DataError&) {
    return 0;
  }
  ReadAs<RequesterInfo>(reply);
  ReadAs<ResultWhenPostOrPut>(reply);
  ReadAs<CreateOfferWallSuccess>(reply);
  ReadAs<OfferWallInfo>(reply);
  return 0;
}
