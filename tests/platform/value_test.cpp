#include <gtest/gtest.h>

#include "platform/value.h"

namespace hm {

TEST(Value, EqualityIsTypeStrict) {
  EXPECT_FALSE(Value("1") == Value(1));
  EXPECT_TRUE(Value() == Value());
  EXPECT_FALSE(Value() == Value(0));
  EXPECT_FALSE(Value() == Value(""));
  EXPECT_TRUE(Value(NONE) == NONE);
  EXPECT_TRUE(Value(NONE).is_none());
  EXPECT_FALSE(Value("-4").is_none());
}

TEST(List, ReadsPastEitherEndAreAbsent) {
  List l{1, "a"};
  EXPECT_TRUE(l.at(-1).is_absent());
  EXPECT_TRUE(l.at(2).is_absent());
  EXPECT_TRUE(l.at(1) == "a");
}

TEST(List, FindIsTypeStrictAndExact) {
  List l{"1", 1.0, 0.1 + 0.2, "x"};
  EXPECT_EQ(l.find(Value(1)), 1);
  EXPECT_EQ(l.find(Value("1")), 0);
  EXPECT_EQ(l.find(Value(0.3)), -1);  // exact comparison, no tolerance
  EXPECT_EQ(l.find(Value()), -1);
}

TEST(List, EditsStayWithinTheList) {
  List l{0, 1, 2, 3, 4};
  l.erase_range(3, 10);  // past the end: only what is there
  EXPECT_EQ(l.size(), 3u);
  l.erase(7);            // nothing there: nothing happens
  l.insert(99, "end");   // past the end appends
  l.insert(-3, "front");
  EXPECT_TRUE(l.at(0) == "front");
  EXPECT_TRUE(l.at(4) == "end");
  l.erase_range(-2, 3);  // a range reaching before 0 keeps only its part from 0
  EXPECT_TRUE(l.at(0) == 0);
  EXPECT_EQ(l.size(), 4u);
}

}  // namespace hm
