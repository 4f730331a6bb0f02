#pragma once

#include <string>
#include <vector>

/// Opening a link outside the game. Until `UseDesktop` is called, links are only recorded: no test starts a browser.
namespace Platform::Links {

void UseDesktop();

/// Opens a web page, a mail, a store page or a community app. Anything else, such as a file, is refused with a warning.
bool Open(const std::string& url);

/// What `Open` has recorded, oldest first.
const std::vector<std::string>& Recorded();

}  // namespace Platform::Links
