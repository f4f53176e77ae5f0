#include <gtest/gtest.h>

#include "platform/value.h"

namespace hm {

TEST(Value, EqualityIsTypeStrict) {
  EXPECT_FALSE(Value("1") == Value(1));
  EXPECT_TRUE(Value() == Value());
  EXPECT_FALSE(Value() == Value(0));
  EXPECT_TRUE(Value(NONE) == NONE);
}

}  // namespace hm
