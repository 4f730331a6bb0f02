#include "Engine/Scene/Describe.h"
#include "Game/Foundation/Singletons/PersistentSingleton.h"

/// The service for local notifications. The game schedules none.
class InitNTNotification : public PersistentSingleton<InitNTNotification> {};

REGISTER_COMPONENT(InitNTNotification);
