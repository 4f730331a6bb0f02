#include "Engine/Scene/Describe.h"

/// A component without behaviour, which scenes may still carry.
class ConvertDataUpgrade : public Engine::Component {};

REGISTER_COMPONENT(ConvertDataUpgrade);
