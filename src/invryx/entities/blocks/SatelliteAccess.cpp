#include <invryx/entities/blocks/SatelliteAccess.h>

namespace Inventory {

MIV_ATTR_TABLE(SatelliteAccess, INVRYX_SATELLITE_ACCESS_ATTRIBUTES)
MIV_ENTITY_COMMON(SatelliteAccess, Miv::Entity)

SatelliteAccess::SatelliteAccess(Miv::Name name) : Miv::Entity(std::move(name)) {}
SatelliteAccess::~SatelliteAccess() = default;

void SatelliteAccess::pageRegIs(U32 pageReg) {
  Pattern::set(*this, pageReg_, pageReg, MivAttr::pageReg, &NotifieeConst::onPageReg);
}
void SatelliteAccess::pageOffsetRegIs(U32 pageOffsetReg) {
  Pattern::set(*this, pageOffsetReg_, pageOffsetReg, MivAttr::pageOffsetReg, &NotifieeConst::onPageOffsetReg);
}
void SatelliteAccess::maskIs(U32 mask) { Pattern::set(*this, mask_, mask, MivAttr::mask, &NotifieeConst::onMask); }

}  // namespace Inventory
