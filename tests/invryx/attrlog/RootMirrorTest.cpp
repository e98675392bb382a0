// The controller mirrored whole between a writer and a reader in this process.
#include <gtest/gtest.h>

#include <functional>

#include <regex>
#include <set>
#include <sstream>

#include <ControllerDump.h>
#include <SampleController.h>

#include "invryx/attrlog/MirrorFixture.h"

namespace InvRyxTest {
namespace {

// Works in two rounds. The first mounts a controller that is already filled in, the second changes
// it while mounted. `copy` is fetched once and read again after the second pump, so the later
// changes have to reach the object the reader already holds.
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
  // Checked before the copy is looked up, so that a refused message ends the test with the
  // reader's own error text instead of a bare missing copy.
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
  // The whole-text comparison also covers whatever the dump prints beyond the attributes picked
  // out above.
  EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
  // Two deletions and one plain value go out in a single pump, so removal and change are exercised
  // together.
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

TEST(RootMirrorTest, ChangesOfTheInheritedAttributesTravelAfterTheFirstAnnouncement) {
  // The bases' texts, values and single child, changed once the controller is mounted.
  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
  // Set before mounting, so that link 5 below replaces a connection the reader already has, and
  // connectionDel() then removes one that was really mirrored.
  root->connectionIs(2);
  Mirror m;
  m.writer->mount(root);
  m.pump();
  auto copy = m.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  root->descriptionIs(Miv::String8("changed"));
  root->uNumIs(9);
  root->pciIdIs(Inventory::PciId{1, 2, 3, 4});
  root->connectionIs(5);
  m.pump();
  ASSERT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
  EXPECT_EQ(copy->description().view(), "changed");
  EXPECT_EQ(copy->uNum(), 9u);
  EXPECT_EQ(copy->pciId(), (Inventory::PciId{1, 2, 3, 4}));
  ASSERT_TRUE(copy->connection());
  EXPECT_EQ(copy->connection()->link(), 5u);
  root->connectionDel();
  m.pump();
  EXPECT_FALSE(copy->connection());
}

/// The sample uses every single child and every collection of the controller: its dump has no
/// child of the controller's own that is `none`, and members under 23 names.
TEST(RootMirrorTest, TheSampleUsesEveryChildAndCollection) {
  InvRyxSample::Sample sample;
  std::istringstream text(InvRyxDump::dump(*sample.root));
  std::set<std::string> collections;
  // Exactly two spaces, a name, then at once a bracket: "  abc[1] x" gives "abc", while a line
  // indented deeper fails because its third character is a space.
  std::regex const member("^  ([A-Za-z0-9]+)\\[.*");
  std::smatch m;
  for (std::string line; std::getline(text, line);) {
    EXPECT_FALSE(std::regex_match(line, std::regex("^  [A-Za-z0-9]+ none$"))) << line;
    // m[1] is copied into the set before `line` is overwritten, since the match only points into
    // it. The set folds several entries of one collection into one name, so the size counts
    // collections, not entries.
    if (std::regex_match(line, m, member)) collections.insert(m[1]);
  }
  // An exact count: a further collection that the dump prints in this form has to be added to the
  // number as well as to the sample.
  EXPECT_EQ(collections.size(), 23u);
}

/// The sample, mounted whole, and after each of its steps: the reader's controller is the writer's.
TEST(RootMirrorTest, TheSampleMirrorsAtEveryStep) {
  InvRyxSample::Sample sample;
  Mirror m;
  // All the tops are mounted before the first pump, so the reader gets the sample's entities in
  // one pass.
  for (auto const& e : sample.tops()) m.writer->mount(e);
  m.pump();
  auto copy = m.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*sample.root));
  // The steps build on one another, as they run on the same sample and the same copy. A mismatch
  // does not stop the loop and may show again after later steps, so the first one reported is the
  // one to look into.
  for (auto const& step : InvRyxSample::Sample::steps()) {
    step.run(sample);
    m.pump();
    EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*sample.root)) << "after the step that " << step.what;
  }
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

TEST(RootMirrorTest, EachInheritedAttributeTravelsAsItChanges) {
  // Every attribute the controller inherits from its component bases, one change at a time.
  Miv::Ptr<Inventory::PciRyx> root = new Inventory::PciRyx(Miv::Name("ryx0"));
  // Gives the reader a connection from the start: connectionIs(9) in the table then changes an
  // existing child, and connectionDel() has something to delete.
  root->connectionIs(4);
  Mirror m;
  m.writer->mount(root);
  m.pump();
  auto copy = m.received<Inventory::PciRyx>("Inventory::PciRyx", "ryx0");
  ASSERT_TRUE(copy);
  // Order matters only at the end, where the connection is changed before it is deleted. An
  // attribute newly inherited by the controller needs an entry here to be covered.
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
    // The trace gives the index in the table: 10 is uNumIs(7), 14 is connectionDel().
    SCOPED_TRACE(i);
    changes[i](*root);
    // Pumping after each single change makes every attribute travel on its own; in one batch, a
    // change that announces nothing could be carried along by another.
    m.pump();
    EXPECT_EQ(InvRyxDump::dump(*copy), InvRyxDump::dump(*root));
  }
  EXPECT_EQ(m.reader->messagesRefused(), 0u) << m.reader->lastError();
}

}  // namespace
}  // namespace InvRyxTest
