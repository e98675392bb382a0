#include <siblings/Inventory/attrlog/Gpo.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

/// The FRU model's outputs have no attribute log here: a reference to one stays in this process.
template <>
inline constexpr bool Pattern::AttrLog::travels<Fru::Gpo> = false;

namespace Inventory {

namespace {
MIV_LOG_INDEXES(SIBLING_GPO_ATTRIBUTES)
Pattern::AttrLog::Row const& row(std::size_t i) { return Gpo::MivNboAttrLogSa::mivLog()->rows[i]; }
}  // namespace

MIV_LOG_TABLE(Gpo, SIBLING_GPO_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(Gpo, Miv::Entity::MivNboAttrLogSa)

Gpo::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<Gpo> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* Gpo::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }

void Gpo::MivNboAttrLogSa::onActiveType() { Pattern::AttrLog::onChange(*this, *mivLog(), ix::activeType); }

Miv::Ptr<Gpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> Gpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<Gpo> const& entity, Miv::Ptr<Gpo::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}
void Gpo::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::onActiveType() {
  if (auto* sa = live()) sa->Gpo::MivNboAttrLogSa::onActiveType();
}

void Gpo::MivNboAttrLogSa::FlowOut::MivDirtyBitSet0::mivIsActiveTypeDirtyIs(bool dirty) { level_.bitIs(row(ix::activeType).bit, dirty); }

}  // namespace Inventory
