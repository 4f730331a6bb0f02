/*
 * Opens the consent form with a callback that starts the ads; the manager is looked up before the
 * form opens.
 */
#include "Game/Ads/InitMediation.h"

#include "Engine/Scene/Describe.h"
#include "Game/Ads/AdsManager.h"
#include "Game/Ads/Consent/OrvaneUMP.h"

REGISTER_COMPONENT(InitMediation);

void InitMediation::OnStart() {
  OrvaneUMP::ShowConsentForm([ads = AdsManager::Instance()](bool setConsent) { ads->InitMediation(setConsent); });
}
