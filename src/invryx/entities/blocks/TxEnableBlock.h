#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/Inventory/Port.h>

#define INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES(ROW)            \
  ROW(386, Parameter, bit, Bit, U32, Miv::NoKey)          \
  ROW(387, RefSet, port, Port, Inventory::Port, Inventory::PortId)

namespace Inventory {

/// A transmit-enable block: the enable bit, and the ports it drives, held by their own ids.
/// The ports are owned elsewhere; the block keeps them alive but is not their parent.
class TxEnableBlock : public FpgaBlock {
 public:
  MIV_ENTITY(TxEnableBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_TX_ENABLE_BLOCK_ATTRIBUTES);

  /// One port of the set; its key is read from the port's own id each time it is needed.
  struct MivPort : Pattern::RefSetNode<PortId, Port> {
    using RefSetNode::RefSetNode;
  };
  using PortMap = Miv::HashMap<MivPort, PortId, Port>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(TxEnableBlock)
    virtual void onPort(PortId /*id*/) {}
    virtual void onPortmivImmediate() {}
    virtual void onPort() {}
  };
  class Notifiee : public NotifieeConst {};

  TxEnableBlock(Miv::Name name, U32 offset, U32 bit);

  /// The enable bit's position.
  U32 bit() const { return Pattern::get(*this, bit_); }

  /// The port whose id is `id`, or null.
  Miv::Ptr<Port> port(PortId id) const;
  /// Adds `port` under its id, replacing another port object of the same id. A null port
  /// raises RangeException and changes nothing.
  void portIs(Miv::Ptr<Port> const& port);
  /// Removes the port of that id; returns it, null when absent.
  Miv::Ptr<Port> portDel(PortId id);
  /// Removes the port the iterator stands on; the iterator is not advanced.
  Miv::Ptr<Port> portDel(PortMap::Iterator& it);
  void portDelAll();
  /// Tells the reactors of the port of that id, changing nothing.
  void portNotify(PortId id);
  /// Makes and inserts a node for `port`; no counter, no notification. Used by portIs.
  Miv::Ptr<MivPort> newPort(Miv::Ptr<Port> const& port);
  PortMap const& ports() const noexcept { return port_.map(); }

 private:
  U32 bit_;
  Pattern::NodeMap<MivPort, PortId, Port> port_{MivAttr::port};

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
