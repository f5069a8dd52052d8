// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace luach {
namespace {

// Digits may be missing on one side of the point but not on both. Leading zeros, a sign and
// surrounding blanks are accepted.
TEST(IsNumberText, Accepts) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"2006", 2006}, {" 2006 ", 2006}, {"-5", -5},     {"+5", 5},      {"2010.5", 2010.5},
      {".5", 0.5},    {"5.", 5},        {"1e3", 1000},  {"1E-2", 0.01}, {"-1.5e+2", -150},
      {"0", 0},       {"007", 7},       {"\t12\t", 12},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(IsNumberText(c.text)) << c.text;
    EXPECT_DOUBLE_EQ(*NumberValue(c.text), c.value) << c.text;
  }
}

// Both functions must refuse the same texts. Words that a C number parser would take, such as
// "nan", "inf" and "0x10", are not numbers here.
TEST(IsNumberText, Refuses) {
  const char* cases[] = {
      "",   " ",   "abc", "12a",  "nan",   "inf", "-inf", "+-1", ".", "1.2.3", "1e",    "1e+",
      "e5", "--1", "1 2", "0x10", "1,000", "٣",   "$5",   "5%",  "+", "-",     "1e4.5", "1e--1",
  };
  for (const char* c : cases) {
    EXPECT_FALSE(IsNumberText(c)) << c;
    EXPECT_FALSE(NumberValue(c).has_value()) << c;
  }
  // 300 nines are just under 1e300, which a double can still hold.
  EXPECT_TRUE(IsNumberText(std::string(300, '9')));
  // The explicit length of 3 keeps the zero byte in the text.
  EXPECT_FALSE(IsNumberText(std::string_view("12\0", 3)));
}

// A decimal number is one by its form, however far its value lies beyond a double: too
// large reads as infinite, too small as 0, each with its sign.
TEST(IsNumberText, ExponentsBeyondADouble) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    std::string text;
    // The exponent alone does not decide. 1000e306 is 1e309 and too large, while 0.001e311 is
    // 1e308 and fits. With 400 zeros after the point, the last text is 1e-401 times 1e500, which
    // is 1e99.
    double value;
  } cases[] = {
      {"1e400", inf},
      {"-1e400", -inf},
      {"+1E400", inf},
      {"1e-400", 0},
      {"-1e-400", -0.0},
      {" 1e400 ", inf},
      {"0.0001e-320", 0},
      {"12345e-330", 0},  // 1.2345e-326: below the smallest subnormal
      {"0.00000000000000000001e309", 1e289},
      {"1000e306", inf},     // 1e309
      {"0.001e311", 1e308},  // still a double
      {"0e99999", 0},
      {"0.000e-99999", 0},
      {"1e99999999999999999999999", inf},  // an exponent beyond any integer type
      {"1e-99999999999999999999999", 0},
      {"5e-324", 5e-324},  // the smallest subnormal
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {std::string(5000, '9'), inf},
      {"0." + std::string(400, '0') + "1", 0},
      {"0." + std::string(400, '0') + "1e500", 1e99},
  };
  for (const Case& c : cases) {
    // Cut short so that a failure does not print thousands of digits.
    const std::string shown = c.text.substr(0, 30);
    EXPECT_TRUE(IsNumberText(c.text)) << shown;
    const auto value = NumberValue(c.text);
    ASSERT_TRUE(value.has_value()) << shown;
    EXPECT_DOUBLE_EQ(*value, c.value) << shown;
    // Checked separately because 0.0 and -0.0 compare as equal.
    EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << shown;
  }
}

// Reads as far as the text makes a number and ignores the rest, so "23/09" gives 23. A result of 0
// can mean a zero or that nothing was read.
TEST(LeadingNumber, ReadsThePrefix) {
  EXPECT_EQ(LeadingNumber(""), 0);
  EXPECT_EQ(LeadingNumber("11"), 11);
  EXPECT_EQ(LeadingNumber("  23/09"), 23);
  EXPECT_EQ(LeadingNumber("-3.5x"), -3.5);
  EXPECT_EQ(LeadingNumber("abc"), 0);
  EXPECT_EQ(LeadingNumber("1e5"), 1);                   // no exponent: "e" ends the number
  EXPECT_EQ(LeadingNumber(std::string(5000, '9')), 0);  // no such double: nothing read
}

// The first number is the position and the second the count. Positions are code points, not bytes:
// a Hebrew letter takes two bytes in UTF-8. A count past the end is cut short, and a start outside
// the text gives an empty result.
TEST(Substring, OneBasedCodePoints) {
  EXPECT_EQ(Substring("23/09/2006 10:00", 1, 2), "23");
  EXPECT_EQ(Substring("23/09/2006 10:00", 4, 2), "09");
  EXPECT_EQ(Substring("23/09/2006 10:00", 7, 4), "2006");
  EXPECT_EQ(Substring("abc", 2, 10), "bc");
  EXPECT_EQ(Substring("abc", 4, 1), "");
  EXPECT_EQ(Substring("abc", 0, 1), "");
  EXPECT_EQ(Substring("תשרי", 2, 2), "שר");
}

// A half goes to the even neighbour, so 2.5 and 1.5 both give 2. The cases include both ends of
// the 16-bit range.
TEST(Rounding, HalvesToEven) {
  struct Case {
    double x;
    int expected;
  } cases[] = {{2.5, 2},         {3.5, 4},
               {-2.5, -2},       {0.5, 0},
               {1.5, 2},         {-0.5, 0},
               {2.4, 2},         {2.6, 3},
               {-2.6, -3},       {32767, 32767},
               {-32768, -32768}, {2010.5, 2010},
               {2011.5, 2012},   {6.999999999999773, 7}};
  for (const Case& c : cases) EXPECT_EQ(RoundInt16(c.x), c.expected) << c.x;
}

// IntPart goes down and not towards zero, so -0.5 gives -1. Remainder first rounds both arguments
// to whole numbers and then takes the sign of the first: -7 and 3 give -1.
TEST(IntPartAndRemainder, FloorAndSignOfX) {
  EXPECT_EQ(IntPart(7.9), 7);
  EXPECT_EQ(IntPart(-0.5), -1);
  EXPECT_EQ(IntPart(-7), -7);
  // 5767 * 12 + 17 is 69221, which is 3643 * 19 + 4.
  EXPECT_EQ(Remainder(5767 * 12 + 17, 19), 4);
  EXPECT_EQ(Remainder(-7, 3), -1);
  EXPECT_EQ(Remainder(7.5, 3), 2);   // 7.5 rounds to 8
  EXPECT_EQ(Remainder(10, 2.5), 0);  // 2.5 rounds to 2
}

}  // namespace
}  // namespace luach
