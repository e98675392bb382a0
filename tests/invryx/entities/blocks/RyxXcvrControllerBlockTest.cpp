/*
 * Checks RyxXcvrControllerBlock: its plain references, its name-keyed map of pins, and the
 * controller it creates itself. A recorder attached to the block logs the callbacks, and the tests
 * compare that log with steps of the block's write counter and with reference counts, so a change
 * that is counted but not told, or told but not counted, shows up. The pin table runs against a
 * single block, so its rows depend on the state earlier rows left. The remaining tests cover
 * destruction of the block and the names of its attribute ids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <invryx/entities/blocks/RyxXcvrControllerBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;
using BlockTest::CallLog;
using BlockTest::SetterCase;

// The callbacks for attributes log through hit(), so calls keeps them in order; pins and seen add
// what the logged name alone can't tell.
struct XcvrRecorder : RyxXcvrControllerBlock::NotifieeConst, CallLog {
  std::vector<std::string> pins;
  Miv::Ptr<XcvrController> seen;  ///< the controller held while onXcvrController ran
  void onInterruptBit() override { hit("interruptBit"); }
  void onReset() override { hit("reset"); }
  void onRyxProgrammableGpoPins(Miv::String8 name) override {
    pins.push_back(name.str());
    hit("ryxProgrammableGpoPins");
  }
  void onXcvrController() override {
    // Reads the controller back from inside the callback, which shows that the block has already
    // changed by the time it tells.
    seen = notifier()->xcvrController();
    hit("xcvrController");
  }
  void onPortLogicEnable() override { hit("portLogicEnable"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

// Targets of the references, shared by the setter cases.
Miv::Ptr<RyxInterruptBlockBit> const& aBit() {
  // One object lives for the whole run, so the setter and the check of a table row compare the
  // same pointer.
  static Miv::Ptr<RyxInterruptBlockBit> const p = new RyxInterruptBlockBit(4);
  return p;
}
Miv::Ptr<Gpo> const& aGpo() {
  static Miv::Ptr<Gpo> const p = new Gpo("reset");
  return p;
}
Miv::Ptr<RegisterGpo> const& aRegisterGpo() {
  static Miv::Ptr<RegisterGpo> const p = new RegisterGpo(4);
  return p;
}

TEST(RyxXcvrControllerBlock, ReferenceSetters) {
  // The lambdas capture nothing, which lets the table be constexpr; the targets therefore come
  // from functions and not from locals of the test.
  static constexpr SetterCase<RyxXcvrControllerBlock> cases[] = {
      {"interruptBit", 386, [](RyxXcvrControllerBlock& b) { b.interruptBitIs(nullptr); },
       [](RyxXcvrControllerBlock& b) { b.interruptBitIs(aBit()); },
       [](RyxXcvrControllerBlock const& b) { return b.interruptBit() == aBit(); }},
      {"reset", 387, [](RyxXcvrControllerBlock& b) { b.resetIs(nullptr); },
       [](RyxXcvrControllerBlock& b) { b.resetIs(aGpo()); },
       [](RyxXcvrControllerBlock const& b) { return b.reset() == aGpo(); }},
      {"portLogicEnable", 390, [](RyxXcvrControllerBlock& b) { b.portLogicEnableIs(nullptr); },
       [](RyxXcvrControllerBlock& b) { b.portLogicEnableIs(aRegisterGpo()); },
       [](RyxXcvrControllerBlock const& b) { return b.portLogicEnable() == aRegisterGpo(); }},
  };
  Miv::Ptr<RyxXcvrControllerBlock> block = new RyxXcvrControllerBlock("xcvr", 0x500);
  BlockTest::checkSetters<XcvrRecorder>(block, cases);
  // The block only refers to the bit: setting it must not make the block its parent.
  EXPECT_EQ(aBit()->parent(), nullptr);

  Miv::Ptr<XcvrRecorder> r = BlockTest::attach<XcvrRecorder>(block);
  // checkSetters has already written to this block, so the counter is compared with a baseline and
  // not with a fixed number.
  U32 const before = block->writeCounter();
  // One write and one callback are expected, so the block must still hold a bit when this line is
  // reached.
  block->interruptBitIs(nullptr);
  EXPECT_EQ(block->interruptBit(), nullptr);
  EXPECT_EQ(block->writeCounter(), before + 1);
  EXPECT_EQ(r->calls, std::vector<std::string>{"interruptBit"});
}

struct PinStep {
  char const* what;
  std::function<void(RyxXcvrControllerBlock&)> run;
  // Size of the map after the call, not the change in it.
  U32 members;
  U32 writes;  ///< write-counter steps of this call
  bool told;   ///< one onRyxProgrammableGpoPins("sda") in this call
};

TEST(RyxXcvrControllerBlock, ProgrammablePins) {
  Miv::Ptr<Gpo> g1 = new Gpo("g1");
  Miv::Ptr<Gpo> g2 = new Gpo("g2");
  Miv::Ptr<RyxXcvrControllerBlock> block = new RyxXcvrControllerBlock("xcvr", 0);
  Miv::Ptr<XcvrRecorder> r = BlockTest::attach<XcvrRecorder>(block);
  // The order of the rows matters: each starts from the map the row before it left. "null removes"
  // needs the g2 entry of "another output", and "del absent" needs the map empty again.
  PinStep const steps[] = {
      {"null on empty", [](RyxXcvrControllerBlock& b) { b.ryxProgrammableGpoPinsIs("sda", nullptr); }, 0, 0, false},
      {"add", [&](RyxXcvrControllerBlock& b) { b.ryxProgrammableGpoPinsIs("sda", g1); }, 1, 1, true},
      {"same again", [&](RyxXcvrControllerBlock& b) { b.ryxProgrammableGpoPinsIs("sda", g1); }, 1, 0, false},
      {"another output",
       [&](RyxXcvrControllerBlock& b) {
         b.ryxProgrammableGpoPinsIs("sda", g2);
         EXPECT_EQ(b.ryxProgrammableGpoPins("sda"), g2);
         // The one reference left is the test's own pointer, so replacing the pin made the map let
         // go of g1.
         EXPECT_EQ(g1->references(), 1u);
       },
       1, 1, true},
      {"null removes", [](RyxXcvrControllerBlock& b) { b.ryxProgrammableGpoPinsIs("sda", nullptr); }, 0, 1, true},
      {"del absent", [](RyxXcvrControllerBlock& b) { EXPECT_EQ(b.ryxProgrammableGpoPinsDel("sda"), nullptr); }, 0, 0,
       false},
      {"add back", [&](RyxXcvrControllerBlock& b) { b.ryxProgrammableGpoPinsIs("sda", g1); }, 1, 1, true},
      {"del", [&](RyxXcvrControllerBlock& b) { EXPECT_EQ(b.ryxProgrammableGpoPinsDel("sda"), g1); }, 0, 1, true},
  };
  for (PinStep const& s : steps) {
    SCOPED_TRACE(s.what);
    U32 const before = block->writeCounter();
    // Emptied before each step so that pins holds this call's names alone.
    r->pins.clear();
    s.run(*block);
    EXPECT_EQ(block->ryxProgrammableGpoPinsMap().members(), s.members);
    EXPECT_EQ(block->writeCounter(), before + s.writes);
    EXPECT_EQ(r->pins, s.told ? std::vector<std::string>{"sda"} : std::vector<std::string>{});
  }
}

// The counter goes 1 for creating "x", 2 for asking for "x" again, 4 for replacing it by "y", 5
// for the removal, and stays at 5 when there is nothing to remove. Callbacks come only with
// creation, replacement and real removal, three in all.
TEST(RyxXcvrControllerBlock, ControllerIsReplacedNeverRefused) {
  Miv::Ptr<RyxXcvrControllerBlock> block = new RyxXcvrControllerBlock("xcvr", 0);
  Miv::Ptr<XcvrRecorder> r = BlockTest::attach<XcvrRecorder>(block);
  Miv::Ptr<XcvrController> x = block->xcvrControllerIs("x");
  EXPECT_EQ(block->writeCounter(), 1u);
  EXPECT_EQ(r->calls, std::vector<std::string>{"xcvrController"});
  EXPECT_EQ(x->parent().ptr(), block.ptr());
  EXPECT_EQ(x->parentAttrId(), 389);

  EXPECT_EQ(block->xcvrControllerIs("x").ptr(), x.ptr());
  EXPECT_EQ(block->writeCounter(), 2u);
  EXPECT_EQ(r->calls.size(), 1u);

  Miv::Ptr<XcvrController> y = block->xcvrControllerIs("y");
  EXPECT_NE(y.ptr(), x.ptr());
  EXPECT_EQ(block->writeCounter(), 4u);
  EXPECT_EQ(r->calls.size(), 2u);
  // Replacement takes two write steps but gives one callback, and that callback already finds the
  // new controller in place.
  EXPECT_EQ(r->seen, y);
  EXPECT_EQ(x->parent(), nullptr);
  // A removed controller loses its parent but keeps the attribute id it was held under.
  EXPECT_EQ(x->parentAttrId(), 389);

  // Seeded with a non-null value, so that the null found after the removal proves the callback ran
  // and saw no controller.
  r->seen = x;
  EXPECT_EQ(block->xcvrControllerDel(), y);
  EXPECT_EQ(block->writeCounter(), 5u);
  EXPECT_EQ(r->seen, nullptr);
  EXPECT_EQ(y->parent(), nullptr);
  EXPECT_EQ(block->xcvrControllerDel(), nullptr);
  EXPECT_EQ(block->writeCounter(), 5u);
  EXPECT_EQ(r->calls.size(), 3u);
}

TEST(RyxXcvrControllerBlock, TeardownTellsOnlyTheControllersRemoval) {
  Miv::Ptr<RyxXcvrControllerBlock> block = new RyxXcvrControllerBlock("xcvr", 0);
  Miv::Ptr<XcvrController> x = block->xcvrControllerIs("x");
  Miv::Ptr<Gpo> pin = new Gpo("pin");
  block->ryxProgrammableGpoPinsIs("sda", pin);
  // The same pin now sits in the map and in the reset reference, so the final count of 1 shows
  // that destruction released both.
  block->resetIs(pin);
  block->interruptBitIs(new RyxInterruptBlockBit(1));
  Miv::Ptr<XcvrRecorder> r = BlockTest::attach<XcvrRecorder>(block);
  // Without this the recorder would keep the block alive, and dropping the test's pointer would
  // destroy nothing.
  r->isWeakReferenceIs(true);
  block = nullptr;
  EXPECT_EQ(r->calls, std::vector<std::string>{"xcvrController"});
  EXPECT_EQ(x->parent(), nullptr);
  EXPECT_EQ(pin->references(), 1u);
}

TEST(RyxXcvrControllerBlock, AttributeNames) {
  Miv::Ptr<RyxXcvrControllerBlock> block = new RyxXcvrControllerBlock("xcvr", 0);
  Miv::Entity const* b = block.ptr();
  // Id 391 lies just past the last attribute and must give an empty name.
  BlockTest::NameCase const cases[] = {
      {b, 258, "offset"}, {b, 386, "interruptBit"},          {b, 387, "reset"},           {b, 388, "ryxProgrammableGpoPins"},
      {b, 389, "xcvrController"}, {b, 390, "portLogicEnable"}, {b, 391, ""},
  };
  BlockTest::checkNames(cases);
}

}  // namespace
