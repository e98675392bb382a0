#include <invryx/attrlog/blocks/SatelliteAccess.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

namespace {
MIV_LOG_INDEXES(INVRYX_SATELLITE_ACCESS_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return SatelliteAccess::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(SatelliteAccess, INVRYX_SATELLITE_ACCESS_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(SatelliteAccess, Miv::Entity::MivNboAttrLogSa)

SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<SatelliteAccess> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* SatelliteAccess::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void SatelliteAccess::MivNboAttrLogSa::onPageReg() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pageReg); }
void SatelliteAccess::MivNboAttrLogSa::onPageOffsetReg() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::pageOffsetReg); }
void SatelliteAccess::MivNboAttrLogSa::onMask() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::mask); }

Miv::Ptr<SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<SatelliteAccess> const& entity, Miv::Ptr<SatelliteAccess::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPageReg() {
  if (auto* sa = live()) sa->SatelliteAccess::MivNboAttrLogSa::onPageReg();
}
void SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onPageOffsetReg() {
  if (auto* sa = live()) sa->SatelliteAccess::MivNboAttrLogSa::onPageOffsetReg();
}
void SatelliteAccess::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onMask() {
  if (auto* sa = live()) sa->SatelliteAccess::MivNboAttrLogSa::onMask();
}

void SatelliteAccess::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsPageRegDirtyIs(bool dirty) { level_.bitIs(row(ix::pageReg).bit, dirty); }
void SatelliteAccess::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsPageOffsetRegDirtyIs(bool dirty) { level_.bitIs(row(ix::pageOffsetReg).bit, dirty); }
void SatelliteAccess::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsMaskDirtyIs(bool dirty) { level_.bitIs(row(ix::mask).bit, dirty); }

}  // namespace Inventory
