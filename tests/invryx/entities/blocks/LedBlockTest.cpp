/*
 * Checks the LED block's constructor values, its two settable attributes and how it refers to the
 * entity it shows, along with the values of the flash block. The setter test hands a table of
 * calls to the shared checker, which works through a recorder reactor. A separate test uses two
 * reactors, one on the LED and one on the shown entity, to observe the order of release and
 * notification. Read counters are compared right after a known number of getter calls, so an added
 * getter call changes the expected count.
 */
#include <gtest/gtest.h>

#include <invryx/entities/blocks/LedBlock.h>
#include <invryx/entities/blocks/LedFlashBlock.h>

#include "invryx/entities/blocks/CallLog.h"

namespace {
using namespace Inventory;
using BlockTest::CallLog;
using BlockTest::SetterCase;

struct LedRecorder : LedBlock::NotifieeConst, CallLog {
  void onObject() override { hit("object"); }
  void onCapability() override { hit("capability"); }
  void onNotificationException(Miv::AttributeId id) override { exceptions.push_back(id); }
};

// One entity is shared by all callers, so the captureless lambdas in the constexpr table can reach
// it and compare it by identity.
Miv::Ptr<Miv::Entity> const& shownEntity() {
  static Miv::Ptr<Miv::Entity> const e = new FpgaBlock("shown", 0);
  return e;
}

TEST(LedBlock, ConstructedValuesAndSetters) {
  Miv::Ptr<LedBlock> led = new LedBlock("led0", 0x40, Units::Meters(0.25), Units::Meters(-1.5));
  EXPECT_EQ(led->offset(), 0x40u);
  EXPECT_EQ(led->posX(), Units::Meters(0.25));
  EXPECT_EQ(led->posY(), Units::Meters(-1.5));
  // The three getter calls above count one read each. Moving another counted getter above this
  // line would break the number.
  EXPECT_EQ(led->readCounter(), 3u);
  EXPECT_EQ(led->object(), nullptr);
  EXPECT_EQ(led->capability(), LedCapability(false, 0));

  // A row holds the attribute's name and id, a call that sets an empty or default value, a call
  // that sets a different one, and a predicate that recognises the second value.
  static constexpr SetterCase<LedBlock> cases[] = {
      {"object", 388, [](LedBlock& b) { b.objectIs(nullptr); }, [](LedBlock& b) { b.objectIs(shownEntity()); },
       [](LedBlock const& b) { return b.object() == shownEntity(); }},
      {"capability", 389, [](LedBlock& b) { b.capabilityIs(LedCapability()); },
       [](LedBlock& b) { b.capabilityIs(LedCapability(false, 9)); },
       [](LedBlock const& b) { return b.capability() == LedCapability(false, 9); }},
  };
  BlockTest::checkSetters<LedRecorder>(led, cases);
  // Being shown by an LED does not make the entity its child.
  EXPECT_EQ(shownEntity()->parent(), nullptr);
}

TEST(LedBlock, ClearingTheObjectReleasesItBeforeTellingReactors) {
  Miv::Ptr<LedBlock> led = new LedBlock("led0", 0, Units::Meters(), Units::Meters());
  {
    // The inner scope drops this pointer, leaving the LED with the reference that keeps the target
    // alive. If it lived on, clearing the object would not destroy the target.
    Miv::Ptr<Miv::Entity> target = new FpgaBlock("target", 0);
    led->objectIs(target);
  }
  // A weak reactor on the target learns of its death by losing its notifier.
  Miv::Ptr<FpgaBlock::NotifieeConst> watcher = new FpgaBlock::NotifieeConst;
  watcher->isWeakReferenceIs(true);
  watcher->notifierIs(led->object());
  // Samples the watcher from inside the callback, since looking only after objectIs returns could
  // not tell release before notification from release after it.
  struct Checker : LedBlock::NotifieeConst {
    FpgaBlock::NotifieeConst* watcher = nullptr;
    int calls = 0;
    bool targetGone = false;
    void onObject() override {
      ++calls;
      targetGone = watcher->notifier() == nullptr;
    }
  };
  Miv::Ptr<Checker> checker = BlockTest::attach<Checker>(led);
  checker->watcher = watcher.ptr();
  U32 const before = led->writeCounter();
  led->objectIs(nullptr);
  EXPECT_EQ(led->writeCounter(), before + 1);
  EXPECT_EQ(checker->calls, 1);
  EXPECT_TRUE(checker->targetGone);
}

TEST(LedBlock, AttributeNames) {
  Miv::Ptr<LedBlock> led = new LedBlock("led", 0, Units::Meters(), Units::Meters());
  Miv::Ptr<LedFlashBlock> flash = new LedFlashBlock("flash", 0x10, 2);
  // Ids from 386 belong to the concrete block, while 258 falls through to the inherited offset.
  // The first id past the last attribute, 390 for the LED and 387 for the flash block, gives an
  // empty name.
  BlockTest::NameCase const cases[] = {
      {led.ptr(), 258, "offset"},  {led.ptr(), 386, "posX"},       {led.ptr(), 387, "posY"},
      {led.ptr(), 388, "object"},  {led.ptr(), 389, "capability"}, {led.ptr(), 390, ""},
      {flash.ptr(), 258, "offset"}, {flash.ptr(), 386, "id"},      {flash.ptr(), 387, ""},
  };
  BlockTest::checkNames(cases);
}

TEST(LedFlashBlock, HoldsItsConstructorValues) {
  Miv::Ptr<LedFlashBlock> flash = new LedFlashBlock("flash", 0x10, 2);
  EXPECT_EQ(flash->name().str(), "flash");
  EXPECT_EQ(flash->offset(), 0x10u);
  EXPECT_EQ(flash->id(), 2u);
  // Only offset and id count as reads here; name does not move the counter.
  EXPECT_EQ(flash->readCounter(), 2u);
  EXPECT_EQ(flash->writeCounter(), 0u);
}

}  // namespace
