/*
 * Checks the ham, bypassRevCheck and spiResetSupported setters of the clock blocks: what they
 * store, how they count a write, which reactors they tell, and the names their ids map to. The
 * recorders pair a block's notifiee interface with a CallLog, and checkSetters runs tables of
 * setter cases against a fresh block with a throwing and a quiet recorder. The other tests cover
 * dispatch by interface, overriding, reference release and id lookup. Blocks are made per test,
 * while the Ham from sharedHam is common to them.
 */
#include <gtest/gtest.h>

#include <invryx/entities/blocks/Max24305ConfigBlock.h>
#include <invryx/entities/blocks/Max24305StatusBlock.h>
#include <invryx/entities/blocks/PellowyBlock.h>
#include <invryx/entities/blocks/PtpTimeSyncBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;
using BlockTest::CallLog;
using BlockTest::SetterCase;

// Returns the same Ham on each call, made on the first. The case tables rely on that: setOther
// runs twice and the second must change nothing, and holdsOther compares the stored pointer with a
// further call. Being a free function, it can be used in lambdas without captures, which convert
// to SetterCase's function pointers.
Miv::Ptr<Fru::Ham const> const& sharedHam() {
  static Miv::Ptr<Fru::Ham const> const ham = new Fru::Ham("ham0");
  return ham;
}

// When throws is set, hit records the name and then throws; the exception comes back as the
// attribute's id in onNotificationException, which checkSetters compares with the id of the case.
struct PtpRecorder : PtpTimeSyncBlock::NotifieeConst, CallLog {
  void onHam() override { hit("ham"); }
  void onBypassRevCheck() override { hit("bypassRevCheck"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};
struct PellowyRecorder : PellowyBlock::NotifieeConst, CallLog {
  void onHam() override { hit("ham"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};
// Listens through the interface of the common base, so on a config block it is told of ham but not
// of spiResetSupported.
struct Max24305Recorder : Max24305Block::NotifieeConst, CallLog {
  void onHam() override { hit("ham"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};
struct ConfigRecorder : Max24305ConfigBlock::NotifieeConst, CallLog {
  void onHam() override { hit("ham"); }
  void onSpiResetSupported() override { hit("spiResetSupported"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};
struct StatusRecorder : Max24305StatusBlock::NotifieeConst, CallLog {
  void onHam() override { hit("ham"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};
struct BlockRecorder : FpgaBlock::NotifieeConst, CallLog {
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

TEST(ClockBlocks, PtpTimeSyncSetters) {
  // The cases run in order on one block and nothing is reset between them. The ham case moves the
  // write counter from 0 to 1 and leaves ham set; bypassRevCheck then starts at 1, stays there on
  // false, and reaches 2 on the first true. Each setDefault must therefore store what a fresh
  // block already holds.
  static constexpr SetterCase<PtpTimeSyncBlock> cases[] = {
      {"ham", 386, [](PtpTimeSyncBlock& b) { b.hamIs(nullptr); }, [](PtpTimeSyncBlock& b) { b.hamIs(sharedHam()); },
       [](PtpTimeSyncBlock const& b) { return b.ham() == sharedHam(); }},
      {"bypassRevCheck", 387, [](PtpTimeSyncBlock& b) { b.bypassRevCheckIs(false); },
       [](PtpTimeSyncBlock& b) { b.bypassRevCheckIs(true); },
       [](PtpTimeSyncBlock const& b) { return b.bypassRevCheck(); }},
  };
  // The Ptr is spelled out because checkSetters deduces the block type from it, which a raw
  // pointer would not allow. The temporary keeps the block alive until the call returns.
  BlockTest::checkSetters<PtpRecorder>(Miv::Ptr<PtpTimeSyncBlock>(new PtpTimeSyncBlock("ptp", 0x500)), cases);
}

TEST(ClockBlocks, PellowySetter) {
  static constexpr SetterCase<PellowyBlock> cases[] = {
      {"ham", 386, [](PellowyBlock& b) { b.hamIs(nullptr); }, [](PellowyBlock& b) { b.hamIs(sharedHam()); },
       [](PellowyBlock const& b) { return b.ham() == sharedHam(); }},
  };
  BlockTest::checkSetters<PellowyRecorder>(Miv::Ptr<PellowyBlock>(new PellowyBlock("pellowy", 0x600)), cases);
}

TEST(ClockBlocks, Max24305ConfigSetters) {
  static constexpr SetterCase<Max24305ConfigBlock> cases[] = {
      {"ham", 386, [](Max24305ConfigBlock& b) { b.hamIs(nullptr); },
       [](Max24305ConfigBlock& b) { b.hamIs(sharedHam()); },
       [](Max24305ConfigBlock const& b) { return b.ham() == sharedHam(); }},
      {"spiResetSupported", 514, [](Max24305ConfigBlock& b) { b.spiResetSupportedIs(false); },
       [](Max24305ConfigBlock& b) { b.spiResetSupportedIs(true); },
       [](Max24305ConfigBlock const& b) { return b.spiResetSupported(); }},
  };
  BlockTest::checkSetters<ConfigRecorder>(Miv::Ptr<Max24305ConfigBlock>(new Max24305ConfigBlock("cfg", 0x700)), cases);
}

// Reactors hear a setter when they implement the interface of the type that declares it.
TEST(ClockBlocks, EachReactorHearsTheAttributesOfItsInterface) {
  Miv::Ptr<Max24305ConfigBlock> cfg = new Max24305ConfigBlock("cfg", 0x700);
  // All three reactors are registered before the first setter, so a missing call comes from the
  // reactor's interface and not from when it was attached.
  auto plain = BlockTest::attach<BlockRecorder>(cfg);
  auto common = BlockTest::attach<Max24305Recorder>(cfg);
  auto own = BlockTest::attach<ConfigRecorder>(cfg);
  cfg->hamIs(sharedHam());
  cfg->spiResetSupportedIs(true);
  EXPECT_EQ(own->calls, (std::vector<std::string>{"ham", "spiResetSupported"}));
  EXPECT_EQ(common->calls, std::vector<std::string>{"ham"});
  EXPECT_TRUE(plain->calls.empty());
  EXPECT_TRUE(plain->exceptions.empty());
}

// hamIs is the base's virtual setter: a derived block that overrides it is reached through
// the base, and one that does not is served by the base's.
struct AuditedStatusBlock : Max24305StatusBlock {
  using Max24305StatusBlock::Max24305StatusBlock;
  int hamCalls = 0;
  void hamIs(Miv::Ptr<Fru::Ham const> const& ham) override {
    ++hamCalls;
    // The qualified call bypasses virtual dispatch; a plain hamIs here would call itself without
    // end. Storing, counting and notifying all happen in the base's setter.
    Max24305StatusBlock::hamIs(ham);
  }
};

TEST(ClockBlocks, HamIsIsVirtual) {
  Miv::Ptr<AuditedStatusBlock> audited = new AuditedStatusBlock("status", 0x800);
  Miv::Ptr<Max24305StatusBlock> plain = new Max24305StatusBlock("status2", 0x900);
  auto auditedReactor = BlockTest::attach<StatusRecorder>(Miv::Ptr<Max24305StatusBlock>(audited));
  auto plainReactor = BlockTest::attach<StatusRecorder>(plain);
  Max24305Block& viaBase = *audited;
  // Both calls are made on a Max24305Block reference, so the object's own type picks the setter.
  viaBase.hamIs(sharedHam());
  static_cast<Max24305Block&>(*plain).hamIs(sharedHam());
  EXPECT_EQ(audited->hamCalls, 1);
  // The cast gives both list elements one pointer type, which the braced list needs.
  for (Max24305StatusBlock* b : {static_cast<Max24305StatusBlock*>(audited.ptr()), plain.ptr()}) {
    EXPECT_EQ(b->ham(), sharedHam());
    // One write each: passing through the override adds no second count.
    EXPECT_EQ(b->writeCounter(), 1u);
  }
  EXPECT_EQ(auditedReactor->calls, std::vector<std::string>{"ham"});
  EXPECT_EQ(plainReactor->calls, std::vector<std::string>{"ham"});
}

TEST(ClockBlocks, ClearingHamReleasesIt) {
  // A Ham of its own, since the exact counts below would be upset by other holders of sharedHam.
  // The 2 is this handle plus the block's.
  Miv::Ptr<Fru::Ham const> ham = new Fru::Ham("ham1");
  Miv::Ptr<PtpTimeSyncBlock> ptp = new PtpTimeSyncBlock("ptp", 0x500);
  ptp->hamIs(ham);
  EXPECT_EQ(ham->references(), 2u);
  EXPECT_EQ(ham->parent(), nullptr);  // referred to, never owned
  // Attached after the first hamIs, so the single call expected below is the clearing.
  auto r = BlockTest::attach<PtpRecorder>(ptp);
  ptp->hamIs(nullptr);
  EXPECT_EQ(ham->references(), 1u);
  EXPECT_EQ(ptp->ham(), nullptr);
  EXPECT_EQ(r->calls, std::vector<std::string>{"ham"});
}

TEST(ClockBlocks, AttributeNamesAndFallThrough) {
  // The cases hold raw pointers, so these handles must outlive the check.
  Miv::Ptr<PtpTimeSyncBlock> ptp = new PtpTimeSyncBlock("ptp", 0);
  Miv::Ptr<PellowyBlock> pellowy = new PellowyBlock("pellowy", 0);
  Miv::Ptr<Max24305Block> max = new Max24305Block("max", 0);
  Miv::Ptr<Max24305ConfigBlock> cfg = new Max24305ConfigBlock("cfg", 0);
  Miv::Ptr<Max24305StatusBlock> status = new Max24305StatusBlock("status", 0);
  BlockTest::NameCase const cases[] = {
      {ptp.ptr(), 386, "ham"},
      {ptp.ptr(), 387, "bypassRevCheck"},
      {ptp.ptr(), 258, "offset"},
      {ptp.ptr(), 388, ""},
      {pellowy.ptr(), 386, "ham"},
      {pellowy.ptr(), 387, ""},
      {max.ptr(), 386, "ham"},
      {max.ptr(), 514, ""},
      {cfg.ptr(), 514, "spiResetSupported"},
      {cfg.ptr(), 386, "ham"},
      {cfg.ptr(), 258, "offset"},
      {status.ptr(), 386, "ham"},
      {status.ptr(), 514, ""},
      {status.ptr(), 258, "offset"},
  };
  BlockTest::checkNames(cases);
}

}  // namespace
