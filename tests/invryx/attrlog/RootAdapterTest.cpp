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

}  // namespace
