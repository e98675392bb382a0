#include <siblings/Inventory/attrlog/IntCtrl.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

/// The FRU model's interrupt controllers have no attribute log here: a reference to one stays in this process.
template <>
inline constexpr bool Pattern::AttrLog::travels<Fru::IntCtrl> = false;

namespace Inventory {

MIV_LOG_TABLE(IntCtrl, SIBLING_INT_CTRL_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(IntCtrl, Miv::Entity::MivNboAttrLogSa)

IntCtrl::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<IntCtrl> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

Miv::Entity::NotifieeConst* IntCtrl::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<IntCtrl::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> IntCtrl::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<IntCtrl> const& entity, Miv::Ptr<IntCtrl::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
