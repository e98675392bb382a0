#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>
#include <invryx/entities/fpga/SetClearGpo.h>
#include <invryx/entities/fpga/UserFpgaError.h>
#include <invryx/entities/fpga/UserFpgaProgrammingBlock.h>
#include <invryx/entities/fpga/UserFpgaStatusBlock.h>

#define INVRYX_USER_FPGA_ATTRIBUTES(ROW)                                                               \
  ROW(258, Child, errorBlock, ErrorBlock, Inventory::UserFpgaError, Miv::NoKey)                        \
  ROW(259, Child, scratchBlock, ScratchBlock, Inventory::FpgaBlock, Miv::NoKey)                        \
  ROW(260, Child, programmingBlock, ProgrammingBlock, Inventory::UserFpgaProgrammingBlock, Miv::NoKey) \
  ROW(261, RefMap, resetGpo, ResetGpo, Inventory::SetClearGpo, Miv::String8)                           \
  ROW(262, Child, revisionBlock, RevisionBlock, Inventory::FpgaBlock, Miv::NoKey)                      \
  ROW(263, Child, statusBlock, StatusBlock, Inventory::UserFpgaStatusBlock, Miv::NoKey)                \
  ROW(264, Value, pollInterval, PollInterval, double, Miv::NoKey)                                      \
  ROW(265, Constant, defaultPollInterval, DefaultPollInterval, double, Miv::NoKey)                     \
  ROW(266, Reference, pcieAccessGpo, PcieAccessGpo, Inventory::RegisterGpo, Miv::NoKey)

namespace Inventory {

/// One of the board's user FPGAs as the controller reaches it: its error, scratch, programming,
/// revision and status blocks (owned, one each), its reset outputs by name and its PCIe-access
/// output (owned elsewhere, kept alive), and how often it is polled.
///
/// A block asked for again with another name or offset is replaced, never refused: the owner's
/// reactors hear one callback for the replacement, and the old block, detached, lives on only
/// as long as somebody else holds it.
class UserFpga : public Miv::Entity {
 public:
  MIV_ENTITY(UserFpga);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, INVRYX_USER_FPGA_ATTRIBUTES);

  /// The poll interval of every new user FPGA.
  static constexpr double defaultPollIntervalValue = 30.0;

  /// One entry of resetGpo: a name and the output it stands for.
  struct MivResetGpo : Pattern::RefMapNode<Miv::String8, SetClearGpo> {
    using RefMapNode::RefMapNode;
  };
  using ResetGpoMap = Miv::HashMap<MivResetGpo, Miv::String8, SetClearGpo>;

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(UserFpga)
    virtual void onErrorBlock() {}
    virtual void onScratchBlock() {}
    virtual void onProgrammingBlock() {}
    virtual void onResetGpo(Miv::String8 /*name*/) {}
    virtual void onResetGpomivImmediate() {}
    virtual void onResetGpo() {}
    virtual void onRevisionBlock() {}
    virtual void onStatusBlock() {}
    virtual void onPollInterval() {}
    virtual void onPcieAccessGpo() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit UserFpga(Miv::Name name);

  Miv::Ptr<UserFpgaError> errorBlock() const;
  /// The error block, kept when it has this name, else replaced by a new one.
  Miv::ValidPtr<UserFpgaError> errorBlockIs(Miv::Name name);
  /// Makes an error block parented here but not held. Used by errorBlockIs.
  Miv::Ptr<UserFpgaError> newErrorBlock(Miv::Name name);
  Miv::Ptr<UserFpgaError> errorBlockDel();

  Miv::Ptr<FpgaBlock> scratchBlock() const;
  /// The scratch block, kept when it has this name and offset, else replaced by a new one.
  Miv::ValidPtr<FpgaBlock> scratchBlockIs(Miv::Name name, U32 offset);
  /// Makes a scratch block parented here but not held. Used by scratchBlockIs.
  Miv::Ptr<FpgaBlock> newScratchBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> scratchBlockDel();

  Miv::Ptr<UserFpgaProgrammingBlock> programmingBlock() const;
  /// The programming block, kept when it has this name and offset, else replaced by a new one.
  Miv::ValidPtr<UserFpgaProgrammingBlock> programmingBlockIs(Miv::Name name, U32 offset);
  /// Makes a programming block parented here but not held. Used by programmingBlockIs.
  Miv::Ptr<UserFpgaProgrammingBlock> newProgrammingBlock(Miv::Name name, U32 offset);
  Miv::Ptr<UserFpgaProgrammingBlock> programmingBlockDel();

  /// The reset output under `name`, or null.
  Miv::Ptr<SetClearGpo> resetGpo(Miv::String8 const& name) const;
  /// Puts `gpo` under `name`, replacing the output there; null removes the entry.
  void resetGpoIs(Miv::String8 name, Miv::Ptr<SetClearGpo> const& gpo);
  /// Makes and inserts an entry, counting and telling nothing. Used by resetGpoIs.
  Miv::Ptr<MivResetGpo> newResetGpo(Miv::String8 name, Miv::Ptr<SetClearGpo> const& gpo);
  Miv::Ptr<SetClearGpo> resetGpoDel(Miv::String8 name);
  /// Removes the entry the iterator stands on; the iterator is not advanced.
  Miv::Ptr<SetClearGpo> resetGpoDel(ResetGpoMap::Iterator& it);
  void resetGpoDelAll();
  /// Tells the reactors of the entry under `name`, changing nothing.
  void resetGpoNotify(Miv::String8 name);
  ResetGpoMap const& resetGpos() const noexcept { return resetGpo_.map(); }

  Miv::Ptr<FpgaBlock> revisionBlock() const;
  /// The revision block, kept when it has this name and offset, else replaced by a new one.
  Miv::ValidPtr<FpgaBlock> revisionBlockIs(Miv::Name name, U32 offset);
  /// Makes a revision block parented here but not held. Used by revisionBlockIs.
  Miv::Ptr<FpgaBlock> newRevisionBlock(Miv::Name name, U32 offset);
  Miv::Ptr<FpgaBlock> revisionBlockDel();

  Miv::Ptr<UserFpgaStatusBlock> statusBlock() const;
  /// The status block, kept when it has this name and offset, else replaced by a new one.
  Miv::ValidPtr<UserFpgaStatusBlock> statusBlockIs(Miv::Name name, U32 offset);
  /// Makes a status block parented here but not held. Used by statusBlockIs.
  Miv::Ptr<UserFpgaStatusBlock> newStatusBlock(Miv::Name name, U32 offset);
  Miv::Ptr<UserFpgaStatusBlock> statusBlockDel();

  /// How often the FPGA is polled; any number is stored as given.
  double pollInterval() const { return Pattern::get(*this, pollInterval_); }
  void pollIntervalIs(double const& v);
  /// The poll interval a new user FPGA starts with: 30.
  double defaultPollInterval() const { return Pattern::get(*this, defaultPollIntervalValue); }

  /// The output that grants the FPGA access to PCIe; kept alive, never owned.
  Miv::Ptr<RegisterGpo> pcieAccessGpo() const { return Pattern::get(*this, pcieAccessGpo_); }
  void pcieAccessGpoIs(Miv::Ptr<RegisterGpo> const& v);

  Miv::ChainLink mivChain_;

 private:
  Pattern::SingleChild<UserFpgaError> errorBlock_{MivAttr::errorBlock};
  Pattern::SingleChild<FpgaBlock> scratchBlock_{MivAttr::scratchBlock};
  Pattern::SingleChild<UserFpgaProgrammingBlock> programmingBlock_{MivAttr::programmingBlock};
  Pattern::NodeMap<MivResetGpo, Miv::String8, SetClearGpo> resetGpo_{MivAttr::resetGpo};
  Pattern::SingleChild<FpgaBlock> revisionBlock_{MivAttr::revisionBlock};
  Pattern::SingleChild<UserFpgaStatusBlock> statusBlock_{MivAttr::statusBlock};
  double pollInterval_ = defaultPollIntervalValue;
  Miv::Ptr<RegisterGpo> pcieAccessGpo_;
};

}  // namespace Inventory
