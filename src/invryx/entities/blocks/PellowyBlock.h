#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/Fru/Ham.h>

#define INVRYX_PELLOWY_BLOCK_ATTRIBUTES(ROW) ROW(386, LocalRef, ham, Ham, Fru::Ham const, Miv::NoKey)

namespace Inventory {

/// A function block that works with a hardware access manager, as the time-sync block does.
class PellowyBlock : public FpgaBlock {
 public:
  MIV_ENTITY(PellowyBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_PELLOWY_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(PellowyBlock)
    virtual void onHam() {}
  };
  class Notifiee : public NotifieeConst {};

  PellowyBlock(Miv::Name name, U32 offset);

  /// Kept alive, never owned; null clears it.
  Miv::Ptr<Fru::Ham const> ham() const { return Pattern::get(*this, ham_); }
  void hamIs(Miv::Ptr<Fru::Ham const> const& ham);

 private:
  Miv::Ptr<Fru::Ham const> ham_;
};

}  // namespace Inventory
