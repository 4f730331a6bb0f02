#pragma once

#include <string>
#include <vector>

/// Opening a link outside the game. Until `UseDesktop` is called, links are only recorded: no test starts a browser.
namespace Platform::Links {

void UseDesktop();

/// Opens a web page, a mail, a store page or a community app, and says whether a program took it. Anything else, such
/// as a file, is refused with a warning.
bool Open(const std::string& url);

/// While links are only recorded: from now on a link that starts with one of these fails, as it does on a desktop that
/// has no program for its kind. None at first, so that every link that is not refused opens.
void SetUnhandled(std::vector<std::string> prefixes);

/// The links that `Open` has recorded as opened, oldest first.
const std::vector<std::string>& Recorded();
/// The links that `Open` could not open, refused or taken by no program, oldest first.
const std::vector<std::string>& Unopened();

}  // namespace Platform::Links
