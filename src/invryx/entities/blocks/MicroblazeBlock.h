#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES(ROW)                            \
  ROW(258, Parameter, controlBitOffset, ControlBitOffset, U32, Miv::NoKey) \
  ROW(259, Parameter, imemOffset, ImemOffset, U32, Miv::NoKey)             \
  ROW(260, Parameter, dmemOffset, DmemOffset, U32, Miv::NoKey)

namespace Inventory {

/// The soft processor of the controller: where its control bit and its instruction and data
/// memories sit. The root of its own hierarchy, so it keeps its own reactors. Fixed at
/// construction; nothing of it changes afterwards.
class MicroblazeBlock : public Miv::Entity {
 public:
  MIV_ENTITY(MicroblazeBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, INVRYX_MICROBLAZE_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(MicroblazeBlock)
  };
  class Notifiee : public NotifieeConst {};

  MicroblazeBlock(Miv::Name name, U32 controlBitOffset, U32 imemOffset, U32 dmemOffset);

  U32 controlBitOffset() const { return Pattern::get(*this, controlBitOffset_); }
  /// The offset of the instruction memory.
  U32 imemOffset() const { return Pattern::get(*this, imemOffset_); }
  /// The offset of the data memory.
  U32 dmemOffset() const { return Pattern::get(*this, dmemOffset_); }

 private:
  U32 controlBitOffset_;
  U32 imemOffset_;
  U32 dmemOffset_;
};

}  // namespace Inventory
