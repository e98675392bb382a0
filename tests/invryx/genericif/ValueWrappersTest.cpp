// The wrappers of the model's value types: LedCapability's fields and equality, its list
// constructor and text form, and the NMI handler type's one attribute.
#include <gtest/gtest.h>

#include <invryx/InvRyx.h>
#include <invryx/genericif/blocks/LedCapability.h>
#include <invryx/genericif/blocks/NmiHandlerType.h>

#include "Views.h"

namespace {
using namespace GenericIfTest;
using Inventory::LedCapability;
using Inventory::NmiHandlerType;

Ptr<GenericIf> capability(LedCapability const& v, bool isConst) {
  return LedCapability::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}
LedCapability held(Ptr<GenericIf const> const& w) {
  return *static_cast<LedCapability const*>(w->voidPtrIs(LedCapability::_fwkType()));
}

TEST(ValueWrappers, LedCapabilityFieldsByNumber) {
  struct Case {
    bool isConst;
    Miv::AttributeId id;
    S32 op;
    bool index;
    std::function<Ptr<GenericIf>()> value;
    std::string result;
    LedCapability after;
  };
  LedCapability const start(true, 3);
  auto none = [] { return Ptr<GenericIf>(); };
  std::string const constError = "const:attempting to modify a const instance";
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
    std::string const error = errorOf([&] {
      Ptr<GenericIf> r = w->attributeOp({c.id, Op::OpId(c.op)}, index, c.value());
      got = r ? r->strRep().str() : "null";
      if (r) EXPECT_EQ(r->isConst(), c.isConst);
    });
    EXPECT_EQ(error == "none" ? got : error, c.result);
    EXPECT_EQ(held(w), c.after);
  }
}

TEST(ValueWrappers, LedCapabilityEqualityListAndText) {
  Ptr<GenericIf> w = capability(LedCapability(true, 3), true);
  EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, capability(LedCapability(true, 3), false), nullptr)), true);
  EXPECT_EQ(as<bool>(w->attributeOp({0, Op::equal}, capability(LedCapability(true, 4), false), nullptr)), false);
  EXPECT_EQ(errorOf([&] { w->attributeOp({0, Op::equal}, value(U32(3)), nullptr); }), "type:Builtin<unsigned int>");
  EXPECT_EQ(w->attributeId("blue"), 2);
  EXPECT_EQ(w->attributeId("blueLedOffset"), 3);
  EXPECT_EQ(w->strRep().str(), "Value('Inventory::LedCapability', ** {'blue': True, 'blueLedOffset': 3})");
  EXPECT_EQ(errorOf([&] { w->voidPtrIs(Miv::Builtin<bool>::_fwkType()); }), "type:LedCapability");

  Ptr<GenericIf> copy = w->clone();
  EXPECT_TRUE(copy->isConst());
  EXPECT_EQ(held(copy), LedCapability(true, 3));

  Miv::MivType const* type = LedCapability::_fwkType();
  Ptr<GenericIf> const empty = list({});
  Ptr<GenericIf> made = type->genericIf(static_cast<GenericIf const*>(empty.ptr()), true);
  EXPECT_FALSE(made->isConst()) << "the list constructor's result is writable";
  EXPECT_EQ(held(made), LedCapability());
  Ptr<GenericIf> const one = list({value(true)});
  EXPECT_EQ(errorOf([&] { type->genericIf(static_cast<GenericIf const*>(one.ptr()), false); }), "unknownArg:LedCapability");
  Ptr<GenericIf> const notList = value(true);
  EXPECT_EQ(errorOf([&] { type->genericIf(static_cast<GenericIf const*>(notList.ptr()), false); }),
            "type:Miv::GenericIf::List_");
  EXPECT_EQ(held(type->genericIf(static_cast<void const*>(nullptr), false)), LedCapability());
  EXPECT_EQ(held(type->genericIf(Miv::String8("Value('Inventory::LedCapability', ** {'blueLedOffset': 9, 'blue': True})"), false)),
            LedCapability(true, 9));
  EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8("Value('Inventory::LedCapability', ** {}) %s%n"), false); }),
            "other:junk at column 41 deserializing Value('Inventory::LedCapability', ** {}) %s%n");
}

TEST(ValueWrappers, AnArgumentListHeldUncountedIsReadAndLeftAsItWas) {
  // A list its caller holds without a count (here on the stack): the list constructor reads it
  // and neither keeps nor drops a count on it.
  Miv::GenericIf::List_ const onStack{Miv::GenericIf::List{}};
  Ptr<GenericIf> made = LedCapability::_fwkType()->genericIf(static_cast<GenericIf const*>(&onStack), false);
  EXPECT_EQ(held(made), LedCapability());
  EXPECT_EQ(onStack.references(), 0u);
}

TEST(ValueWrappers, NmiHandlerTypeReadsAsACopyAndRefusesWrites) {
  NmiHandlerType const v = NmiHandlerType::sb800Gpio;
  Miv::MivType const* type = Inventory::_fwkType_NmiHandlerType();
  for (bool isConst : {false, true}) {
    Ptr<GenericIf> w = type->genericIf(static_cast<void const*>(&v), isConst);
    EXPECT_EQ(w->strRep().str(), "'sb800Gpio'");
    EXPECT_EQ(w->attributeId("value"), 1);
    Ptr<GenericIf> copy = w->attributeOp({1, Op::read}, nullptr, nullptr);
    EXPECT_FALSE(copy->isConst());
    EXPECT_EQ(copy->strRep().str(), "'sb800Gpio'");
    EXPECT_EQ(errorOf([&] { w->attributeOp({1, Op::write}, nullptr, copy); }),
              isConst ? "const:attempting to modify a const instance" : "notSupported:value:128");
    EXPECT_EQ(errorOf([&] { w->attributeOp({2, Op::read}, nullptr, nullptr); }), "unknownAttr:NmiHandlerType");
    EXPECT_EQ(errorOf([&] { w->voidPtrIs(Miv::Builtin<unsigned int>::_fwkType()); }), "type:NmiHandlerType");
  }
  NmiHandlerType const seven = static_cast<NmiHandlerType>(7);
  EXPECT_EQ(type->genericIf(static_cast<void const*>(&seven), false)->strRep().str(), "'NmiHandlerType(7)'");
  EXPECT_EQ(type->genericIf(static_cast<void const*>(nullptr), false)->strRep().str(), "'NmiHandlerType(0)'");
  EXPECT_EQ(type->genericIf(Miv::String8("'kabiniGpio'"), false)->strRep().str(), "'kabiniGpio'");
  EXPECT_EQ(errorOf([&] { type->genericIf(Miv::String8("'other'"), false); }), "other:NmiHandlerType");
}

}  // namespace
