/*
 * Raises eventBack on the back key while KivManager lets that key mean back. A static count of
 * enabled NavBacks lets LastResortBack see whether another one can answer.
 */
#include "Game/Menu/Navigation/NavBack.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Describe.h"
#include "Engine/UI/AnimatedView.h"
#include "Game/Menu/Popups/KivManager.h"
#include "Game/Menu/Popups/KivPopupStack.h"

REGISTER_COMPONENT(NavBack);
REGISTER_COMPONENT(LastResortBack);

void NavBack::Describe(Engine::Schema<NavBack>& schema) { schema.Field("eventBack", &NavBack::eventBack); }

void NavBack::OnUpdate() {
  if (Engine::Input::BackWentDown() && KivManager::Instance()->EscIsBack) eventBack.Raise();
}

void LastResortBack::OnLateUpdate() {
  const Engine::Ref<KivManager> menu = KivManager::Instance();
  const Engine::Ref<NavBack> own = Owner().Get<NavBack>();
  // Its own NavBack is left out of the count; otherwise, once enabled, it would see itself as
  // another and switch itself off.
  const int others = NavBack::RunningCount() - (own->IsActiveAndEnabled() ? 1 : 0);
  const bool hasWayBack = KivPopupStack::Instance()->OpenCount() > 0 || menu->CurActiveSideMenu ||
                          menu->CurActiveMenu->PreviousMenu || others > 0;
  own->SetEnabled(!hasWayBack);
}
