/*
 * Checks the text and number conversions of two value types. LedCapability is a pair of fields
 * that must survive a round trip through its text form, and its parser is run over a table of
 * accepted and refused texts. NmiHandlerType is an enumeration converted from numbers and names,
 * where conversion refuses unknown input but printing still gives a text for it. Refusals are
 * expected as Miv::RangeException.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include <invryx/entities/blocks/LedCapability.h>
#include <invryx/entities/blocks/NmiHandlerType.h>

namespace {
using namespace Inventory;

// The common start of the text form; a case appends the attributes and the closing "})".
std::string const prefix = "Value('Inventory::LedCapability', ** {";

TEST(LedCapability, EqualityComparesBothFields) {
  LedCapability const a(true, 4);
  EXPECT_EQ(a, LedCapability(true, 4));
  EXPECT_NE(a, LedCapability(true, 5));
  EXPECT_NE(a, LedCapability(false, 4));
  EXPECT_FALSE(a != LedCapability(true, 4));
  EXPECT_EQ(LedCapability(), LedCapability(false, 0));
}

TEST(LedCapability, TextFormReadsBack) {
  // The three values are the default, an ordinary one and the largest 32-bit offset.
  for (LedCapability const v : {LedCapability(), LedCapability(true, 3), LedCapability(false, 0xffffffffu)}) {
    Miv::String8 const text = valueToStrep(v);
    EXPECT_EQ(Miv::strepToValue<LedCapability>(text), v) << text.str();
    std::ostringstream out;
    out << v;
    EXPECT_EQ(out.str(), text.str());
  }
  EXPECT_EQ(valueToStrep(LedCapability(true, 3)).str(), prefix + "'blue': True, 'blueLedOffset': 3})");
}

struct ParseCase {
  std::string text;
  // Also selects the check: with a value the text must parse to it, without one the parse must
  // throw.
  std::optional<LedCapability> value;  ///< empty when the text is refused
  std::string error;                   ///< what the refusal's text starts with; empty: any range error
};

TEST(LedCapability, Parser) {
  // Attributes may come in either order, a missing one keeps its default, and the last of two
  // equal ones wins. Offsets wrap at 32 bits: -1 reads as 4294967295 and 4294967296 as 0, while
  // the twenty-digit number, too large even for 64 bits, is refused.
  ParseCase const cases[] = {
      {"  Value ( 'Inventory::LedCapability' , ** { 'blueLedOffset' : 7 , 'blue' : True } ) ", LedCapability(true, 7), ""},
      {prefix + "})", LedCapability(), ""},
      {prefix + "'blueLedOffset': 5})", LedCapability(false, 5), ""},
      {prefix + "'blue': True, 'blue': False})", LedCapability(false, 0), ""},
      {prefix + "'blueLedOffset': -1})", LedCapability(false, 4294967295u), ""},
      {prefix + "'blueLedOffset': 4294967296})", LedCapability(false, 0), ""},
      {prefix, std::nullopt, "premature end of value type LedCapability"},
      {prefix + "'red': True})", std::nullopt, "LedCapability has no such attribute: red"},
      {prefix + "'blue': maybe})", std::nullopt, "attribute blue: "},
      {prefix + "'blueLedOffset': many})", std::nullopt, "attribute blueLedOffset: "},
      {prefix + "'blueLedOffset': 99999999999999999999})", std::nullopt, "attribute blueLedOffset: "},
      {prefix + "'blue': True 'blueLedOffset': 1})", std::nullopt, ""},
      {"Value('Inventory::LedBlock', ** {})", std::nullopt, ""},
      {prefix + "}) extra", std::nullopt, ""},
  };
  for (ParseCase const& c : cases) {
    SCOPED_TRACE(c.text);
    if (c.value) {
      EXPECT_EQ(Miv::strepToValue<LedCapability>(Miv::String8(c.text)), *c.value);
      continue;
    }
    try {
      Miv::strepToValue<LedCapability>(Miv::String8(c.text));
      ADD_FAILURE() << "accepted";
    } catch (Miv::RangeException const& e) {
      // Compares only as many characters as the row gives. An empty error compares "" with "", so
      // there only the exception's type is checked.
      EXPECT_EQ(e.text().substr(0, c.error.size()), c.error) << e.text();
    }
  }
}

TEST(NmiHandlerType, Conversions) {
  struct Case {
    unsigned number;
    char const* name;
  } const cases[] = {{1, "pchGpio"}, {2, "kabiniGpio"}, {3, "sb800Gpio"}, {4, "broadwellPchGpio"}};
  // Each number goes through every conversion: to the value and back, from the name, and to both
  // text forms. The strep form puts quotes around the name, the stream form doesn't.
  for (Case const& c : cases) {
    NmiHandlerType const v = NmiHandlerTypeInstance(c.number);
    EXPECT_EQ(static_cast<unsigned>(v), c.number);
    EXPECT_EQ(NmiHandlerTypeInstance(Miv::String8(c.name)), v);
    EXPECT_EQ(stringValue(v).str(), c.name);
    EXPECT_EQ(valueToStrep(v).str(), std::string("'") + c.name + "'");
    EXPECT_EQ(Miv::strepToValue<NmiHandlerType>(valueToStrep(v)), v);
    std::ostringstream out;
    out << v;
    EXPECT_EQ(out.str(), c.name);
  }
  // The casts bypass the checked conversion to get values without a name. Printing falls back to
  // the type name with the number, taken as signed, so 0xffffffff comes out as -1.
  EXPECT_EQ(stringValue(static_cast<NmiHandlerType>(7)).str(), "NmiHandlerType(7)");
  EXPECT_EQ(valueToStrep(static_cast<NmiHandlerType>(0xffffffffu)).str(), "'NmiHandlerType(-1)'");
}

TEST(NmiHandlerType, RefusesOtherNumbersAndNames) {
  // Takes the conversion as a callable so that numbers, names and streps share one check; the
  // exception text must be exactly the type's name.
  auto expectRefused = [](auto const& convert) {
    try {
      convert();
      ADD_FAILURE() << "accepted";
    } catch (Miv::RangeException const& e) {
      EXPECT_EQ(e.text(), "NmiHandlerType");
    }
  };
  // 0 and 5 are the neighbours of the accepted range 1 to 4.
  for (unsigned n : {0u, 5u, 0xffffffffu}) expectRefused([n] { NmiHandlerTypeInstance(n); });
  // Names must match exactly: another case, an empty name and a trailing space are all refused.
  for (char const* name : {"PchGpio", "", "pchGpio "}) expectRefused([name] { NmiHandlerTypeInstance(Miv::String8(name)); });
  // The fallback text printed for an unnamed value does not read back.
  expectRefused([] { Miv::strepToValue<NmiHandlerType>(Miv::String8("'NmiHandlerType(7)'")); });
}

}  // namespace
