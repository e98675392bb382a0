/*
 * Exercises a group of register-related entities: setters, constructor parameters, counters,
 * attribute names, reactor attachment and lookup in hash maps. The setter tests pass tables of
 * captureless lambdas to the shared checker together with a recorder type for the entity. Release
 * order is observed through a file-wide flag that a GPO's destructor sets and a recorder samples
 * during its callback. The remaining tests build their entities directly and compare the counters
 * after a known number of calls, so the order of the calls is part of the expectation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <invryx/entities/blocks/MicroblazeBlock.h>
#include <invryx/entities/blocks/ModeControlBlock.h>
#include <invryx/entities/blocks/RyxKodmaBlock.h>
#include <invryx/entities/blocks/RyxMdioBusSpeedBits.h>
#include <invryx/entities/blocks/SatelliteAccess.h>
#include <invryx/entities/blocks/VoltageRailBlock.h>
#include <invryx/entities/blocks/WatchdogBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;
using BlockTest::CallLog;
using BlockTest::SetterCase;

// Each callback logs the attribute name used in the setter table, so the strings here and there
// must stay equal. An exception thrown by a callback comes back through onNotificationException
// with the attribute's id.
struct SatelliteRecorder : SatelliteAccess::NotifieeConst, CallLog {
  void onPageReg() override { hit("pageReg"); }
  void onPageOffsetReg() override { hit("pageOffsetReg"); }
  void onMask() override { hit("mask"); }
  void onZeroReferences() override { hit("zeroReferences"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

struct RailRecorder : VoltageRailBlock::NotifieeConst, CallLog {
  void onDescription() override { hit("description"); }
  void onControlBitOffset() override { hit("controlBitOffset"); }
  void onVoltageMarginBitOffset() override { hit("voltageMarginBitOffset"); }
  void onVoltageMarginValue() override { hit("voltageMarginValue"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

// Set by the TrackedGpo destructor and sampled by ModeRecorder. It outlives a single test, so a
// test that relies on it must reset it first.
bool gpoGone = false;

// Behaves as a plain RegisterGpo and additionally makes its own destruction visible.
struct TrackedGpo : RegisterGpo {
  using RegisterGpo::RegisterGpo;
  ~TrackedGpo() override { gpoGone = true; }
};

struct ModeRecorder : ModeControlBlock::NotifieeConst, CallLog {
  // Value of gpoGone at the moment of each driveResetsGpo callback; reading the flag afterwards
  // would lose the order.
  std::vector<bool> goneAtCall;
  void onDriveResetsGpo() override {
    goneAtCall.push_back(gpoGone);
    hit("driveResetsGpo");
  }
  void onPortLogicQsfpGpo() override { hit("portLogicQsfpGpo"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

// A single GPO for the setter table, whose lambdas cannot capture a local one. It lives until the
// program ends, so identity comparisons stay valid.
Miv::Ptr<RegisterGpo> const& sharedGpo() {
  static Miv::Ptr<RegisterGpo> const gpo = new RegisterGpo(3);
  return gpo;
}

TEST(RegisterAccessBlocks, ModeControlSetters) {
  static constexpr SetterCase<ModeControlBlock> cases[] = {
      {"driveResetsGpo", 386, [](ModeControlBlock& m) { m.driveResetsGpoIs(nullptr); },
       [](ModeControlBlock& m) { m.driveResetsGpoIs(sharedGpo()); },
       [](ModeControlBlock const& m) { return m.driveResetsGpo() == sharedGpo(); }},
      {"portLogicQsfpGpo", 387, [](ModeControlBlock& m) { m.portLogicQsfpGpoIs(nullptr); },
       [](ModeControlBlock& m) { m.portLogicQsfpGpoIs(sharedGpo()); },
       [](ModeControlBlock const& m) { return m.portLogicQsfpGpo() == sharedGpo(); }},
  };
  BlockTest::checkSetters<ModeRecorder>(Miv::Ptr<ModeControlBlock>(new ModeControlBlock("mode", 0x40)), cases);
  EXPECT_EQ(sharedGpo()->parent(), nullptr);  // referred to, never owned
}

TEST(RegisterAccessBlocks, ClearedReferenceIsReleasedBeforeTheReactorsHear) {
  Miv::Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0x40);
  gpoGone = false;
  // The temporary pointer dies at the end of this statement, leaving the block's reference as the
  // one that keeps the GPO alive.
  mode->driveResetsGpoIs(Miv::Ptr<RegisterGpo>(new TrackedGpo(1)));
  // Attached after the first set, so the recorder sees just the clearing call.
  auto r = BlockTest::attach<ModeRecorder>(mode);
  EXPECT_FALSE(gpoGone);
  mode->driveResetsGpoIs(nullptr);
  EXPECT_EQ(mode->driveResetsGpo(), nullptr);
  // One callback, and the GPO was already destroyed when it ran. Notifying before releasing the
  // old reference would record false.
  EXPECT_EQ(r->goneAtCall, std::vector<bool>{true});
  // Setting the reference and clearing it count one write each.
  EXPECT_EQ(mode->writeCounter(), 2u);
}

TEST(RegisterAccessBlocks, SatelliteAccessSetters) {
  // The second value of each row also checks the width: 0xffffffff needs 32 bits and 0xffff needs
  // 16, so a narrower field would truncate and fail the predicate. Ids start at 258 because this
  // entity has no inherited offset in front of its own attributes.
  static constexpr SetterCase<SatelliteAccess> cases[] = {
      {"pageReg", 258, [](SatelliteAccess& s) { s.pageRegIs(0); }, [](SatelliteAccess& s) { s.pageRegIs(0x40); },
       [](SatelliteAccess const& s) { return s.pageReg() == 0x40; }},
      {"pageOffsetReg", 259, [](SatelliteAccess& s) { s.pageOffsetRegIs(0); },
       [](SatelliteAccess& s) { s.pageOffsetRegIs(0xffffffffu); },
       [](SatelliteAccess const& s) { return s.pageOffsetReg() == 0xffffffffu; }},
      {"mask", 260, [](SatelliteAccess& s) { s.maskIs(0); }, [](SatelliteAccess& s) { s.maskIs(0xffff); },
       [](SatelliteAccess const& s) { return s.mask() == 0xffff; }},
  };
  BlockTest::checkSetters<SatelliteRecorder>(Miv::Ptr<SatelliteAccess>(new SatelliteAccess("sat")), cases);
}

TEST(RegisterAccessBlocks, VoltageRailSetters) {
  // The description is joined at run time, so the predicate must compare text and not the address
  // of a literal. The numeric rows use 255 and 0xffff to catch a field that is too narrow.
  static constexpr SetterCase<VoltageRailBlock> cases[] = {
      {"description", 386, [](VoltageRailBlock& v) { v.descriptionIs(""); },
       [](VoltageRailBlock& v) { v.descriptionIs(std::string("core ") + "0V9"); },
       [](VoltageRailBlock const& v) { return v.description().view() == "core 0V9"; }},
      {"controlBitOffset", 387, [](VoltageRailBlock& v) { v.controlBitOffsetIs(0); },
       [](VoltageRailBlock& v) { v.controlBitOffsetIs(255); },
       [](VoltageRailBlock const& v) { return v.controlBitOffset() == 255; }},
      {"voltageMarginBitOffset", 388, [](VoltageRailBlock& v) { v.voltageMarginBitOffsetIs(0); },
       [](VoltageRailBlock& v) { v.voltageMarginBitOffsetIs(7); },
       [](VoltageRailBlock const& v) { return v.voltageMarginBitOffset() == 7; }},
      {"voltageMarginValue", 389, [](VoltageRailBlock& v) { v.voltageMarginValueIs(0); },
       [](VoltageRailBlock& v) { v.voltageMarginValueIs(0xffff); },
       [](VoltageRailBlock const& v) { return v.voltageMarginValue() == 0xffff; }},
  };
  BlockTest::checkSetters<RailRecorder>(Miv::Ptr<VoltageRailBlock>(new VoltageRailBlock("rail", 0x80)), cases);
}

TEST(RegisterAccessBlocks, DescriptionComparesTextAndSharesIt) {
  Miv::Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0x80);
  Miv::String8 const given("vddq");
  rail->descriptionIs(given);
  rail->descriptionIs(Miv::String8(std::string("vd") + "dq"));  // another string, the same text
  // The second call finds equal text and returns without a write. The pointer check below also
  // proves that it did not swap in the second string.
  EXPECT_EQ(rail->writeCounter(), 1u);
  EXPECT_EQ(rail->description().c_str(), given.c_str());  // the given text is shared, not copied
}

TEST(RegisterAccessBlocks, ParametersAreKeptAndEachReadCounts) {
  Miv::Ptr<WatchdogBlock> dog = new WatchdogBlock("wd", 0x100, 5);
  Miv::Ptr<MicroblazeBlock> mb = new MicroblazeBlock("mb", 1, 0x2000, 0x4000);
  Miv::Ptr<RyxKodmaBlock> dma = new RyxKodmaBlock("dma0", 0x300, 8, 9);
  EXPECT_EQ(dog->offset(), 0x100u);
  EXPECT_EQ(dog->interruptBit(), 5u);
  // One read for offset and one for interruptBit.
  EXPECT_EQ(dog->readCounter(), 2u);
  EXPECT_EQ(mb->controlBitOffset(), 1u);
  EXPECT_EQ(mb->imemOffset(), 0x2000u);
  EXPECT_EQ(mb->dmemOffset(), 0x4000u);
  // Three getters were called on this entity, so its count is three; each entity keeps its own
  // counter.
  EXPECT_EQ(mb->readCounter(), 3u);
  EXPECT_EQ(dma->txInterruptBit(), 8u);
  EXPECT_EQ(dma->rxInterruptBit(), 9u);
  EXPECT_EQ(dma->readCounter(), 2u);
  // Constructor parameters are not counted as writes, so all three counters are still zero.
  EXPECT_EQ(mb->writeCounter() + dog->writeCounter() + dma->writeCounter(), 0u);
  Miv::Ptr<RyxMdioBusSpeedBits> speed = new RyxMdioBusSpeedBits(Units::Megahertz(12.5), 0x3);
  // A speed entry has an empty name, as it is identified by its bus speed. Reading the name is not
  // among the two reads expected below.
  EXPECT_EQ(speed->name().str(), "");
  EXPECT_EQ(speed->busSpeed(), Units::Megahertz(12.5));
  EXPECT_EQ(speed->bitPattern(), 0x3);
  EXPECT_EQ(speed->readCounter(), 2u);
}

TEST(RegisterAccessBlocks, AttributeNamesAndFallThrough) {
  Miv::Ptr<WatchdogBlock> dog = new WatchdogBlock("wd", 0, 0);
  Miv::Ptr<MicroblazeBlock> mb = new MicroblazeBlock("mb", 0, 0, 0);
  Miv::Ptr<RyxKodmaBlock> dma = new RyxKodmaBlock("dma", 0, 0, 0);
  Miv::Ptr<VoltageRailBlock> rail = new VoltageRailBlock("rail", 0);
  Miv::Ptr<SatelliteAccess> sat = new SatelliteAccess("sat");
  Miv::Ptr<ModeControlBlock> mode = new ModeControlBlock("mode", 0);
  Miv::Ptr<RyxMdioBusSpeedBits> speed = new RyxMdioBusSpeedBits(Units::Megahertz(2.5), 1);
  // Entities with an inherited offset number their own attributes from 386 and let 258 fall
  // through to the base. The others, such as the Microblaze block, start at 258 and have nothing
  // at 386. An id past the last attribute gives an empty string, as 261 does for the satellite
  // access.
  BlockTest::NameCase const cases[] = {
      {mode.ptr(), 386, "driveResetsGpo"},
      {mode.ptr(), 387, "portLogicQsfpGpo"},
      {mode.ptr(), 258, "offset"},
      {speed.ptr(), 258, "busSpeed"},
      {speed.ptr(), 259, "bitPattern"},
      {speed.ptr(), 260, ""},
      {dog.ptr(), 386, "interruptBit"},
      {dog.ptr(), 258, "offset"},
      {dog.ptr(), 387, ""},
      {mb.ptr(), 258, "controlBitOffset"},
      {mb.ptr(), 259, "imemOffset"},
      {mb.ptr(), 260, "dmemOffset"},
      {mb.ptr(), 386, ""},
      {dma.ptr(), 386, "txInterruptBit"},
      {dma.ptr(), 387, "rxInterruptBit"},
      {dma.ptr(), 258, "offset"},
      {rail.ptr(), 386, "description"},
      {rail.ptr(), 387, "controlBitOffset"},
      {rail.ptr(), 388, "voltageMarginBitOffset"},
      {rail.ptr(), 389, "voltageMarginValue"},
      {rail.ptr(), 258, "offset"},
      {sat.ptr(), 258, "pageReg"},
      {sat.ptr(), 259, "pageOffsetReg"},
      {sat.ptr(), 260, "mask"},
      {sat.ptr(), 261, ""},
  };
  BlockTest::checkNames(cases);
}

TEST(RegisterAccessBlocks, HierarchyRootTakesOnlyItsOwnTypeAsNotifier) {
  Miv::Ptr<SatelliteAccess> sat = new SatelliteAccess("sat");
  Miv::Ptr<MicroblazeBlock> other = new MicroblazeBlock("mb", 0, 0, 0);
  auto r = BlockTest::attach<SatelliteRecorder>(sat);
  // A reactor answers with the name of its notifier, which is why the name becomes empty once it
  // is detached below.
  EXPECT_EQ(r->name().str(), "sat");
  EXPECT_EQ(sat->mivReactors().members, 1u);
  // A notifier of the wrong type is not kept, yet the old one is still let go: the reactor ends
  // with no notifier and the satellite's reactor count falls from 1 to 0.
  r->notifierIs(other);
  EXPECT_EQ(r->notifier(), nullptr);
  EXPECT_EQ(sat->mivReactors().members, 0u);
  EXPECT_EQ(r->name().str(), "");
}

TEST(RegisterAccessBlocks, ZeroReferencesReachEveryReactorWithItsOwnId) {
  Miv::Ptr<SatelliteAccess> sat = new SatelliteAccess("sat");
  sat->zeroReferencesIs(true);  // no reactors: nothing to do
  auto thrower = BlockTest::attach<SatelliteRecorder>(sat);
  // Makes this recorder's callbacks throw, to show that one failing reactor does not keep the
  // other from being told.
  thrower->throws = true;
  auto quiet = BlockTest::attach<SatelliteRecorder>(sat);
  sat->zeroReferencesIs(true);
  // Passing false notifies as well, so the two calls after attaching give each reactor two
  // notifications.
  sat->zeroReferencesIs(false);
  EXPECT_EQ(quiet->calls, (std::vector<std::string>{"zeroReferences", "zeroReferences"}));
  // The id 5 identifies this notification and lies outside the entity's own attribute ids, which
  // start at 258.
  EXPECT_EQ(thrower->exceptions, (std::vector<Miv::AttributeId>{5, 5}));
  // The notification stores no attribute, so the write counter stays at zero.
  EXPECT_EQ(sat->writeCounter(), 0u);
}

TEST(RegisterAccessBlocks, NameKeyedMembersChainInAMap) {
  Miv::HashMap<SatelliteAccess, Miv::Name, SatelliteAccess> sats(4);
  Miv::HashMap<VoltageRailBlock, Miv::Name, VoltageRailBlock> rails(4);
  Miv::HashMap<RyxKodmaBlock, Miv::Name, RyxKodmaBlock> dmas(4);
  // Nine names go into maps constructed with 4, and the first, fifth and ninth are looked up
  // again, so early entries must stay reachable after later inserts.
  for (char const* n : {"a", "b", "c", "d", "e", "f", "g", "h", "i"}) {
    sats.newMember(new SatelliteAccess(n));
    rails.newMember(new VoltageRailBlock(n, 0));
    dmas.newMember(new RyxKodmaBlock(n, 0, 0, 0));
  }
  for (char const* n : {"a", "e", "i"}) {
    EXPECT_EQ(sats.find(Miv::Name(n))->name().str(), n);
    EXPECT_EQ(rails.find(Miv::Name(n))->name().str(), n);
    EXPECT_EQ(dmas.find(Miv::Name(n))->name().str(), n);
  }
  EXPECT_EQ(sats.find(Miv::Name("z")), nullptr);
}

// Bus speeds compare as doubles: -0.0 finds 0.0, and a speed that is not a number finds nothing.
TEST(RegisterAccessBlocks, BusSpeedKeysCompareAsDoubles) {
  Miv::HashMap<RyxMdioBusSpeedBits, Units::Megahertz, RyxMdioBusSpeedBits> speeds(4);
  for (double mhz : {0.0, 2.5, 10.0, 25.0, std::nan("")}) {
    speeds.newMember(new RyxMdioBusSpeedBits(Units::Megahertz(mhz), 1));
  }
  // The entry whose speed is not a number is stored and counted, although no lookup by key can
  // match it.
  EXPECT_EQ(speeds.members(), 5u);
  // The key's hash must agree with its equality: -0.0 and 0.0 differ in their bits but compare
  // equal, so hashing raw bits could miss the entry. There is no tolerance either, as 2.4 does not
  // find 2.5.
  struct Case {
    double mhz;
    bool found;
  } const cases[] = {{-0.0, true}, {2.5, true}, {25.0, true}, {2.4, false}, {std::nan(""), false}};
  for (Case const& c : cases) {
    EXPECT_EQ(speeds.find(Units::Megahertz(c.mhz)) != nullptr, c.found) << c.mhz;
  }
}

}  // namespace
