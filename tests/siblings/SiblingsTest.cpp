/*
 * Checks small value types, entity setters and type objects of the sibling libraries, each against
 * fixed expected results. The value tests feed numbers at and beyond the limits to constructors
 * and to a hash. The setter tests attach a counting reactor through watch(), call setters, then
 * compare the counts with the number of real changes. Because the counters start at zero and are
 * never reset, each expected count adds up the calls made so far in that test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <siblings/Hardware/KobusAccelId.h>
#include <siblings/Inventory/IntCtrl.h>
#include <siblings/Inventory/Mdio.h>
#include <siblings/Inventory/PciComponent.h>
#include <siblings/Inventory/TempSensor.h>
#include <siblings/Inventory/PortId.h>
#include <siblings/Units/Units.h>

namespace {

TEST(SiblingKeys, RangeChecksRefuseOutOfRangeNumbers) {
  EXPECT_EQ(Hardware::KobusAccelId(0x7f).value(), 0x7f);
  EXPECT_EQ(Inventory::PortId(511).value(), 511u);
  // 0x80 is the first number above the limit. 0x100 would become 0 if cut to 8 bits and so look
  // valid, which means the check has to see the full number before it is narrowed.
  for (long long n : {0x80LL, 0xffLL, 0x100LL, 0x180LL, -1LL}) {
    try {
      Hardware::KobusAccelId id(n);
      // Reached only when the constructor did not throw. ADD_FAILURE does not leave the test, so
      // the remaining numbers are still tried.
      ADD_FAILURE() << "accepted " << n;
    } catch (Miv::RangeException const& e) {
      EXPECT_STREQ(e.what(), "KobusAccelId::value > 0x7f not allowed");
    }
  }
  // 512 is one past the maximum; 0x10000 and 0x100000000 would be 0 after a cut to 16 or 32 bits.
  // A negative number gets the same message as one that is too large.
  for (long long n : {512LL, 0x10000LL, 0x100000000LL, -1LL}) {
    try {
      Inventory::PortId id(n);
      ADD_FAILURE() << "accepted " << n;
    } catch (Miv::RangeException const& e) {
      EXPECT_STREQ(e.what(), "PortId::value < PortId::min or > PortId::max not allowed");
    }
  }
}

TEST(SiblingKeys, MegahertzHashIsDefinedForEveryDouble) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  // Expected hashes follow one rule: drop the fraction toward zero, then keep the low 32 bits of
  // the 64-bit integer. So -1.5 becomes -1 and gives 0xffffffff, and 2^32 + 7 gives 7. Converting
  // a double that does not fit the integer is undefined in C++, so such inputs, NaN included, are
  // pinned to 0.
  struct Case {
    double speed;
    U32 hash;
  } const cases[] = {
      {100.0, 100},
      {100.7, 100},
      {-0.0, 0},
      {-1.5, 0xffffffffu},
      {4294967296.0 + 7.0, 7},
      {9223372036854774784.0, 0xfffffc00u},  // the largest double below 2^63
      {-9223372036854775808.0, 0},           // -2^63 fits; its low bits are 0
      {9223372036854775808.0, 0},            // 2^63 does not fit
      {1e300, 0},
      {-1e300, 0},
      {inf, 0},
      {-inf, 0},
      {std::nan(""), 0},
      {-std::nan(""), 0},
  };
  for (Case const& c : cases) EXPECT_EQ(Units::Megahertz(c.speed).mivHash(), c.hash) << c.speed;
  // Equal values need equal hashes, hence the table row that gives -0.0 the hash 0.
  EXPECT_EQ(Units::Megahertz(-0.0), Units::Megahertz(0.0));
  EXPECT_FALSE(Units::Megahertz(std::nan("")) == Units::Megahertz(std::nan("")));
  EXPECT_EQ(Units::valueToStrep(Units::Megahertz(2.5)).view(), "2.5");
}

struct SensorRecorder : Inventory::TempSensor::NotifieeConst {
  int hystTemp = 0;
  int position = 0;
  void onHystTemp() override { ++hystTemp; }
  void onPosition() override { ++position; }
};

struct ComponentRecorder : Inventory::PciComponent::NotifieeConst {
  int description = 0;
  int connection = 0;
  void onDescription() override { ++description; }
  void onConnection() override { ++connection; }
};

struct IntCtrlRecorder : Inventory::IntCtrl::NotifieeConst {
  int fruIntCtrl = 0;
  void onFruIntCtrl() override { ++fruIntCtrl; }
};

// R cannot be deduced from the argument, so callers name the recorder type. The caller keeps the
// returned pointer to read the counters afterwards.
template <class R>
Miv::Ptr<R> watch(Miv::Ptr<Miv::Entity> const& e) {
  Miv::Ptr<R> r = new R;
  r->notifierIs(e);
  r->isRegisteredNotifieeIs(true);
  return r;
}

TEST(SiblingBases, SettersNotifyTheirReactorsOnlyOnChange) {
  Miv::Ptr<Inventory::TempSensor> sensor = new Inventory::TempSensor(7);
  auto s = watch<SensorRecorder>(sensor);
  sensor->hystTempIs(Units::Celsius(41.5));
  sensor->hystTempIs(Units::Celsius(41.5));
  sensor->positionIs(static_cast<Hardware::TempSensorPosition>(77));  // a number kept as it came
  EXPECT_EQ(s->hystTemp, 1);
  EXPECT_EQ(s->position, 1);
  // Three setter calls, two changes: the repeated temperature adds nothing, and both attributes
  // share this one counter.
  EXPECT_EQ(sensor->writeCounter(), 2u);
  EXPECT_EQ(sensor->hystTemp(), Units::Celsius(41.5));
  EXPECT_EQ(sensor->name().view(), "7");
  EXPECT_EQ(sensor->attributeString(274).view(), "ignoreForBoardInitialization");

  Miv::Ptr<Inventory::PciComponent> component = new Inventory::PciComponent("pci");
  auto c = watch<ComponentRecorder>(component);
  component->descriptionIs("controller");  // a setter of the base, heard through the derived interface
  component->descriptionIs("controller");
  EXPECT_EQ(c->description, 1);
  EXPECT_EQ(component->attributeString(258).view(), "description");
  EXPECT_EQ(component->attributeString(388).view(), "connection");

  Miv::Ptr<Inventory::IntCtrl> bit = new Inventory::IntCtrl(Miv::Name());
  auto i = watch<IntCtrlRecorder>(bit);
  Miv::Ptr<Fru::IntCtrl> fru = new Fru::IntCtrl("pic");
  bit->fruIntCtrlIs(fru);
  bit->fruIntCtrlIs(fru);
  // Clearing counts as a change, while the repeated set before it does not, which makes two
  // notifications.
  bit->fruIntCtrlIs(nullptr);
  EXPECT_EQ(i->fruIntCtrl, 2);
  // Only the local pointer still holds the object, so the entity must have released its reference
  // when it was cleared.
  EXPECT_EQ(fru->references(), 1u);
}

TEST(SiblingBases, ConnectionIsKeptOnTheSameLinkAndReplacedOnAnother) {
  Miv::Ptr<Inventory::PciComponent> component = new Inventory::PciComponent("pci");
  auto c = watch<ComponentRecorder>(component);
  auto first = component->connectionIs(1);
  // Asking again for the same link returns the existing object and sends no notification.
  EXPECT_EQ(component->connectionIs(1).ptr(), first.ptr());
  EXPECT_EQ(c->connection, 1);
  EXPECT_EQ(first->parent().ptr(), component.ptr());
  EXPECT_EQ(first->parentAttrId(), 388);
  auto second = component->connectionIs(2);
  EXPECT_NE(second.ptr(), first.ptr());
  // Replacement detaches the old connection: it can still be reached through first, but no longer
  // has a parent.
  EXPECT_EQ(first->parent().ptr(), nullptr);
  EXPECT_EQ(c->connection, 2);
  EXPECT_EQ(component->connectionDel().ptr(), second.ptr());
  // With nothing left to delete the result is null and no reactor is called, so the total stays at
  // three: created, replaced, deleted.
  EXPECT_EQ(component->connectionDel().ptr(), nullptr);
  EXPECT_EQ(c->connection, 3);
}

TEST(SiblingTypes, TypeObjectsCarryShortNamesAndBases) {
  Miv::MivType* pci = Inventory::PciComponent::_fwkType();
  // Repeated calls yield the same object, which lets types be compared by address.
  EXPECT_EQ(pci, Inventory::PciComponent::_fwkType());
  EXPECT_EQ(pci->name().view(), "PciComponent");
  EXPECT_EQ(pci->base(), Inventory::ComponentBase::_fwkType());
  EXPECT_EQ(Inventory::ComponentBase::_fwkType()->base(), Miv::Entity::_fwkType());
  Miv::Ptr<Inventory::Mdio::AccelBlock> mdio = new Inventory::Mdio::AccelBlock(5, 16, Units::Megahertz(2.5));
  // The short name leaves out the enclosing Mdio.
  EXPECT_EQ(mdio->fwkType()->name().view(), "AccelBlock");
  EXPECT_EQ(mdio->name().view(), "5");
  EXPECT_EQ(Units::Megahertz::_fwkType()->base(), nullptr);
}

}  // namespace
