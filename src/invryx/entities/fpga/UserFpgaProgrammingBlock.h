#pragma once
#include <invryx/entities/fpga/FpgaBlock.h>
#include <invryx/entities/fpga/RegisterGpo.h>

#define INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES(ROW)        \
  ROW(386, Constant, ctrlOffset, CtrlOffset, U32, Miv::NoKey)     \
  ROW(387, Constant, statusOffset, StatusOffset, U32, Miv::NoKey) \
  ROW(388, Reference, programmingDone, ProgrammingDone, Inventory::RegisterGpo, Miv::NoKey)

namespace Inventory {

/// The programming register block of a user FPGA. Its control and status registers sit at
/// fixed places inside the block; the output that reports a finished programming is set apart.
class UserFpgaProgrammingBlock : public FpgaBlock {
 public:
  MIV_ENTITY(UserFpgaProgrammingBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(FpgaBlock, INVRYX_USER_FPGA_PROGRAMMING_BLOCK_ATTRIBUTES);

  /// The fixed register places inside every programming block.
  static constexpr U32 ctrlOffsetValue = 0;
  static constexpr U32 statusOffsetValue = 16;

  class NotifieeConst : public FpgaBlock::NotifieeConst {
   public:
    MIV_NOTIFIEE(UserFpgaProgrammingBlock)
    virtual void onProgrammingDone() {}
  };
  class Notifiee : public NotifieeConst {};

  UserFpgaProgrammingBlock(Miv::Name name, U32 offset);

  /// The control register's place in the block: 0 in every block.
  U32 ctrlOffset() const { return Pattern::get(*this, ctrlOffsetValue); }
  /// The status register's place in the block: 16 in every block.
  U32 statusOffset() const { return Pattern::get(*this, statusOffsetValue); }

  /// The output that reports a finished programming; kept alive, never owned.
  Miv::Ptr<RegisterGpo> programmingDone() const { return Pattern::get(*this, programmingDone_); }
  void programmingDoneIs(Miv::Ptr<RegisterGpo> const& v);

 private:
  Miv::Ptr<RegisterGpo> programmingDone_;
};

}  // namespace Inventory
