#pragma once

#include <functional>
#include <string>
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

/// The line that the standard error stream is given. The text may carry the rich-text tags of a console that draws
/// them (`<color=#rrggbb>`, `<b>`, `<i>` and their closing tags): a terminal gets them as its colours and weights, and
/// anything else (a file, a pipe) gets the text without them. A warning that colours its whole text is one of the
/// game's console lines, shown in its colour rather than labelled as a warning; errors are always labelled.
std::string LineFor(Level level, std::string_view text, bool terminal);

}  // namespace Engine::Log
