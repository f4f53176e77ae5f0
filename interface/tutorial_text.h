#pragma once
// The tutorial's pages: their callouts and bodies, as source texts.

#include <cstddef>

namespace hm {

struct TutorialCallout {
  int page;
  const char* text;
  double ax, ay;  // anchor as divisors of ww and hh
  double wrap;
};

extern const TutorialCallout kTutorialCallouts[];
extern const std::size_t kTutorialCalloutCount;

// Page n's body in Italian (the source text) and in English.
extern const char* const kTutorialBodyIt[11];
extern const char* const kTutorialBodyEn[11];

}  // namespace hm
