/*
 * Registers the component and describes its one flag to the schema.
 */
#include "Game/Analytics/CrossAds.h"

#include "Engine/Scene/Describe.h"

REGISTER_COMPONENT(CrossAds);

void CrossAds::Describe(Engine::Schema<CrossAds>& schema) { schema.Field("isTest", &CrossAds::isTest); }
