/*
 * Exercises a PciRyx root through its setters, getters and removals and pins the contract they
 * share: which calls raise the write and read counters, which notify, and who holds whom. Recorder
 * turns each callback it overrides into a line of text, so the order of events can be compared as
 * a list. Owned children are parented to the root and announced at teardown, while referenced
 * objects are only counted and dropped without a callback. Counters are sampled just before a call
 * and compared after it, because most checks are about the difference and not the total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <invryx/InvRyx.h>

namespace {
using namespace Inventory;

/// Records the root's callbacks as "attribute" or "attribute key", and failed callbacks' ids.
struct Recorder : PciRyx::NotifieeConst {
  std::vector<std::string> log;
  std::vector<Miv::AttributeId> failures;
  std::function<void()> during;  // run inside every callback
  bool throws = false;

  void hit(std::string what) {
    log.push_back(std::move(what));
    // Runs after the entry is logged and before any throw, so a test can look at the root in the
    // middle of a notification.
    if (during) during();
    if (throws) throw 1;
  }
  void onNotificationException(Miv::AttributeId id) override { failures.push_back(id); }

  void onRomOffset() override { hit("romOffset"); }
  void onRevisionRegister() override { hit("revisionRegister"); }
  void onChipId() override { hit("chipId"); }
  void onNmiHandlerType() override { hit("nmiHandlerType"); }
  void onSetIntrPoll() override { hit("setIntrPoll"); }
  void onChassisPowerGoodGpo() override { hit("chassisPowerGoodGpo"); }
  void onScratchBlock() override { hit("scratchBlock"); }
  void onWatchdogBlock() override { hit("watchdogBlock"); }
  void onMicroBlazeBlock() override { hit("microBlazeBlock"); }
  void onMicroblazeBlock() override { hit("microblazeBlock"); }
  void onPtpTimeSyncBlock() override { hit("ptpTimeSyncBlock"); }
  void onModeControlBlock() override { hit("modeControlBlock"); }
  void onSetClearGpoBlock(Miv::Name n) override { hit("setClearGpoBlock " + n.str()); }
  void onLedBlock(Miv::Name n) override { hit("ledBlock " + n.str()); }
  void onUserFpga(Miv::Name n) override { hit("userFpga " + n.str()); }
  void onCardPresentGpo(Fru::SlotId s) override { hit("cardPresentGpo " + std::to_string(s.value())); }
  // to_string promotes the unsigned char to int, so key 255 is logged as "255" and not as a
  // character.
  void onPsuPresentGpo(unsigned char p) override { hit("psuPresentGpo " + std::to_string(p)); }
  void onTempSensor(Hardware::SensorId s) override { hit("tempSensor " + std::to_string(s.value())); }
  void onMdioBusSpeedBits(Units::Megahertz const& s) override { hit("mdioBusSpeedBits " + s.mivStrep().str()); }
  void onSmbusZorlaProxy(Hardware::KobusAccelId id) override { hit("smbusZorlaProxy " + std::to_string(id.value())); }
  void onSpiAccelBlock(Hardware::KobusAccelId id) override { hit("spiAccelBlock " + std::to_string(id.value())); }
};

/// A reactor of the base's interface only.
struct BaseOnly : ComponentBase::NotifieeConst {
  int calls = 0;
  void onDescription() override { ++calls; }
};

template <class R>
Miv::Ptr<R> attach(Miv::Ptr<PciRyx> const& root, bool weak = false) {
  Miv::Ptr<R> r = new R;
  r->isWeakReferenceIs(weak);
  r->notifierIs(root);
  r->isRegisteredNotifieeIs(true);
  return r;
}

/// The text of the NameInUseException that `f` raises, or "" when it raises none.
template <class F>
std::string refusal(F const& f) {
  // Only NameInUseException is caught; another type passes through and fails the test. An empty
  // result equals none of the expected texts, so a call that is wrongly accepted is reported.
  try {
    f();
  } catch (Miv::NameInUseException const& e) {
    return e.text();
  }
  return "";
}

class PciRyxTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the counters start afresh. This is at first
  // the one Ptr holding the root, which the teardown test relies on when it clears it.
  Miv::Ptr<PciRyx> root = pciRyxFactory("ryx");
};

TEST_F(PciRyxTest, NewRootHoldsTheRegisterDefaultsAndNothingElse) {
  struct Case {
    char const* name;
    U32 (PciRyx::*get)() const;
    U32 expected;
  };
  for (Case const& c :
       {Case{"revisionRegister", &PciRyx::revisionRegister, 0x100},
        Case{"stateRegister", &PciRyx::stateRegister, 0x110},
        Case{"moduleTypeRegister", &PciRyx::moduleTypeRegister, 0x150},
        Case{"dmaApertureRegister", &PciRyx::dmaApertureRegister, 0x200}, Case{"romOffset", &PciRyx::romOffset, 0},
        Case{"chipId", &PciRyx::chipId, 0}, Case{"nmiGpioBit", &PciRyx::nmiGpioBit, 0},
        Case{"msiRearmOffset", &PciRyx::msiRearmOffset, 0}}) {
    EXPECT_EQ((root.ptr()->*c.get)(), c.expected) << c.name;
  }
  EXPECT_EQ(root->nmiHandlerType(), NmiHandlerType::pchGpio);
  EXPECT_FALSE(root->interruptIrqConfigured() || root->crcErrorInterruptPanic() || root->msiConfigured());
  EXPECT_EQ(root->pciFpga(), nullptr);
  EXPECT_EQ(root->ham(), nullptr);
  EXPECT_EQ(root->watchdogBlock(), nullptr);
  EXPECT_TRUE(root->ledBlocks().empty() && root->spiAccelBlocks().empty() && root->cardPresentGpos().empty());
  // The reads above raise only the read counter, and building the root does not count its defaults
  // as writes.
  EXPECT_EQ(root->writeCounter(), 0u);
  EXPECT_EQ(root->name(), Miv::Name("ryx"));
  EXPECT_EQ(root->parent(), nullptr);
}

TEST_F(PciRyxTest, ScalarSettersCountAndNotifyOnlyRealChanges) {
  auto r = attach<Recorder>(root);
  auto base = attach<BaseOnly>(root);
  struct Case {
    char const* name;
    std::function<void()> same, change;
  };
  Case const cases[] = {
      {"romOffset", [&] { root->romOffsetIs(0); }, [&] { root->romOffsetIs(5); }},
      {"revisionRegister", [&] { root->revisionRegisterIs(0x100); }, [&] { root->revisionRegisterIs(0x101); }},
      {"nmiHandlerType", [&] { root->nmiHandlerTypeIs(NmiHandlerType::pchGpio); },
       [&] { root->nmiHandlerTypeIs(NmiHandlerType::sb800Gpio); }},
      {"setIntrPoll", [&] { root->setIntrPollIs(false); }, [&] { root->setIntrPollIs(true); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    r->log.clear();
    U32 const w = root->writeCounter();
    c.same();
    EXPECT_EQ(root->writeCounter(), w);
    c.change();
    // The second run asks for the value now held, so two calls give one write and one log entry.
    c.change();
    EXPECT_EQ(root->writeCounter(), w + 1);
    EXPECT_EQ(r->log, std::vector<std::string>{c.name});
  }
  EXPECT_EQ(root->romOffset(), 5u);
  EXPECT_EQ(root->nmiHandlerType(), NmiHandlerType::sb800Gpio);
  // The base reactor was attached throughout and heard nothing, since changes to the root's own
  // attributes do not reach onDescription.
  EXPECT_EQ(base->calls, 0);
}

TEST_F(PciRyxTest, AThrowingReactorIsToldTheIdAndTheNextStillHears) {
  auto first = attach<Recorder>(root);
  auto second = attach<Recorder>(root);
  first->throws = true;
  root->chipIdIs(7);
  // The throw stays inside the notification: the setter returns, the second reactor is called and
  // the value 7 remains.
  EXPECT_EQ(first->failures, std::vector<Miv::AttributeId>{520});
  EXPECT_EQ(second->log, std::vector<std::string>{"chipId"});
  EXPECT_EQ(root->chipId(), 7u);
}

TEST_F(PciRyxTest, ReferenceIsHeldNeverParentedAndReleasedWhenCleared) {
  auto r = attach<Recorder>(root);
  Miv::Ptr<RegisterGpo> g = new RegisterGpo(3);
  // Sampled before the root holds g, so the later counts show it taking one reference for two
  // equal calls and giving it back on null.
  U32 const refs = g->references();
  root->chassisPowerGoodGpoIs(g);
  root->chassisPowerGoodGpoIs(g);
  EXPECT_EQ(g->references(), refs + 1);
  root->chassisPowerGoodGpoIs(nullptr);
  EXPECT_EQ(g->references(), refs);
  EXPECT_EQ(root->writeCounter(), 2u);
  EXPECT_EQ(r->log, (std::vector<std::string>{"chassisPowerGoodGpo", "chassisPowerGoodGpo"}));
  EXPECT_EQ(g->parent(), nullptr);
}

TEST_F(PciRyxTest, SingleChildIsKeptOnlyWhenNameAndEveryParameterMatch) {
  auto r = attach<Recorder>(root);
  Miv::Ptr<WatchdogBlock> held = root->watchdogBlockIs("wd", 16, 3);
  EXPECT_EQ(held->parent().ptr(), root.ptr());
  EXPECT_EQ(held->parentAttrId(), 547);
  struct Case {
    char const* name;
    U32 offset, bit;
    bool kept;
  };
  // Each row differs from the block held at that point in at most one respect: nothing, then the
  // bit (3 to 4), then the offset (16 to 32), then the name. This works because held moves to the
  // replacement after each mismatch.
  for (Case const& c :
       {Case{"wd", 16, 3, true}, Case{"wd", 16, 4, false}, Case{"wd", 32, 4, false}, Case{"other", 32, 4, false}}) {
    SCOPED_TRACE(c.name + std::to_string(c.offset) + "/" + std::to_string(c.bit));
    r->log.clear();
    U32 const w = root->writeCounter();
    U32 const reads = held->readCounter();
    Miv::Ptr<WatchdogBlock> got = root->watchdogBlockIs(c.name, c.offset, c.bit);
    EXPECT_EQ(held->readCounter(), reads + 2);  // both parameters are read, whatever the outcome
    EXPECT_EQ(got.ptr() == held.ptr(), c.kept);
    // Even a kept child counts one write; a replacement counts two, for removal and creation, but
    // is announced once.
    EXPECT_EQ(root->writeCounter(), w + (c.kept ? 1 : 2));
    EXPECT_EQ(r->log.size(), c.kept ? 0u : 1u);
    if (!c.kept) {
      // The old block is orphaned but still remembers its attribute id; held is what keeps it
      // alive to be asked.
      EXPECT_EQ(held->parent(), nullptr);
      EXPECT_EQ(held->parentAttrId(), 547);
      EXPECT_EQ(got->parent().ptr(), root.ptr());
      held = got;
    }
  }
  // The two soft-processor attributes differ in one letter and are independent.
  root->microBlazeBlockIs("mb", 8);
  root->microblazeBlockIs("mb", 1, 2, 3);
  EXPECT_NE(root->microBlazeBlockDel(), nullptr);
  EXPECT_NE(root->microblazeBlock(), nullptr);
  r->log.clear();
  // Removing a child that was never made returns null without a callback.
  EXPECT_EQ(root->scratchBlockDel(), nullptr);
  EXPECT_TRUE(r->log.empty());
}

TEST_F(PciRyxTest, NameKeyedCollectionCreatesOnceAndRemovesWithNotification) {
  auto r = attach<Recorder>(root);
  Miv::Ptr<LedBlock> a = root->ledBlockIs("A", 16, Units::Meters(1.5), Units::Meters(2));
  EXPECT_EQ(root->ledBlockIs("A", 16, Units::Meters(1.5), Units::Meters(2)).ptr(), a.ptr());
  // The repeated call finds A and still counts a write, though it is not announced.
  EXPECT_EQ(root->writeCounter(), 2u);
  EXPECT_EQ(a->parentAttrId(), 563);
  // A member of the same name in another collection is another member.
  Miv::Ptr<LedFlashBlock> flash = root->ledFlashRateBlockIs("A", 16, 1);
  EXPECT_EQ(flash->parentAttrId(), 562);

  // The member has already left the collection when the removal is announced.
  r->during = [&] { EXPECT_EQ(root->ledBlock("A"), nullptr); };
  EXPECT_EQ(root->ledBlockDel("A").ptr(), a.ptr());
  r->during = nullptr;
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(a->parentAttrId(), 563);
  EXPECT_EQ(root->ledBlockDel("A"), nullptr);
  // Only the creation and the removal of A in ledBlocks appear. The repeat was silent, and
  // Recorder has no override for the flash collection, so that block leaves no entry.
  EXPECT_EQ(r->log, (std::vector<std::string>{"ledBlock A", "ledBlock A"}));

  U32 const reads = root->readCounter();
  EXPECT_EQ(root->interruptBlock("none"), nullptr);
  // A lookup that finds nothing still counts as a read.
  EXPECT_EQ(root->readCounter(), reads + 1);

  // Collections without parameters hand back what they hold.
  Miv::Ptr<UserFpga> u = root->userFpgaIs("u");
  EXPECT_EQ(root->userFpgaIs("u").ptr(), u.ptr());
}

// A hit with different parameters throws here instead of replacing, in contrast to the single
// children. Only the first difference is reported: K is asked for with 32, 1, 9 against 16, 1, 2
// and the text names the offset alone.
TEST_F(PciRyxTest, ReinstantiationIsRefusedNamingTheFirstDifferingParameter) {
  root->ledBlockIs("L", 16, Units::Meters(1.5), Units::Meters(2));
  // NaN never equals itself, so even the identical call is refused later, with the text "nan" on
  // both sides.
  root->ledBlockIs("N", 16, Units::Meters(NAN), Units::Meters(2));
  root->kodmaBlockIs("K", 16, 1, 2);
  root->phyTxEnableBlockIs("T", 16, 4);
  root->mdioBusSpeedBitsIs(Units::Megahertz(2.5), 3);
  root->mdioAccelBlockIs(5, 16, Units::Megahertz(2.5));
  struct Case {
    std::function<void()> call;
    std::string text;
  };
  auto const text = [](char const* name, char const* param, char const* requested, char const* current) {
    return std::string("Reinstantiating the entity with name ") + name + " where constructor parameter attribute _" +
           param + " has a different value of " + requested + " than the current value of " + current + " not allowed";
  };
  Case const cases[] = {
      {[&] { root->ledBlockIs("L", 16, Units::Meters(1.25), Units::Meters(2)); }, text("'L'", "posX", "1.25", "1.5")},
      {[&] { root->ledBlockIs("N", 16, Units::Meters(NAN), Units::Meters(2)); }, text("'N'", "posX", "nan", "nan")},
      {[&] { root->kodmaBlockIs("K", 32, 1, 9); }, text("'K'", "offset", "32", "16")},
      {[&] { root->phyTxEnableBlockIs("T", 16, 5); }, text("'T'", "bit", "5", "4")},
      {[&] { root->mdioBusSpeedBitsIs(Units::Megahertz(2.5), 4); }, text("''", "bitPattern", "4", "3")},
      {[&] { root->mdioAccelBlockIs(5, 16, Units::Megahertz(5)); }, text("'5'", "busSpeed", "5", "2.5")},
  };
  for (Case const& c : cases) {
    U32 const w = root->writeCounter();
    EXPECT_EQ(refusal(c.call), c.text);
    // A refused call is not counted, unlike a hit that matches.
    EXPECT_EQ(root->writeCounter(), w);
  }
  // The stored members keep their values; a refused phyTxEnableBlockIs read offset once and bit twice.
  EXPECT_EQ(root->kodmaBlock("K")->offset(), 16u);
  EXPECT_EQ(root->mdioBusSpeedBits(Units::Megahertz(2.5))->bitPattern(), 3u);
  Miv::Ptr<TxEnableBlock> t = root->phyTxEnableBlock("T");
  U32 const reads = t->readCounter();
  refusal([&] { root->phyTxEnableBlockIs("T", 16, 5); });
  EXPECT_EQ(t->readCounter(), reads + 3);
}

TEST_F(PciRyxTest, HardwareKeysFollowTheirTypesEquality) {
  auto r = attach<Recorder>(root);
  root->tempSensorIs(Hardware::SensorId(4));
  root->tempSensorIs(Hardware::SensorId(4));
  Miv::Ptr<RyxMdioBusSpeedBits> zero = root->mdioBusSpeedBitsIs(Units::Megahertz(0.0), 1);
  // 0.0 and -0.0 compare equal as doubles, so both find the same member.
  EXPECT_EQ(root->mdioBusSpeedBits(Units::Megahertz(-0.0)).ptr(), zero.ptr());
  root->mdioBusSpeedBitsIs(Units::Megahertz(NAN), 1);
  root->mdioBusSpeedBitsIs(Units::Megahertz(NAN), 1);
  // One member for zero and two for NaN: a NaN key matches nothing, so each call adds another, and
  // the removal below cannot find either.
  EXPECT_EQ(root->mdioBusSpeedBitsEntries().members(), 3u);
  EXPECT_EQ(root->mdioBusSpeedBitsDel(Units::Megahertz(NAN)), nullptr);
  EXPECT_EQ(r->log, (std::vector<std::string>{"tempSensor 4", "mdioBusSpeedBits 0", "mdioBusSpeedBits nan",
                                              "mdioBusSpeedBits nan"}));
}

TEST_F(PciRyxTest, NodeCollectionsHoldTheirMembersThroughNodes) {
  auto r = attach<Recorder>(root);
  Miv::Ptr<Spi::AccelBlock> spi = root->spiAccelBlockIs(5, 16);
  EXPECT_EQ(root->spiAccelBlockIs(5, 32).ptr(), spi.ptr());  // a hit compares nothing
  // The 32 in the second call was ignored, where a LedBlock would have been refused.
  EXPECT_EQ(spi->offset(), 16u);
  EXPECT_EQ(spi->name(), Miv::Name("5"));
  EXPECT_EQ(spi->parent().ptr(), root.ptr());
  EXPECT_EQ(spi->parentAttrId(), 569);
  EXPECT_EQ(root->writeCounter(), 2u);
  // The collection iterates over nodes; fwkPtr leads from a node to the member itself.
  EXPECT_EQ(root->spiAccelBlocks().iterator()->fwkPtr(), spi.ptr());

  Miv::Ptr<Smbus::ZorlaProxy> proxy = root->smbusZorlaProxyIs(7);
  // By the time the removal is announced the proxy has no parent, though its attribute id stays.
  r->during = [&] { EXPECT_EQ(proxy->parent(), nullptr); };
  EXPECT_EQ(root->smbusZorlaProxyDel(7).ptr(), proxy.ptr());
  r->during = nullptr;
  EXPECT_EQ(root->smbusZorlaProxyDel(7), nullptr);
  EXPECT_EQ(proxy->parentAttrId(), 566);
  EXPECT_EQ(r->log, (std::vector<std::string>{"spiAccelBlock 5", "smbusZorlaProxy 7", "smbusZorlaProxy 7"}));
}

TEST_F(PciRyxTest, ANodeInTheMapIsNeverRekeyed) {
  Miv::Ptr<PciRyx::MivSmbusZorlaProxy> node = root->newSmbusZorlaProxy(7);
  Miv::Ptr<Smbus::ZorlaProxy> proxy = node->fwkPtr();
  // The node sits in the map under id 7, so giving it a member with id 8 would leave it under the
  // wrong key; the call throws and the old member stays.
  EXPECT_THROW(node->smbusZorlaProxyIs(8), Miv::RangeException);
  EXPECT_EQ(node->smbusZorlaProxyIs(7).ptr(), proxy.ptr());
  EXPECT_EQ(root->smbusZorlaProxy(7).ptr(), proxy.ptr());
  EXPECT_EQ(root->smbusZorlaProxy(8), nullptr);
  Miv::Ptr<PciRyx::MivSpiAccelBlock> spi = root->newSpiAccelBlock(5, 16);
  EXPECT_THROW(spi->spiAccelBlockIs("6", 6, 16), Miv::RangeException);
  EXPECT_EQ(root->spiAccelBlock(5)->id(), Hardware::KobusAccelId(5));
}

TEST_F(PciRyxTest, ReferenceMapAddsReplacesAndRemovesByNull) {
  auto r = attach<Recorder>(root);
  Miv::Ptr<RegisterGpo> g = new RegisterGpo(1), h = new RegisterGpo(2);
  struct Case {
    Miv::Ptr<RegisterGpo> target;
    bool notifies;
    RegisterGpo* after;
  };
  // The rows share key 3 and build on each other: null on an empty entry does nothing, g is added,
  // g again is silent, h replaces it, null removes it. Swapping the reference is one write, where
  // replacing an owned child is two.
  for (Case const& c : {Case{nullptr, false, nullptr}, Case{g, true, g.ptr()}, Case{g, false, g.ptr()},
                        Case{h, true, h.ptr()}, Case{nullptr, true, nullptr}}) {
    r->log.clear();
    U32 const w = root->writeCounter();
    root->cardPresentGpoIs(3, c.target);
    EXPECT_EQ(root->writeCounter(), w + (c.notifies ? 1 : 0));
    EXPECT_EQ(r->log.size(), c.notifies ? 1u : 0u);
    EXPECT_EQ(root->cardPresentGpo(3).ptr(), c.after);
  }
  // Sampled after the loop, because the case list held references to g of its own until then.
  U32 const refs = g->references();
  root->psuPresentGpoIs(255, g);
  EXPECT_EQ(root->mivPsuPresentGpo(255)->fwkPtr(), g.ptr());
  EXPECT_EQ(g->references(), refs + 1);
  EXPECT_EQ(g->parent(), nullptr);
  EXPECT_EQ(root->psuPresentGpoDel(255).ptr(), g.ptr());
  EXPECT_EQ(root->mivPsuPresentGpo(255), nullptr);
}

TEST_F(PciRyxTest, TeardownRemovesOwnedChildrenInAttributeOrderAndDropsReferencesSilently) {
  Miv::Ptr<RegisterGpo> g = new RegisterGpo(1);
  root->romOffsetIs(9);
  // The order of creation differs from the attribute order expected below, so the log shows which
  // of the two teardown follows.
  root->ptpTimeSyncBlockIs("ptp", 1);
  root->ledBlockIs("A", 1, Units::Meters(0), Units::Meters(0));
  root->ledBlockIs("B", 2, Units::Meters(0), Units::Meters(0));
  root->watchdogBlockIs("wd", 1, 1);
  root->setClearGpoBlockIs("S", 1);
  root->modeControlBlockIs("mode", 1);
  root->scratchBlockIs("scratch", 1);
  root->spiAccelBlockIs(5, 1);
  root->chassisPowerGoodGpoIs(g);
  root->cardPresentGpoIs(3, g);
  // These Ptrs keep two children alive past the root, so their parent links can still be read.
  Miv::Ptr<FpgaBlock> scratch = root->scratchBlock();
  Miv::Ptr<Spi::AccelBlock> spi = root->spiAccelBlock(5);
  // The order within the collection is taken from its own iterator, so the test does not assume
  // that A comes before B.
  std::vector<std::string> leds;
  for (auto it = root->ledBlocks().iterator(); it; ++it) leds.push_back("ledBlock " + it->name().str());
  U32 const refs = g->references();

  auto r = attach<Recorder>(root, /*weak*/ true);
  // A raw pointer, since a Ptr would keep the root alive and root itself is being cleared while
  // the callbacks run.
  PciRyx const* alive = root.ptr();
  U32 seenRomOffset = 0;
  r->during = [&] { seenRomOffset = alive->romOffset(); };
  root = nullptr;

  std::vector<std::string> expected = {"scratchBlock", "setClearGpoBlock S", "watchdogBlock", "modeControlBlock"};
  expected.insert(expected.end(), leds.begin(), leds.end());
  expected.insert(expected.end(), {"spiAccelBlock 5", "ptpTimeSyncBlock"});
  EXPECT_EQ(r->log, expected);
  // A value other than the initial 0 shows that the callbacks ran and that the root's scalars were
  // still readable during teardown.
  EXPECT_EQ(seenRomOffset, 9u);
  EXPECT_EQ(scratch->parent(), nullptr);
  EXPECT_EQ(spi->parent(), nullptr);
  // One reference came back from chassisPowerGoodGpo and one from key 3 of cardPresentGpo.
  EXPECT_EQ(g->references(), refs - 2);
}

TEST(PciRyxFactory, MakesDistinctParentlessRootsAndTheTypeObjectMakesThemByName) {
  Miv::Ptr<PciRyx> a = pciRyxFactory("x"), b = pciRyxFactory("x");
  EXPECT_NE(a.ptr(), b.ptr());
  EXPECT_EQ(a->references(), 1u);

  Miv::MivType* type = PciRyx::_fwkType();
  EXPECT_EQ(type, a->fwkType());
  EXPECT_EQ(type->name(), Miv::Name("PciRyx"));
  EXPECT_EQ(type->base(), PciComponent::_fwkType());
  auto const& derived = PciComponent::_fwkType()->derivedTypes();
  EXPECT_EQ(std::count(derived.begin(), derived.end(), type), 1);

  // newEntity returns a plain Entity, so the cast both proves the concrete type and gives access
  // to its getters; the assert stops the test before a null would be used.
  Miv::Ptr<Miv::Entity> made = type->newEntity("y", nullptr);
  auto* root = dynamic_cast<PciRyx*>(made.ptr());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->name(), Miv::Name("y"));
  EXPECT_EQ(root->parent(), nullptr);
  EXPECT_EQ(root->revisionRegister(), 0x100u);
}

TEST(PciRyxNames, AttributeStringNamesOwnIdsAndDefersTheRestToTheBase) {
  Miv::Ptr<PciRyx> root = pciRyxFactory("r");
  struct Case {
    Miv::AttributeId id;
    char const* name;
  };
  // 514 and 577 are the ends of the root's own range, while 387 lies below it and is answered by
  // the base.
  for (Case const& c : {Case{514, "pciFpga"}, Case{538, "voniErrorBlock"}, Case{539, "microBlazeBlock"},
                        Case{548, "microblazeBlock"}, Case{577, "ham"}, Case{387, "pciId"}}) {
    EXPECT_EQ(root->attributeString(c.id).str(), c.name) << c.id;
  }
  // One id on either side of the range. The qualified call skips virtual dispatch, so the base's
  // answer is compared directly.
  for (Miv::AttributeId id : {513, 578}) EXPECT_EQ(root->attributeString(id), root->PciComponent::attributeString(id));
}

}  // namespace

namespace Inventory {
namespace {

// The getters of the collections keyed by a member's own id read that id through its counting
// getter: each member compared has its read counter raised; the others compare without counting.
TEST(PciRyxLookupTest, KeyedByAMembersIdTheGetterCountsAReadOnTheMemberCompared) {
  Miv::Ptr<PciRyx> root = new PciRyx(Miv::Name("r"));
  // Each of the four collections gets one member, so a lookup has exactly one to compare and the
  // expected rise is 1 or 0.
  Miv::Ptr<Miv::Entity> const spi = root->spiAccelBlockIs(Hardware::KobusAccelId(5), 16);
  Miv::Ptr<Miv::Entity> const proxy = root->smbusZorlaProxyIs(Hardware::KobusAccelId(6));
  Miv::Ptr<Miv::Entity> const sensor = root->tempSensorIs(Hardware::SensorId(3));
  Miv::Ptr<Miv::Entity> const smbus = root->smbusAccelBlockIs(Hardware::KobusAccelId(7), 16);
  struct Case {
    Miv::Entity* member;
    std::function<Miv::Ptr<Miv::Entity>()> lookup;
    U32 counted;
  };
  Case const cases[] = {
      {spi.ptr(), [&] { return Miv::Ptr<Miv::Entity>(root->spiAccelBlock(Hardware::KobusAccelId(5))); }, 1},
      {proxy.ptr(), [&] { return Miv::Ptr<Miv::Entity>(root->smbusZorlaProxy(Hardware::KobusAccelId(6))); }, 1},
      {sensor.ptr(), [&] { return Miv::Ptr<Miv::Entity>(root->tempSensor(Hardware::SensorId(3))); }, 1},
      {smbus.ptr(), [&] { return Miv::Ptr<Miv::Entity>(root->smbusAccelBlock(Hardware::KobusAccelId(7))); }, 0},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.member->fwkType()->fullTypeName().str());
    U32 const rootReads = root->readCounter();
    U32 const memberReads = c.member->readCounter();
    EXPECT_EQ(c.lookup().ptr(), c.member);
    // The root counts the lookup in all four cases; only the member's count varies.
    EXPECT_EQ(root->readCounter(), rootReads + 1);
    EXPECT_EQ(c.member->readCounter(), memberReads + c.counted);
  }
}

}  // namespace
}  // namespace Inventory
