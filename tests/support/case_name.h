#pragma once
// Readable names for parameterised cases: a case's `name` member with every
// character a test name cannot hold turned into '_'.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace hm::test {

template <class Case>
std::string case_name(const ::testing::TestParamInfo<Case>& info) {
  std::string n;
  for (const char* c = info.param.name; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return n.empty() ? "case_" + std::to_string(info.index) : n;
}

}  // namespace hm::test
