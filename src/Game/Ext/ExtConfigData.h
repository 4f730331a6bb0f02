#pragma once

// Where the game would extend the server's configuration and events. It needs neither.
struct ExtConfigData {};
struct ExtEvents {};
