#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <siblings/Fru/Ham.h>

#define INVRYX_MAX24305_BLOCK_ATTRIBUTES(ROW) ROW(386, VirtualLocalRef, ham, Ham, Fru::Ham const, Miv::NoKey)

namespace Inventory {

/// A register block of a MAX24305 clock device: what its configuration and status blocks
/// have in common.
class Max24305Block : public FpgaBlock {
 public:
  MIV_ENTITY(Max24305Block);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_MAX24305_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(Max24305Block)
    virtual void onHam() {}
  };
  class Notifiee : public NotifieeConst {};

  Max24305Block(Miv::Name name, U32 offset);

  /// Kept alive, never owned; null clears it.
  Miv::Ptr<Fru::Ham const> ham() const { return Pattern::get(*this, ham_); }
  /// Virtual, as the one setter of a base with derived block types; they keep this one.
  virtual void hamIs(Miv::Ptr<Fru::Ham const> const& ham);

 private:
  Miv::Ptr<Fru::Ham const> ham_;
};

}  // namespace Inventory
