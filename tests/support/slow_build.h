#pragma once
// SOLARGEOM_SLOW_BUILD is defined in unoptimised and sanitizer builds, where
// the long comparisons run on fewer values.

#if defined(__SANITIZE_ADDRESS__) || !defined(NDEBUG)
#define SOLARGEOM_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define SOLARGEOM_SLOW_BUILD 1
#endif
#endif
