#pragma once

#include <memory>
#include <span>

#include "Game/NetSdk/Wire/Message.h"

namespace TesNet {

using MessageFactory = std::unique_ptr<SCMessage> (*)();

/// One factory for each message that the server may send.
std::span<const MessageFactory> ServerMessages();

}  // namespace TesNet
