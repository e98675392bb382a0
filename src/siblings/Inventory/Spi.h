#pragma once
// The controller's SPI accelerators.
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Hardware/KobusAccelId.h>

#define SIBLING_SPI_ACCEL_BLOCK_ATTRIBUTES(ROW)                         \
  ROW(258, Parameter, id, Id, Hardware::KobusAccelId, Miv::NoKey) \
  ROW(259, Parameter, offset, Offset, U32, Miv::NoKey)

namespace Inventory::Spi {

/// An SPI accelerator: its bus id and the offset of its registers.
class AccelBlock : public Miv::Entity {
 public:
  MIV_ENTITY(AccelBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_SPI_ACCEL_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(AccelBlock)
  };
  class Notifiee : public NotifieeConst {};

  AccelBlock(Miv::Name name, Hardware::KobusAccelId id, U32 offset);

  Hardware::KobusAccelId id() const { return Pattern::get(*this, id_); }
  U32 offset() const { return Pattern::get(*this, offset_); }

 private:
  Hardware::KobusAccelId id_;
  U32 offset_;
};

}  // namespace Inventory::Spi
