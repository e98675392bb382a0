#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/ReloadCause/ExtResetReason.h>

#define INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES(ROW) \
  ROW(386, Values, reasons, Reasons, ReloadCause::ExtResetReason, unsigned char)

namespace Inventory {

/// An external reset-cause block: the reasons an external reset can report, each a copy of
/// its value, keyed by its cause id.
class ExtResetCauseBlock : public FpgaBlock {
 public:
  MIV_ENTITY(ExtResetCauseBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_EXT_RESET_CAUSE_BLOCK_ATTRIBUTES);

  /// One reason of the collection, held by value.
  struct MivReasons : Pattern::ValueNode<unsigned char, ReloadCause::ExtResetReason> {
    using ValueNode::ValueNode;
  };
  using ReasonsMap = Miv::HashMap<MivReasons, unsigned char, ReloadCause::ExtResetReason>;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(ExtResetCauseBlock)
    virtual void onReasons(unsigned char /*causeId*/) {}
    virtual void onReasonsmivImmediate() {}
    virtual void onReasons() {}
  };
  class Notifiee : public NotifieeConst {};

  ExtResetCauseBlock(Miv::Name name, U32 offset);

  /// The reason of that cause id; the default value (cause id 0, empty texts) when absent.
  /// reasonsMap() tells a stored reason from an absent one.
  ReloadCause::ExtResetReason reasons(unsigned char causeId) const;
  /// Adds the reason, or overwrites the stored one of the same cause id when it differs.
  void reasonsIs(ReloadCause::ExtResetReason const& reason);
  /// Removes the reason of that cause id; returns it, the default value when absent.
  ReloadCause::ExtResetReason reasonsDel(unsigned char causeId);
  /// Removes the reason the iterator stands on; the iterator is not advanced.
  ReloadCause::ExtResetReason reasonsDel(ReasonsMap::Iterator& it);
  void reasonsDelAll();
  /// Tells the reactors of the reason of that cause id, changing nothing.
  void reasonsNotify(unsigned char causeId);
  /// Makes and inserts a node holding a copy of `reason`; no counter, no notification. Used
  /// by reasonsIs.
  Miv::Ptr<MivReasons> newReasons(ReloadCause::ExtResetReason const& reason);
  ReasonsMap const& reasonsMap() const noexcept { return reasons_.map(); }

 private:
  Pattern::NodeMap<MivReasons, unsigned char, ReloadCause::ExtResetReason> reasons_{MivAttr::reasons};
};

}  // namespace Inventory
