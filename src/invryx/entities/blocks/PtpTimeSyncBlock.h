#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/Fru/Ham.h>

#define INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES(ROW)          \
  ROW(386, LocalRef, ham, Ham, Fru::Ham const, Miv::NoKey) \
  ROW(387, Value, bypassRevCheck, BypassRevCheck, bool, Miv::NoKey)

namespace Inventory {

/// The controller's time-sync block and the hardware access manager it works with.
class PtpTimeSyncBlock : public FpgaBlock {
 public:
  MIV_ENTITY(PtpTimeSyncBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_PTP_TIME_SYNC_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(PtpTimeSyncBlock)
    virtual void onHam() {}
    virtual void onBypassRevCheck() {}
  };
  class Notifiee : public NotifieeConst {};

  PtpTimeSyncBlock(Miv::Name name, U32 offset);

  /// Kept alive, never owned; null clears it.
  Miv::Ptr<Fru::Ham const> ham() const { return Pattern::get(*this, ham_); }
  void hamIs(Miv::Ptr<Fru::Ham const> const& ham);
  /// True when the block is used whatever revision it reports.
  bool bypassRevCheck() const { return Pattern::get(*this, bypassRevCheck_); }
  void bypassRevCheckIs(bool bypassRevCheck);

 private:
  Miv::Ptr<Fru::Ham const> ham_;
  bool bypassRevCheck_ = false;
};

}  // namespace Inventory
