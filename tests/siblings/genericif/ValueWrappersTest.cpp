// The generic wrappers of the sibling libraries' keys and values: a copy of the value under its
// type object, its equality and text form, and a value read from text.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <invryx/InvRyx.h>
#include <pattern/genericif/Values.h>
#include <siblings/Fru/SlotId.h>
#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Hardware/SensorId.h>
#include <siblings/Inventory/PciAddress.h>
#include <siblings/Inventory/PciId.h>
#include <siblings/Inventory/Requirement.h>
#include <siblings/Units/Units.h>

#include "invryx/genericif/Views.h"

namespace {
using namespace GenericIfTest;

// The value passes through an untyped pointer, so taking the type object from V itself is what
// keeps the two matched. The cast selects the pointer form of genericIf over the one that reads
// text.
template <class V>
Ptr<GenericIf> wrapped(V const& v, bool isConst) {
  return V::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}
template <class V>
V held(Ptr<GenericIf const> const& w) {
  return Miv::unwrap<V>(*w, V::_fwkType());
}

/// One value type: a value, another, its text form, a text that reads back as the value (none for
/// a type without a reader) and one that is refused.
template <class V>
void holdsComparesAndReads(V const& v, V const& other, std::string const& text, std::string const& readable,
                           std::string const& refused, std::string const& shortName) {
  // The same checks run for seven types, so a failure needs the type's name to be traceable.
  SCOPED_TRACE(shortName);
  for (bool isConst : {false, true}) {
    Ptr<GenericIf> w = wrapped(v, isConst);
    EXPECT_EQ(w->isConst(), isConst);
    EXPECT_EQ(w->type(), V::_fwkType());
    EXPECT_EQ(w->strRep().str(), text);
    EXPECT_EQ(held<V>(w), v);
    EXPECT_EQ(held<V>(w->clone()), v);
    EXPECT_EQ(w->clone()->isConst(), isConst);
    // The right operand is const in both rounds, so a non-const wrapper also has to equal a const
    // one: constness plays no part in equality. The answer comes back wrapped and is read with
    // as<bool>.
    EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, wrapped(v, true), nullptr)), true);
    EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, wrapped(other, true), nullptr)), false);
    // The two errors name different sides: a request for the wrong type reports the type held
    // here, while a wrong operand reports the operand's type.
    EXPECT_EQ(errorOf([&] { w->voidPtrIs(Miv::Builtin<unsigned int>::_fwkType()); }), "type:" + shortName);
    EXPECT_EQ(errorOf([&] { w->attributeOp({0, Op::equal}, value(U32(1)), nullptr); }), "type:Builtin<unsigned int>");
  }
  Miv::MivType const* type = V::_fwkType();
  // A null pointer is valid input and yields a default-constructed value.
  EXPECT_EQ(held<V>(type->genericIf(static_cast<void const*>(nullptr), false)), V());
  if (!readable.empty()) {
    EXPECT_EQ(held<V>(type->genericIf(Miv::String8(readable), false)), v);
  }
  // Only the six-character prefix is compared, which leaves the rest of the message free to differ
  // by type.
  EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8(refused), false); }).substr(0, 6), "other:") << refused;
}

TEST(SiblingValueWrappers, HoldCompareAndReadTheirValues) {
  // Leading space is accepted in the text, but a trailing letter is refused instead of being
  // ignored after 2.5.
  holdsComparesAndReads(Units::Megahertz(2.5), Units::Megahertz(2.0), "2.5", " 2.5", "2.5x", "Megahertz");
  holdsComparesAndReads(Units::Meters(-0.25), Units::Meters(0.25), "-0.25", "-0.25", "m", "Meters");
  holdsComparesAndReads(Fru::SlotId(7), Fru::SlotId(8), "7", "7 ", "-1", "SlotId");
  // 256 would be 0 if cut to 8 bits, so the reader has to refuse it before narrowing. The next
  // case does the same with 128, one past 0x7f.
  holdsComparesAndReads(Hardware::SensorId(3), Hardware::SensorId(4), "3", "3", "256", "SensorId");
  holdsComparesAndReads(Hardware::KobusAccelId(5), Hardware::KobusAccelId(0x7f), "5", "5", "128", "KobusAccelId");
  // This type has no reader, so even its own text form is refused, and the empty readable text
  // skips the read-back check.
  holdsComparesAndReads(Inventory::PciAddress{1, 2, 3, 4}, Inventory::PciAddress{}, "0001:02:03.4", "", "0001:02:03.4",
                        "PciAddress");
  holdsComparesAndReads(Inventory::PciId{0x8086, 1, 2, 3}, Inventory::PciId{}, "8086:0001 0002:0003", "", "0",
                        "PciId");
}

TEST(SiblingValueWrappers, AnEnumerationHoldsAnyNumber) {
  Miv::MivType const* type = Inventory::_fwkType_Requirement();
  auto const stored = static_cast<Inventory::Requirement>(7);
  // The type object comes from a free function here, not from a static member of the type, so
  // wrapped() and held() cannot be used.
  Ptr<GenericIf> w = type->genericIf(static_cast<void const*>(&stored), true);
  EXPECT_EQ(w->strRep().str(), "7");
  EXPECT_EQ(Miv::unwrap<Inventory::Requirement>(*w, type), stored);
  // Text is read as the number of the enumerator: "2" gives required.
  EXPECT_EQ(Miv::unwrap<Inventory::Requirement>(*type->genericIf(Miv::String8("2"), false), type),
            Inventory::Requirement::required);
  EXPECT_EQ(errorOf([&] { w->voidPtrIs(Miv::Builtin<unsigned int>::_fwkType()); }), "type:Requirement");
}

TEST(SiblingValueWrappers, AQuantityThatIsNoNumberEqualsNothing) {
  double const nan = std::numeric_limits<double>::quiet_NaN();
  Ptr<GenericIf> w = wrapped(Units::Megahertz(nan), true);
  // NaN differs from itself, so the stored value is tested with isnan; the shared helper's
  // equality checks would fail for it.
  EXPECT_TRUE(std::isnan(held<Units::Megahertz>(w).value()));
  EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, wrapped(Units::Megahertz(nan), true), nullptr)), false);
  // The two zeros differ in their sign bit yet compare equal, so equality goes by numeric value
  // and not by stored bytes.
  EXPECT_EQ(as<bool>(wrapped(Units::Meters(-0.0), true)->attributeOp({0, Op::equal}, wrapped(Units::Meters(0.0), true),
                                                                     nullptr)),
            true);
}

}  // namespace
