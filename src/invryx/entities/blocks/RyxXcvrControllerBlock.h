#pragma once
#include <invryx/entities/blocks/RyxInterruptBlockBit.h>
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <siblings/Inventory/Gpo.h>
#include <siblings/Inventory/XcvrController.h>

#define INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES(ROW)                                          \
  ROW(386, Reference, interruptBit, InterruptBit, Inventory::RyxInterruptBlockBit, Miv::NoKey)    \
  ROW(387, Reference, reset, Reset, Inventory::Gpo, Miv::NoKey)                                   \
  ROW(388, RefMap, ryxProgrammableGpoPins, RyxProgrammableGpoPins, Inventory::Gpo, Miv::String8) \
  ROW(389, Child, xcvrController, XcvrController, Inventory::XcvrController, Miv::NoKey)           \
  ROW(390, Reference, portLogicEnable, PortLogicEnable, Inventory::RegisterGpo, Miv::NoKey)

namespace Inventory {

/// A transceiver-controller block: the controller it hosts (its only child), its interrupt
/// bit, its reset output, its named programmable pins and the output that enables the port
/// logic. Bit, outputs and pins are owned elsewhere; the block keeps them alive.
class RyxXcvrControllerBlock : public FpgaBlock {
 public:
  MIV_ENTITY(RyxXcvrControllerBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_RYX_XCVR_CONTROLLER_BLOCK_ATTRIBUTES);

  /// One entry of ryxProgrammableGpoPins: a pin name and the output it stands for.
  struct MivRyxProgrammableGpoPins : Pattern::RefMapNode<Miv::String8, Gpo> {
    using RefMapNode::RefMapNode;
  };
  using RyxProgrammableGpoPinsMap = Miv::HashMap<MivRyxProgrammableGpoPins, Miv::String8, Gpo>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(RyxXcvrControllerBlock)
    virtual void onInterruptBit() {}
    virtual void onReset() {}
    virtual void onRyxProgrammableGpoPins(Miv::String8 /*name*/) {}
    virtual void onRyxProgrammableGpoPinsmivImmediate() {}
    virtual void onRyxProgrammableGpoPins() {}
    virtual void onXcvrController() {}
    virtual void onPortLogicEnable() {}
  };
  class Notifiee : public NotifieeConst {};

  RyxXcvrControllerBlock(Miv::Name name, U32 offset);

  Miv::Ptr<RyxInterruptBlockBit> interruptBit() const { return Pattern::get(*this, interruptBit_); }
  void interruptBitIs(Miv::Ptr<RyxInterruptBlockBit> const& interruptBit);
  Miv::Ptr<Gpo> reset() const { return Pattern::get(*this, reset_); }
  void resetIs(Miv::Ptr<Gpo> const& reset);

  /// The output of the pin of that name, or null.
  Miv::Ptr<Gpo> ryxProgrammableGpoPins(Miv::String8 const& name) const;
  /// Adds the pin, points it at another output, or (with null) removes it.
  void ryxProgrammableGpoPinsIs(Miv::String8 name, Miv::Ptr<Gpo> const& gpo);
  /// Removes the pin; returns its output, null when absent.
  Miv::Ptr<Gpo> ryxProgrammableGpoPinsDel(Miv::String8 const& name);
  /// Removes the pin the iterator stands on; the iterator is not advanced.
  Miv::Ptr<Gpo> ryxProgrammableGpoPinsDel(RyxProgrammableGpoPinsMap::Iterator& it);
  void ryxProgrammableGpoPinsDelAll();
  /// Tells the reactors of the pin of that name, changing nothing.
  void ryxProgrammableGpoPinsNotify(Miv::String8 name);
  /// Makes and inserts an entry, counting and telling nothing. Used by ryxProgrammableGpoPinsIs.
  Miv::Ptr<MivRyxProgrammableGpoPins> newRyxProgrammableGpoPins(Miv::String8 name, Miv::Ptr<Gpo> const& gpo);
  RyxProgrammableGpoPinsMap const& ryxProgrammableGpoPinsMap() const noexcept { return ryxProgrammableGpoPins_.map(); }

  Miv::Ptr<XcvrController> xcvrController() const;
  /// The controller of that name; one of another name is replaced (never refused).
  Miv::ValidPtr<XcvrController> xcvrControllerIs(Miv::Name name);
  /// Makes a controller parented here but not held. Used by xcvrControllerIs.
  Miv::Ptr<XcvrController> newXcvrController(Miv::Name name);
  Miv::Ptr<XcvrController> xcvrControllerDel();

  Miv::Ptr<RegisterGpo> portLogicEnable() const { return Pattern::get(*this, portLogicEnable_); }
  void portLogicEnableIs(Miv::Ptr<RegisterGpo> const& portLogicEnable);

 private:
  Miv::Ptr<RyxInterruptBlockBit> interruptBit_;
  Miv::Ptr<Gpo> reset_;
  Pattern::NodeMap<MivRyxProgrammableGpoPins, Miv::String8, Gpo> ryxProgrammableGpoPins_{
      MivAttr::ryxProgrammableGpoPins};
  Pattern::SingleChild<XcvrController> xcvrController_{MivAttr::xcvrController};
  Miv::Ptr<RegisterGpo> portLogicEnable_;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
