#pragma once
#include <pattern/entity/Attributes.h>
#include <pattern/entity/Engine.h>
#include <pattern/entity/Macros.h>

#define INVRYX_SATELLITE_ACCESS_ATTRIBUTES(ROW)                  \
  ROW(258, Value, pageReg, PageReg, U32, Miv::NoKey)             \
  ROW(259, Value, pageOffsetReg, PageOffsetReg, U32, Miv::NoKey) \
  ROW(260, Value, mask, Mask, U32, Miv::NoKey)

namespace Inventory {

/// How the controller reaches a satellite device through a paged window: the page register,
/// the page-offset register and the mask. A member of the controller's satellite accesses,
/// keyed by name; the root of its own hierarchy, so it keeps its own reactors.
class SatelliteAccess : public Miv::Entity {
 public:
  MIV_ENTITY(SatelliteAccess);
  MIV_STREAM_ADAPTED();
  /// The key under which the collection that owns it keeps it, declared as "fwkKey".
  using MivFwkKey = Miv::Name;
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(Miv::Entity, INVRYX_SATELLITE_ACCESS_ATTRIBUTES);

  class NotifieeConst : public Miv::Entity::NotifieeConst {
   public:
    MIV_NOTIFIEE_ROOT(SatelliteAccess)
    virtual void onPageReg() {}
    virtual void onPageOffsetReg() {}
    virtual void onMask() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit SatelliteAccess(Miv::Name name);

  U32 pageReg() const { return Pattern::get(*this, pageReg_); }
  void pageRegIs(U32 pageReg);
  U32 pageOffsetReg() const { return Pattern::get(*this, pageOffsetReg_); }
  void pageOffsetRegIs(U32 pageOffsetReg);
  U32 mask() const { return Pattern::get(*this, mask_); }
  void maskIs(U32 mask);

 private:
  U32 pageReg_ = 0;
  U32 pageOffsetReg_ = 0;
  U32 mask_ = 0;

 public:
  Miv::ChainLink mivChain_;
};

}  // namespace Inventory
