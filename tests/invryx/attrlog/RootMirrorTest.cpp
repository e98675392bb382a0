// The controller mirrored whole between a writer and a reader in this process.
#include <functional>

#include <gtest/gtest.h>

#include <ControllerDump.h>

#include <ControllerDump.h>

#include "invryx/attrlog/MirrorFixture.h"

namespace InvRyxTest {
namespace {

TEST(RootMirrorTest, Smoke) {
  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
  root->chipIdIs(7);
  root->descriptionIs(Miv::String8("main controller"));
  root->watchdogBlockIs(Miv::Name("wd"), 0x40, 3);
  root->ledBlockIs(Miv::Name("led1"), 0x100, Units::Meters(1.5), Units::Meters(2));
  root->tempSensorIs(Hardware::SensorId(3));
  root->spiAccelBlockIs(Hardware::KobusAccelId(5), 0x80);
  root->smbusZorlaProxyIs(Hardware::KobusAccelId(6));
  root->mdioBusSpeedBitsIs(Units::Megahertz(2.5), 3);
  Mirror m;
  m.writer->mount(root);
  m.pump();
  ASSERT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  auto copy = m.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->chipId(), 7u);
  EXPECT_EQ(copy->description().view(), "main controller");
  ASSERT_TRUE(copy->watchdogBlock());
  EXPECT_EQ(copy->watchdogBlock()->interruptBit(), 3u);
  ASSERT_TRUE(copy->ledBlock(Miv::Name("led1")));
  EXPECT_TRUE(copy->tempSensor(Hardware::SensorId(3)));
  ASSERT_TRUE(copy->spiAccelBlock(Hardware::KobusAccelId(5)));
  EXPECT_TRUE(copy->smbusZorlaProxy(Hardware::KobusAccelId(6)));
  EXPECT_TRUE(copy->mdioBusSpeedBits(Units::Megahertz(2.5)));
  EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
  root->ledBlockDel(Miv::Name("led1"));
  root->romOffsetIs(99);
  root->spiAccelBlockDel(Hardware::KobusAccelId(5));
  m.pump();
  ASSERT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_FALSE(copy->ledBlock(Miv::Name("led1")));
  EXPECT_FALSE(copy->spiAccelBlock(Hardware::KobusAccelId(5)));
  EXPECT_EQ(copy->romOffset(), 99u);
  EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
}

TEST(RootMirrorTest, InheritedAttributesTravelAsTheyChange) {
  // What the controller inherits from its component bases is sent when it changes, not only in
  // the first announcement: the most derived level's reactor adapter hears every level.
  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
  root->connectionIs(4);
  Mirror m;
  m.writer->mount(root);
  m.pump();
  auto copy = m.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  std::vector<std::function<void(Inventory::PciRyx&)>> const changes = {
      [](auto& r) { r.descriptionIs("d"); },   [](auto& r) { r.modelNameIs("m"); },
      [](auto& r) { r.vendorTypeIs("v"); },    [](auto& r) { r.hardwareRevIs("h"); },
      [](auto& r) { r.firmwareRevIs("f"); },   [](auto& r) { r.serialNumIs("s"); },
      [](auto& r) { r.mfgNameIs("n"); },       [](auto& r) { r.mfgDateIs("t"); },
      [](auto& r) { r.apiIs("a"); },           [](auto& r) { r.requirementIs(Inventory::Requirement::required); },
      [](auto& r) { r.uNumIs(7); },            [](auto& r) { r.addressIs({1, 2, 3, 4}); },
      [](auto& r) { r.pciIdIs({5, 6, 7, 8}); }, [](auto& r) { r.connectionIs(9); },
      [](auto& r) { r.connectionDel(); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    SCOPED_TRACE(i);
    changes[i](*root);
    m.pump();
    EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
  }
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

}  // namespace
}  // namespace InvRyxTest
