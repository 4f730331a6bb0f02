#include "Engine/Scene/Describe.h"

/// Marks the object that stands for the network layer in a scene. It does nothing.
class NetMonobehavior : public Engine::Component {};

REGISTER_COMPONENT(NetMonobehavior);
