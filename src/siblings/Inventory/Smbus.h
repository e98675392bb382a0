#pragma once
// The controller's SMBus accelerators.
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>
#include <siblings/Hardware/KobusAccelId.h>

#define SIBLING_SMBUS_ACCEL_BLOCK_ATTRIBUTES(ROW)                       \
  ROW(258, Parameter, id, Id, Hardware::KobusAccelId, Miv::NoKey) \
  ROW(259, Parameter, offset, Offset, U32, Miv::NoKey)

#define SIBLING_SMBUS_ZORLA_PROXY_ATTRIBUTES(ROW) ROW(258, Parameter, id, Id, Hardware::KobusAccelId, Miv::NoKey)

namespace Inventory::Smbus {

/// An SMBus accelerator: its bus id and the offset of its registers. Named by the text of its
/// id; a member of its controller's accelerators, keyed by the id.
class AccelBlock : public Miv::Entity {
 public:
  MIV_ENTITY(AccelBlock);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_SMBUS_ACCEL_BLOCK_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(AccelBlock)
  };
  class Notifiee : public NotifieeConst {};

  AccelBlock(Hardware::KobusAccelId id, U32 offset);

  Hardware::KobusAccelId id() const { return Pattern::get(*this, id_); }
  U32 offset() const { return Pattern::get(*this, offset_); }
  Hardware::KobusAccelId mivKey() const noexcept { return id_; }

  Miv::ChainLink mivChain_;

 private:
  Hardware::KobusAccelId id_;
  U32 offset_;
};

/// The proxy through which the controller reaches a device behind the SMBus accelerator of the
/// same id. Named by the text of its id.
class ZorlaProxy : public Miv::Entity {
 public:
  MIV_ENTITY(ZorlaProxy);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_ATTRIBUTES(Miv::Entity, SIBLING_SMBUS_ZORLA_PROXY_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(ZorlaProxy)
  };
  class Notifiee : public NotifieeConst {};

  explicit ZorlaProxy(Hardware::KobusAccelId id);

  Hardware::KobusAccelId id() const { return Pattern::get(*this, id_); }

 private:
  Hardware::KobusAccelId id_;
};

}  // namespace Inventory::Smbus
