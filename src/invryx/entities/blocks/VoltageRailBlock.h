#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>

#define INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES(ROW)                                 \
  ROW(386, Text, description, Description, Miv::String8, Miv::NoKey)              \
  ROW(387, Value, controlBitOffset, ControlBitOffset, U8, Miv::NoKey)             \
  ROW(388, Value, voltageMarginBitOffset, VoltageMarginBitOffset, U8, Miv::NoKey) \
  ROW(389, Value, voltageMarginValue, VoltageMarginValue, U16, Miv::NoKey)

namespace Inventory {

/// The margining control of one voltage rail: which bits of the block select margining and
/// its level, and the margin value. A member of the controller's voltage-rail blocks, keyed
/// by name.
class VoltageRailBlock : public FpgaBlock {
 public:
  MIV_ENTITY(VoltageRailBlock);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_VOLTAGE_RAIL_BLOCK_ATTRIBUTES);

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(VoltageRailBlock)
    virtual void onDescription() {}
    virtual void onControlBitOffset() {}
    virtual void onVoltageMarginBitOffset() {}
    virtual void onVoltageMarginValue() {}
  };
  class Notifiee : public NotifieeConst {};

  VoltageRailBlock(Miv::Name name, U32 offset);

  /// The rail as people call it; shares the text it is given.
  Miv::String8 description() const { return Pattern::get(*this, description_); }
  void descriptionIs(Miv::String8 description);
  U8 controlBitOffset() const { return Pattern::get(*this, controlBitOffset_); }
  void controlBitOffsetIs(U8 controlBitOffset);
  U8 voltageMarginBitOffset() const { return Pattern::get(*this, voltageMarginBitOffset_); }
  void voltageMarginBitOffsetIs(U8 voltageMarginBitOffset);
  U16 voltageMarginValue() const { return Pattern::get(*this, voltageMarginValue_); }
  void voltageMarginValueIs(U16 voltageMarginValue);

 private:
  Miv::String8 description_;
  U8 controlBitOffset_ = 0;
  U8 voltageMarginBitOffset_ = 0;
  U16 voltageMarginValue_ = 0;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
