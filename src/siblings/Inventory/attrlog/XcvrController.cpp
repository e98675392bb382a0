/*
 * Sets up attribute logging for XcvrController: the two macros expand its attribute list and
 * shared adapter code, and the constructor passes the entity to the common construct routine,
 * which gets the adapter pointer to work with.
 */
#include <siblings/Inventory/attrlog/XcvrController.h>

#include <pattern/attrlog/Macros.h>
#include <siblings/AttrLogParams.h>

namespace Inventory {

MIV_LOG_TABLE(XcvrController, SIBLING_XCVR_CONTROLLER_ATTRIBUTES, nullptr, 0, AttrLogParams)
MIV_STREAM_ADAPTER_COMMON(XcvrController, Miv::Entity::MivNboAttrLogSa)

XcvrController::MivNboAttrLogSa::MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<XcvrController> const& entity, unsigned word,
                                            Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel)
    : Miv::Entity::MivNboAttrLogSa(bits, word, out, channel) {
  // The base is already built from bits, word, out and channel, so its log can be used here. The
  // qualified mivLevelAdapter() call bypasses the override below and gives the base level's
  // adapter, which is a different one from mivAdapter_.
  Pattern::AttrLog::construct(*this, mivAdapter_, entity, Miv::Entity::MivNboAttrLogSa::mivLevelAdapter(), *mivLog());
}

// Hands out a bare pointer; mivAdapter_ keeps its reference, so the result must not outlive this
// object.
Miv::Entity::NotifieeConst* XcvrController::MivNboAttrLogSa::mivLevelAdapter() const noexcept { return mivAdapter_.ptr(); }


Miv::Ptr<XcvrController::MivNboAttrLogSa::MivNboAttrLogSaAdapter_> XcvrController::MivNboAttrLogSa::MivNboAttrLogSaAdapter_::MivNboAttrLogSaAdapter_Is(
    Miv::Ptr<XcvrController> const& entity, Miv::Ptr<XcvrController::MivNboAttrLogSa> const& sa) {
  return new MivNboAttrLogSaAdapter_(entity, sa.ptr());
}


}  // namespace Inventory
