#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define INVRYX_FPGA_BLOCK_ATTRIBUTES(ROW) ROW(258, Parameter, offset, Offset, U32, Miv::NoKey)

namespace Inventory {

/// A function block of the controller FPGA: a register block at an offset. The base of most
/// block types, and the root of their hierarchy: every FpgaBlock type keeps its reactors here.
class FpgaBlock : public Miv::Entity {
 public:
  MIV_ENTITY(FpgaBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, INVRYX_FPGA_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(FpgaBlock)
  };
  class Notifiee : public NotifieeConst {};

  FpgaBlock(Miv::Name name, U32 offset);

  /// The register offset of the block.
  U32 offset() const { return Pattern::get(*this, offset_); }

 private:
  U32 offset_;
};

}  // namespace Inventory
