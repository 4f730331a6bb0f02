#pragma once

// The standard library's INFINITY is a macro, which would swallow the enumerator of that name.
#pragma push_macro("INFINITY")
#undef INFINITY

/// The ways to play. The mode popups know only the assault (`INFINITY`) and, for any other value, the intercept.
enum class PlayMode { CAMPAIGN, INFINITY, INTERSEPT, NONE };

/// `PlayMode::INFINITY`, for code that sees the macro.
inline constexpr PlayMode kAssaultPlay = PlayMode::INFINITY;

#pragma pop_macro("INFINITY")
