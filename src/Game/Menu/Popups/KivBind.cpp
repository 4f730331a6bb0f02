/*
 * Copies a popup template, chosen by name, under the parent paired with it and adds the inactive
 * copy to `KivManager::AllPopups`.
 */
#include "Game/Menu/Popups/KivBind.h"

#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Game/Menu/Popups/KivManager.h"

REGISTER_COMPONENT(KivBind);

void KivBind::Describe(Engine::Schema<KivBind>& schema) {
  schema.Field("storePopups", &KivBind::storePopups);
  schema.Field("storeParents", &KivBind::storeParents);
  schema.Operation("SyncLoadUIPopup", &KivBind::SyncLoadUIPopup);
}

bool KivBind::SyncLoadUIPopup(const std::string& namePopup) {
  for (size_t i = 0; i < storePopups.size(); ++i) {
    if (storePopups[i]->Name() != namePopup) continue;
    // The two lists run in parallel: template `i` goes under parent `i`, and `at` throws if there
    // is none.
    const auto copy = Engine::Instantiate(storePopups[i], {.parent = storeParents.at(i)->Owner(), .active = false});
    // `KivManager` finds popups by object name, so the copy needs the requested one.
    copy->SetName(namePopup);
    KivManager::Instance()->AllPopups.push_back(copy->Get<Engine::Popup>());
    Engine::Log::Info("Popup has been push: " + namePopup);
    return true;
  }
  Engine::Log::Info("Store Popup Clear or Not Modified !!!");
  return false;
}
