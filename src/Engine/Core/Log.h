#pragma once

#include <functional>
#include <string_view>

/// The engine's log. An error is something that should never happen: it fails any test that does not expect it.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);

/// Switches information lines on or off. Warnings and errors are always written.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Sends the lines somewhere other than the standard error stream; an empty sink sends them there again.
/// Returns the sink that it replaces.
Sink SetSink(Sink sink);

/// Logs the exception being handled as an error. `where` names what it interrupted, and may be empty.
void CurrentException(std::string_view where);

}  // namespace Engine::Log
