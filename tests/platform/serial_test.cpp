/*
 * Checks that a list survives serialize and deserialize unchanged, that damaged text is reported
 * through ok while the values before the damage are kept, and that the base64 pair agrees with the
 * standard vectors and refuses text that is not in canonical form. The tests share no state and
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/serial.h"

namespace hm {

TEST(Serial, RoundTripsNumbersBitForBitAndTextsByteForByte) {
  // The explicit length 7 carries the text past its zero byte; its semicolon, n1 and colon look
  // like the format's own marks and must be read as plain text.
  List l{0.1, -0.0, 1e308, 5e-324, -4.0, 123456789.0, std::numeric_limits<double>::infinity(),
         "", "Fine Lista", std::string("a\0b;n1:", 7), "Città", Value()};
  ParseResult r = deserialize(serialize(l));
  ASSERT_TRUE(r.ok);
  ASSERT_EQ(r.values.size(), l.size());
  for (std::size_t i = 0; i < l.size(); ++i) {
    const Value& a = l.items()[i];
    const Value& b = r.values.items()[i];
    if (a.is_number()) {
      ASSERT_TRUE(b.is_number());
      // -0.0 == 0.0 holds, so the comparison of values alone would let a lost sign through.
      EXPECT_EQ(std::signbit(a.num()), std::signbit(b.num()));
      EXPECT_EQ(a.num(), b.num()) << i;
    } else {
      EXPECT_TRUE(a == b) << i;
    }
  }
}

TEST(Serial, MalformedInputYieldsTheValuesReadSoFar) {
  std::string good = serialize(List{1.0, "ab", 2.0});
  struct Case {
    std::string text;
    std::size_t values;
  } cases[] = {
      {good.substr(0, good.size() - 1), 2},  // the last number lost its end
      {"n1;t5:ab", 1},                        // a text longer than the input
      {"n1;x", 1},                            // an unknown tag
      {"t99999999999999999999:a", 0},         // an absurd length
      {"n1e;", 0},                            // not a number
      {"nnan;", 0},                           // no NaN
      {"t:", 0},
  };
  for (const Case& c : cases) {
    ParseResult r = deserialize(c.text);
    EXPECT_FALSE(r.ok) << c.text;
    EXPECT_EQ(r.values.size(), c.values) << c.text;
  }
  EXPECT_TRUE(deserialize("").ok);
}

TEST(Base64, KnownVectorsAndRoundTrip) {
  const char* plain[] = {"", "f", "fo", "foo", "foob", "fooba", "foobar"};
  const char* coded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(base64_encode(plain[i]), coded[i]);
    EXPECT_EQ(base64_decode(coded[i]), std::optional<std::string>(plain[i]));
  }
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  EXPECT_EQ(base64_decode(base64_encode(bytes)), std::optional<std::string>(bytes));
}

TEST(Base64, RejectsWhatIsNotBase64) {
  // Zh== and Zm9= have the right length and padding but leave bits set that the last byte does not
  // use: h is 33, whose low four bits are 0001, where g is 32.
  for (const char* bad : {"Zg=", "Z===", "Zm9v!", "Zg==Zg==", "Zh==", "Zm9=", "====", "Zm 9v"})
    EXPECT_FALSE(base64_decode(bad).has_value()) << bad;
  EXPECT_EQ(base64_decode("Zm9v\n"), std::optional<std::string>("foo"));
}

}  // namespace hm
