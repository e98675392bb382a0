#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>

#define INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES(ROW) \
  ROW(386, RefMap, statusGpo, StatusGpo, Inventory::RegisterGpo, Miv::String8)

namespace Inventory {

/// The status register block of a user FPGA: the register outputs that report its state, by
/// name. The outputs are owned elsewhere (by their GPO block); the names keep them alive.
class UserFpgaStatusBlock : public FpgaBlock {
 public:
  MIV_ENTITY(UserFpgaStatusBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_USER_FPGA_STATUS_BLOCK_ATTRIBUTES);

  /// One entry of statusGpo: a name and the output it stands for.
  struct MivStatusGpo : Pattern::RefMapNode<Miv::String8, RegisterGpo> {
    using RefMapNode::RefMapNode;
  };
  using StatusGpoMap = Miv::HashMap<MivStatusGpo, Miv::String8, RegisterGpo>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(UserFpgaStatusBlock)
    virtual void onStatusGpo(Miv::String8 /*name*/) {}
    virtual void onStatusGpomivImmediate() {}
    virtual void onStatusGpo() {}
  };
  class Notifiee : public NotifieeConst {};

  UserFpgaStatusBlock(Miv::Name name, U32 offset);

  /// The output under `name`, or null.
  Miv::Ptr<RegisterGpo> statusGpo(Miv::String8 const& name) const;
  /// Puts `gpo` under `name`, replacing the output there; null removes the entry.
  void statusGpoIs(Miv::String8 name, Miv::Ptr<RegisterGpo> const& gpo);
  /// Makes and inserts an entry, counting and telling nothing. Used by statusGpoIs.
  Miv::Ptr<MivStatusGpo> newStatusGpo(Miv::String8 name, Miv::Ptr<RegisterGpo> const& gpo);
  Miv::Ptr<RegisterGpo> statusGpoDel(Miv::String8 name);
  /// Removes the entry the iterator stands on; the iterator is not advanced.
  Miv::Ptr<RegisterGpo> statusGpoDel(StatusGpoMap::Iterator& it);
  void statusGpoDelAll();
  /// Tells the reactors of the entry under `name`, changing nothing.
  void statusGpoNotify(Miv::String8 name);
  StatusGpoMap const& statusGpos() const noexcept { return statusGpo_.map(); }

 private:
  Pattern::NodeMap<MivStatusGpo, Miv::String8, RegisterGpo> statusGpo_{MivAttr::statusGpo};
};

}  // namespace Inventory
