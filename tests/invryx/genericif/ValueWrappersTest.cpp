// The wrappers of the model's value types: LedCapability's fields and equality, its list
// constructor and text form, and the NMI handler type's one attribute.
#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <invryx/genericif/blocks/LedCapability.h>
#include <invryx/genericif/blocks/NmiHandlerType.h>

#include "World.h"

namespace {
using namespace GenericIfTest;
using Inventory::LedCapability;
using Inventory::NmiHandlerType;

// The cast selects the overload of genericIf that takes an address, apart from those for text and
// for an argument list. The wrapper works on its own value: after a row writes 7, the next row
// still starts from 3.
Ptr<GenericIf> capability(LedCapability const& v, bool isConst) {
  return LedCapability::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}
// Returns a copy, so it can be called on a temporary wrapper whose value is gone after the
// statement.
LedCapability held(Ptr<GenericIf const> const& w) {
  return *static_cast<LedCapability const*>(w->voidPtrIs(LedCapability::_fwkType()));
}

TEST(ValueWrappers, LedCapabilityFieldsByNumber) {
  struct Case {
    bool isConst;
    Miv::AttributeId id;
    S32 op;
    // Only says whether an index is passed; its value is 1 in either failing or passing rows, as a
    // field takes none.
    bool index;
    std::function<Ptr<GenericIf>()> value;
    std::string result;
    // The complete value after the call. Refused rows expect start again, so a write that fails
    // must not leave a field half changed.
    LedCapability after;
  };
  LedCapability const start(true, 3);
  auto none = [] { return Ptr<GenericIf>(); };
  std::string const constError = "const:attempting to modify a const instance";
  // Field 2 is blue and field 3 blueLedOffset. A value of the wrong type is refused with the type
  // that was given, a missing one with the name of the field. Operation 100 on id 0 needs its
  // argument in the index and reports mivOpArg without it. In the last row id 9 is unknown, but
  // the read-only check comes first.
  Case const cases[] = {
      {false, 2, 0, false, none, "True", start},
      {false, 3, 0, false, none, "3", start},
      {false, 3, 128, false, [] { return value(U32(7)); }, "null", LedCapability(true, 7)},
      {false, 2, 128, false, [] { return value(false); }, "null", LedCapability(false, 3)},
      {false, 3, 128, false, [] { return value(true); }, "type:Builtin<bool>", start},
      {false, 3, 128, false, none, "type:blueLedOffset", start},
      {false, 2, 0, true, none, "badIndex:blue", start},
      {false, 2, 100, false, none, "notSupported:blue:100", start},
      {false, 0, 100, false, none, "type:mivOpArg", start},
      {false, 9, 0, false, none, "unknownAttr:9", start},
      {true, 2, 0, false, none, "True", start},
      {true, 3, 128, false, [] { return value(U32(7)); }, constError, start},
      {true, 9, 129, false, none, constError, start},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << c.id << " op " << c.op << (c.isConst ? " read-only" : ""));
    Ptr<GenericIf> w = capability(start, c.isConst);
    Ptr<GenericIf const> index = c.index ? value(U32(1)) : nullptr;
    std::string got;
    // The value is made inside the lambda, together with the call. A write gives a null result,
    // written as the word null, so it can be told from an error that left got empty.
    std::string const error = errorOf([&] {
      Ptr<GenericIf> r = w->attributeOp({c.id, Op::OpId(c.op)}, index, c.value());
      got = r ? r->strRep().str() : "null";
      if (r) {
        // A field that is read takes over the constness of its wrapper.
        EXPECT_EQ(r->isConst(), c.isConst);
      }
    });
    EXPECT_EQ(error == "none" ? got : error, c.result);
    EXPECT_EQ(held(w), c.after);
  }
}

TEST(ValueWrappers, LedCapabilityEqualityListAndText) {
  Ptr<GenericIf> w = capability(LedCapability(true, 3), true);
  // Equality is asked of id 0, with the other value passed as the index. The two wrappers differ
  // in constness, which does not affect the answer.
  EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, capability(LedCapability(true, 3), false), nullptr)), true);
  EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, capability(LedCapability(true, 4), false), nullptr)), false);
  // Another type is an error here and not simply unequal.
  EXPECT_EQ(errorOf([&] { w->attributeOp({0, Op::equal}, value(U32(3)), nullptr); }), "type:Builtin<unsigned int>");
  EXPECT_EQ(w->attributeId("blue"), 2);
  EXPECT_EQ(w->attributeId("blueLedOffset"), 3);
  EXPECT_EQ(w->strRep().str(), "Value('Inventory::LedCapability', ** {'blue': True, 'blueLedOffset': 3})");
  EXPECT_EQ(errorOf([&] { w->voidPtrIs(Miv::Builtin<bool>::_fwkType()); }), "type:LedCapability");

  // The clone of a read-only wrapper is read-only too, unlike the object that the list constructor
  // makes below.
  Ptr<GenericIf> copy = w->clone();
  EXPECT_TRUE(copy->isConst());
  EXPECT_EQ(held(copy), LedCapability(true, 3));

  Miv::MivType const* type = LedCapability::_fwkType();
  Ptr<GenericIf> const empty = list({});
  // The cast selects the overload that takes constructor arguments. An empty list stands for the
  // default constructor, and a single argument is already one too many.
  Ptr<GenericIf> made = type->genericIf(static_cast<GenericIf const*>(empty.ptr()), true);
  EXPECT_FALSE(made->isConst()) << "the list constructor's result is writable";
  EXPECT_EQ(held(made), LedCapability());
  Ptr<GenericIf> const one = list({value(true)});
  EXPECT_EQ(errorOf([&] { type->genericIf(static_cast<GenericIf const*>(one.ptr()), false); }), "unknownArg:LedCapability");
  Ptr<GenericIf> const notList = value(true);
  EXPECT_EQ(errorOf([&] { type->genericIf(static_cast<GenericIf const*>(notList.ptr()), false); }),
            "type:Miv::GenericIf::List_");
  // A null address is no error and gives the default value.
  EXPECT_EQ(held(type->genericIf(static_cast<void const*>(nullptr), false)), LedCapability());
  // The fields stand in the opposite order to the one strRep writes, and both still reach their
  // places.
  EXPECT_EQ(held(type->genericIf(Miv::String8("Value('Inventory::LedCapability', ** {'blueLedOffset': 9, 'blue': True})"), false)),
            LedCapability(true, 9));
  // The closed form is 40 characters long, columns 0 to 39. The space at 40 is skipped and the
  // percent sign at 41 is the first junk. The percent sequences must appear in the message
  // unchanged, which shows that the text is not used as a format.
  EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8("Value('Inventory::LedCapability', ** {}) %s%n"), false); }),
            "other:junk at column 41 deserializing Value('Inventory::LedCapability', ** {}) %s%n");
}

TEST(ValueWrappers, NmiHandlerTypeReadsAsACopyAndRefusesWrites) {
  NmiHandlerType const v = NmiHandlerType::sb800Gpio;
  // An enumeration cannot have static members, so its type object comes from a free function,
  // unlike LedCapability's.
  Miv::MivType const* type = Inventory::_fwkType_NmiHandlerType();
  for (bool isConst : {false, true}) {
    Ptr<GenericIf> w = type->genericIf(static_cast<void const*>(&v), isConst);
    EXPECT_EQ(w->strRep().str(), "'sb800Gpio'");
    EXPECT_EQ(w->attributeId("value"), 1);
    Ptr<GenericIf> copy = w->attributeOp({1, Op::read}, nullptr, nullptr);
    // Writable even when read from a read-only wrapper, because it is a separate copy. Fields of
    // LedCapability behave differently and keep the constness.
    EXPECT_FALSE(copy->isConst());
    EXPECT_EQ(copy->strRep().str(), "'sb800Gpio'");
    // Writing back the very same value is refused too. On a read-only wrapper the constness is
    // reported first, so the error differs between the two passes.
    EXPECT_EQ(errorOf([&] { w->attributeOp({1, Op::write}, nullptr, copy); }),
              isConst ? "const:attempting to modify a const instance" : "notSupported:value:128");
    // The error carries the type's name, where LedCapability reports the unknown number.
    EXPECT_EQ(errorOf([&] { w->attributeOp({2, Op::read}, nullptr, nullptr); }), "unknownAttr:NmiHandlerType");
    EXPECT_EQ(errorOf([&] { w->voidPtrIs(Miv::Builtin<unsigned int>::_fwkType()); }), "type:NmiHandlerType");
  }
  // A number without a name is kept and shown with the type around it. The null address on the
  // next check gives zero, which has no name either.
  NmiHandlerType const seven = static_cast<NmiHandlerType>(7);
  EXPECT_EQ(type->genericIf(static_cast<void const*>(&seven), false)->strRep().str(), "'NmiHandlerType(7)'");
  EXPECT_EQ(type->genericIf(static_cast<void const*>(nullptr), false)->strRep().str(), "'NmiHandlerType(0)'");
  EXPECT_EQ(type->genericIf(Miv::String8("'kabiniGpio'"), false)->strRep().str(), "'kabiniGpio'");
  EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8("'other'"), false); }), "other:NmiHandlerType");
}

}  // namespace

namespace {
using namespace GenericIfTest;

/// The wrapper that type object `type` makes of `text`, as "<its text form>", or the error.
std::string fromText(Miv::MivType const* type, char const* text) {
  std::string got;
  // An error from parsing and one from writing the text form are caught alike. The wrapper is
  // asked for as writable, which plays no part in the text.
  std::string const error = errorOf([&] { got = type->genericIf(Miv::String8(text), false)->strRep().str(); });
  return error == "none" ? got : error;
}

TEST(ValueWrappers, SiblingValuesAndEnumerationsFromTextAndByAddress) {
  struct Case {
    Miv::MivType const* type;
    char const* text;
    // Blanks around a number are skipped, as in 2.5, but a further word is junk: in "1.5 m" the m
    // stands at column 4. For PortId 511 is the last value taken. ActiveType has two separate
    // refusals, one for -1, which is out of range, and one for 2, which fits but names nothing.
    // 4294967296 is one more than 32 bits can hold.
    std::string result;
  } const cases[] = {
      {Units::Meters::_fwkType(), "1.5", "1.5"},
      {Units::Megahertz::_fwkType(), " 2.5 ", "2.5"},
      {Units::Celsius::_fwkType(), "-40", "-40"},
      {Units::Meters::_fwkType(), "1.5 m", "other:junk at column 4 deserializing 1.5 m"},
      {Inventory::PortId::_fwkType(), "511", "511"},
      {Inventory::PortId::_fwkType(), "512", "other:PortId::value < PortId::min or > PortId::max not allowed"},
      {Inventory::_fwkType_ActiveType(), "1", "1"},
      {Inventory::_fwkType_ActiveType(), "2", "other:ActiveType"},
      {Inventory::_fwkType_ActiveType(), "-1", "other:ActiveType out of range"},
      {Hardware::_fwkType_TempSensorPosition(), "5", "5"},
      // A position that names none is kept, as a received one is.
      {Hardware::_fwkType_TempSensorPosition(), "6", "6"},
      {Hardware::_fwkType_TempSensorPosition(), "4294967296", "other:TempSensorPosition out of range"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.type->mivName().str() + " " + c.text);
    EXPECT_EQ(fromText(c.type, c.text), c.result);
  }
  // By address, null: the default value; each refuses another type with its own name.
  Miv::MivType const* const meters = Units::Meters::_fwkType();
  Ptr<GenericIf> zero = meters->genericIf(static_cast<void const*>(nullptr), true);
  EXPECT_EQ(zero->strRep().str(), "0");
  EXPECT_TRUE(zero->isConst());
  EXPECT_EQ(errorOf([&] { zero->voidPtrIs(Units::Celsius::_fwkType()); }), "type:Meters");
  Units::Meters const m(1.5);
  // Compares the default 0 with 1.5.
  EXPECT_EQ(as<bool>(zero->attributeOp({0, Op::equal}, meters->genericIf(static_cast<void const*>(&m), false), nullptr)),
            false);
  // The number is 0 on both sides, but a Celsius is not a Meters, so the comparison is refused
  // instead of answered.
  EXPECT_EQ(errorOf([&] { zero->attributeOp({0, Op::equal}, wrapped(Units::Celsius(0)), nullptr); }), "type:Celsius");
  Inventory::ActiveType const low = Inventory::ActiveType::activeLow;
  Ptr<GenericIf> active = Inventory::_fwkType_ActiveType()->genericIf(static_cast<void const*>(&low), false);
  EXPECT_EQ(*static_cast<Inventory::ActiveType const*>(active->voidPtrIs(Inventory::_fwkType_ActiveType())), low);
  // The enumeration does not pass as a plain integer, although its text form is a number.
  EXPECT_EQ(errorOf([&] { active->voidPtrIs(Miv::Builtin<unsigned int>::_fwkType()); }), "type:ActiveType");
}

TEST(ValueWrappers, AReasonsFieldsByNumberAndItsTextForm) {
  // The description and the source are left unset and appear as empty strings in the form below.
  ReloadCause::ExtResetReason r;
  r.causeId = 3;
  r.name = Miv::String8("pin");
  r.mask = 8;
  Miv::MivType const* type = ReloadCause::ExtResetReason::_fwkType();
  Ptr<GenericIf> w = type->genericIf(static_cast<void const*>(&r), false);
  // The fields are written in the order of their ids, from causeId at 2 to mask at 6.
  std::string const form =
      "Value('ReloadCause::ExtResetReason', ** {'causeId': 3, 'name': 'pin', 'description': '', 'source': '', 'mask': 8})";
  EXPECT_EQ(w->strRep().str(), form);
  EXPECT_EQ(w->attributeId("source"), 5);
  EXPECT_EQ(w->attributeString(6).str(), "mask");
  EXPECT_EQ(describe(w->attributeOp({2, Op::read}, nullptr, nullptr)), "3");
  // Changes the wrapped value, so later text forms of w contain this description.
  w->attributeOp({4, Op::write}, nullptr, text("a reset pin"));
  EXPECT_EQ(static_cast<ReloadCause::ExtResetReason const*>(w->voidPtrIs(type))->description.str(), "a reset pin");
  // The value 3 would fit, but the type has to match exactly: causeId takes a U8 and nothing is
  // narrowed.
  EXPECT_EQ(errorOf([&] { w->attributeOp({2, Op::write}, nullptr, wrapped(U32(3))); }), "type:Builtin<unsigned int>");
  EXPECT_EQ(errorOf([&] { w->attributeOp({2, Op::write}, nullptr, nullptr); }), "type:causeId");
  EXPECT_EQ(errorOf([&] { w->attributeOp({2, Op::read}, wrapped(U8(1)), nullptr); }), "badIndex:causeId");
  EXPECT_EQ(errorOf([&] { w->voidPtrIs(Inventory::PortId::_fwkType()); }), "type:ExtResetReason");
  // A value read from text obeys the constness asked for, here read-only.
  EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8(form), true)->attributeOp({2, Op::write}, nullptr, wrapped(U8(1))); }),
            "const:attempting to modify a const instance");

  // The text form reads back; items in any order, missing ones default, unknown ones refused.
  r.description = Miv::String8("a reset pin");
  // r was given the description written through w above, so the value read back from w's text must
  // equal it in all fields. The temporary wrapper lives until the end of the statement, which
  // keeps the pointer valid for the comparison.
  EXPECT_EQ(*static_cast<ReloadCause::ExtResetReason const*>(type->genericIf(w->strRep(), false)->voidPtrIs(type)), r);
  // Given out of order and incomplete, the items come back in id order with the missing ones
  // empty.
  EXPECT_EQ(fromText(type, "Value('ReloadCause::ExtResetReason', ** {'mask': 1, 'causeId': 0})"),
            "Value('ReloadCause::ExtResetReason', ** {'causeId': 0, 'name': '', 'description': '', 'source': '', 'mask': 1})");
  EXPECT_EQ(fromText(type, "Value('ReloadCause::ExtResetReason', ** {'level': 1})"),
            "other:ExtResetReason has no such attribute: level");
  // 256 is the first number beyond a U8. Just the kind of error is compared, so the rest of the
  // message is left open.
  EXPECT_EQ(fromText(type, "Value('ReloadCause::ExtResetReason', ** {'causeId': 256})").substr(0, 6), "other:");
  // The text stops inside the braces, which is reported as an early end and not as junk.
  EXPECT_EQ(fromText(type, "Value('ReloadCause::ExtResetReason', ** {'causeId': 1"),
            "other:premature end of value type ExtResetReason");
  // Here the closed form takes columns 0 to 42, a space follows at 43, and the junk begins at 44.
  EXPECT_EQ(fromText(type, "Value('ReloadCause::ExtResetReason', ** {}) %s"),
            "other:junk at column 44 deserializing Value('ReloadCause::ExtResetReason', ** {}) %s");
}

}  // namespace
