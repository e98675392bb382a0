// The controller's stream adapter as the runtime drives it: finding and mounting it, a
// construction that fails, its child adapters (made, withdrawn, refused for no child), the
// adapters of children that go, the read-only check by attribute, the replay by number, the
// remount, and the child announcements that its type object makes by attribute name.
#include <invryx/attrlog/RecordingOut.h>

#include <pattern/FailingAllocation.h>

#include <invryx/attrlog/blocks/LedBlock.h>
#include <invryx/attrlog/blocks/WatchdogBlock.h>
#include <invryx/attrlog/fpga/FpgaBlock.h>
#include <invryx/attrlog/fpga/RegisterGpo.h>
#include <invryx/attrlog/root/PciRyx.h>
#include <siblings/Fru/attrlog/SlotId.h>
#include <siblings/Inventory/attrlog/SpiAccelBlock.h>
#include <siblings/Inventory/attrlog/SmbusZorlaProxy.h>
#include <invryx/attrlog/blocks/RyxTempSensor.h>
#include <invryx/attrlog/blocks/RyxMdioBusSpeedBits.h>
#include <miv/types/MivAttr.h>
#include <miv/types/MivType.h>

namespace {

using namespace InvRyxTest;
using Miv::Ptr;
using Inventory::PciRyx;
using RootSa = PciRyx::MivNboAttrLogSa;
using SaBase = Miv::Entity::MivNboAttrLogSa;
using OutConst = Ptr<Miv::NboAttrLog::Out const>;

std::size_t listed(Miv::Entity const& e) {
  std::size_t n = 0;
  for (auto const* r = e.mivReactors().head; r; r = r->mivNext()) ++n;
  return n;
}

TEST(RootAdapterTest, TheAdapterOfAnOutputIsFoundPastAdaptersOfOtherOutputs) {
  Ptr<PciRyx> root = new PciRyx("ryx0");
  U32 const refs = root->references();
  // An output without a reverse log (so without a demultiplexer), mounted first: its adapter
  // stands behind the one mounted later on a connection.
  Ptr<Miv::NboAttrLog::Out> bare = new Miv::NboAttrLog::Out;
  Ptr<SaBase> onBare = root->mivNboAttrLogSaIs(Flag::enabled, 1, bare, nullptr);
  Link link;
  Ptr<SaBase> onLink = link.mount<SaBase>(root);
  ASSERT_NE(onBare, onLink);
  EXPECT_EQ(root->mivNboAttrLogSa(OutConst(bare)), onBare);
  EXPECT_EQ(root->mivNboAttrLogSa(OutConst(link.out)), onLink);
  EXPECT_EQ(root->mivNboAttrLogSaIs(Flag::enabled, 1, bare, nullptr), onBare) << "mounting again reuses it";
  EXPECT_EQ(listed(*root), 2u) << "one reactor adapter per output";
  // Mounting again with other notification bits takes them; nothing else changes.
  EXPECT_EQ(root->mivNboAttrLogSaIs(Flag::enabled | Flag::readOnlyCheck, 1, link.out, nullptr), onLink);
  EXPECT_TRUE(onLink->flag(Flag::readOnlyCheck));
  try {
    root->mivNboAttrLogSaIs(Flag::enabled, 1, nullptr, nullptr);
    ADD_FAILURE() << "a null output is refused";
  } catch (Miv::RangeException const& e) {
    EXPECT_STREQ(e.what(), "null ValidPtr");
  }
  // A weak adapter holds no reference on the controller, the strong one holds one.
  Ptr<Miv::NboAttrLog::Out> third = new Miv::NboAttrLog::Out;
  Ptr<SaBase> weak = root->mivNboAttrLogSaIs(Flag::enabled | Flag::weak, 1, third, nullptr);
  EXPECT_EQ(root->references(), refs + 2);
  onBare->doRemountSelf(nullptr);
  weak->doRemountSelf(nullptr);
  onBare = nullptr;
  weak = nullptr;
  link.demuxer->clear();
  onLink = nullptr;
  EXPECT_EQ(root->references(), refs) << "every hold given back";
  EXPECT_EQ(listed(*root), 0u);
}

/// A reactor that keeps every entry of the controller's list it meets, as a snapshot would.
struct Keeper : PciRyx::NotifieeConst {
  void onCardPresentGpo(Fru::SlotId) override {
    for (auto const* r = notifier()->mivReactors().head; r; r = r->mivNext())
      if (r != this) kept.emplace_back(const_cast<Miv::Entity::NotifieeConst*>(r));
  }
  Ptr<PciRyx const> notifier() const { return Miv::ptr_cast<PciRyx const>(Ptr<Miv::Entity const>(mivNotifier())); }
  std::vector<Ptr<Miv::Entity::NotifieeConst>> kept;
};

TEST(RootAdapterTest, AConstructionThatFailsLeavesNoReactorAdapterPointingAtIt) {
  // Made while a received change is applied, the adapter ends its collection transactions: the
  // marked reference entries are swept, which a reactor hears, and then an allocation fails.
  Pattern::AttrLog::TypeLog const& log = *RootSa::mivLog();
  Pattern::AttrLog::Row const& cardPresentGpo = log.rows[Pattern::AttrLog::rowOf(log, 550)];
  unsigned long failures = 0, afterTheSweep = 0;
  for (unsigned long k = 1;; ++k) {
    ASSERT_LT(k, 2000u);
    Link link;
    Ptr<PciRyx> root = new PciRyx("ryx0");
    Ptr<Inventory::RegisterGpo> gpo = new Inventory::RegisterGpo(1);
    for (U32 slot : {1u, 2u}) root->cardPresentGpoIs(Fru::SlotId(slot), gpo);
    root->psuPresentGpoIs(3, gpo);
    root->psuPresentInterruptIs(4, new Inventory::RyxInterruptBlockBit(2));
    cardPresentGpo.entry(*root, Pattern::AttrLog::Codec<Fru::SlotId>::key(Fru::SlotId(1)))->mivMarkedForDeletionIs(true);
    Ptr<Keeper> keeper = new Keeper;
    keeper->notifierIs(root);
    keeper->isRegisteredNotifieeIs(true);
    Ptr<SaBase> sa;
    bool threw = false;
    TestAlloc::failAt(k);
    try {
      sa = root->mivNboAttrLogSaIs(Flag::enabled | Flag::applyingReceivedChange, 1, link.out, nullptr);
    } catch (std::bad_alloc const&) {
      threw = true;
    }
    bool const failed = TestAlloc::failed();
    TestAlloc::failAt(0);
    if (!failed) {
      ASSERT_TRUE(sa);
      EXPECT_FALSE(root->cardPresentGpo(Fru::SlotId(1))) << "the marked entry was swept";
      EXPECT_TRUE(root->cardPresentGpo(Fru::SlotId(2)));
      break;
    }
    if (!threw) continue;  // a reactor's allocation failed, which its delivery caught
    ++failures;
    SCOPED_TRACE(k);
    afterTheSweep += !keeper->kept.empty();
    for (auto const& r : keeper->kept) EXPECT_EQ(r->mivRawReactor(), nullptr) << "a kept reactor adapter is detached";
    if (listed(*root) != 1u) {
      ADD_FAILURE() << "a reactor adapter of the failed adapter is still in the list";
      break;
    }
    root->chipIdIs(static_cast<U32>(k));  // reaches the keeper alone
  }
  EXPECT_GT(failures, 0u);
  EXPECT_GT(afterTheSweep, 0u) << "some failures came after the reactor kept the adapter's entry";
}

Ptr<SaBase> adapterOn(Link const& link, Miv::Entity& e) { return e.mivNboAttrLogSa(OutConst(link.out)); }

TEST(RootAdapterTest, AChildAdapterOfAnotherClassIsWithdrawnBeforeTheChildIsAnnounced) {
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<Inventory::LedBlock> led = root->ledBlockIs("led", 0x40, Units::Meters(1), Units::Meters(2));
  // An adapter of the LED's base class on the same output, known to the demultiplexer.
  Ptr<SaBase> other = new Inventory::FpgaBlock::MivNboAttrLogSa(Flag::enabled, led, 1, link.out, nullptr);
  other->hasNotificationActiveIs(true);
  other->doAssignEntityId();
  Miv::EntityId const otherId = other->entityId();
  ASSERT_EQ(adapterOn(link, *led), other);
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  link.out->take();
  sa->onLedBlock("led");
  Ptr<SaBase> own = adapterOn(link, *led);
  ASSERT_TRUE(Miv::ptr_cast<Inventory::LedBlock::MivNboAttrLogSa>(own));
  EXPECT_FALSE(link.demuxer->reactor(otherId)) << "the other adapter left the demultiplexer";
  auto msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].h.attrId, 563);
  std::vector<U8> const tail(msgs[0].payload.end() - 8, msgs[0].payload.end());
  EXPECT_EQ(Payload(tail).u64(), own->entityId().value());
  // Once nobody holds the other one, a change of the LED goes out once, through its own adapter.
  other = nullptr;
  link.out->take();
  led->capabilityIs(Inventory::LedCapability(true, 8));
  msgs = link.out->written();
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].entity(), own->entityId().value());
}

TEST(RootAdapterTest, ChildAdapterOperationsRefuseANullChildAndAnAdapterWithoutOutput) {
  Link link;
  Ptr<PciRyx> root = new PciRyx("ryx0");
  Ptr<RootSa> sa = link.mount<RootSa>(root);
  link.out->take();
  EXPECT_FALSE(sa->watchdogBlockNboAttrLogAdapterIs(Flag::enabled, nullptr, 1, link.out, nullptr));
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapterIs(Flag::enabled, nullptr, 1, link.out, nullptr));
  EXPECT_FALSE(sa->spiAccelBlockNboAttrLogAdapterIs(Flag::enabled, nullptr, 1, link.out, nullptr));
  EXPECT_FALSE(sa->watchdogBlockNboAttrLogAdapterDel(nullptr));
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapterDel(nullptr));
  EXPECT_TRUE(link.out->written().empty());
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapter(Ptr<Inventory::LedBlock const>()));

  Ptr<Inventory::WatchdogBlock> wd = root->watchdogBlockIs("wd", 0x40, 3);
  Ptr<Inventory::LedBlock> led = root->ledBlockIs("led", 0x40, Units::Meters(1), Units::Meters(2));
  EXPECT_FALSE(sa->ledBlockNboAttrLogAdapter(Ptr<Inventory::LedBlock const>(led))) << "null even while it has one";
  sa->doRemountSelf(nullptr);
  EXPECT_FALSE(adapterOn(link, *wd)) << "the remount took the children's adapters off too";
  EXPECT_FALSE(adapterOn(link, *led));
  link.out->take();
  EXPECT_FALSE(sa->watchdogBlockNboAttrLogAdapterIs(Flag::enabled, wd, 1, link.out, nullptr));
  root->chipIdIs(9);
  root->watchdogBlockDel();
  root->ledBlockDel("led");
  sa->mivInstantiateSerialize();
  sa->doSerializeOrphan();
  EXPECT_EQ(sa->handleAttrFlowOut(0), 0);
  EXPECT_TRUE(link.out->written().empty()) << "without an output nothing is written";
}

}  // namespace
