#pragma once
#include <siblings/Inventory/ComponentBase.h>
#include <siblings/Inventory/PciAddress.h>
#include <siblings/Inventory/PciConnection.h>
#include <siblings/Inventory/PciId.h>

#define SIBLING_PCI_COMPONENT_ATTRIBUTES(ROW)                            \
  ROW(386, Value, address, Address, Inventory::PciAddress, Miv::NoKey) \
  ROW(387, Value, pciId, PciId, Inventory::PciId, Miv::NoKey)          \
  ROW(388, Child, connection, Connection, Inventory::PciConnection, Miv::NoKey)

namespace Inventory {

/// A component on the PCI bus: its address, its id and the link it is connected through.
class PciComponent : public ComponentBase {
 public:
  MIV_ENTITY(PciComponent);
  MIV_STREAM_ADAPTED();
  /// The attribute list's ids and names, and the constructor's parameters, as the schema declares them.
  MIV_NAMED_ATTRIBUTES(ComponentBase, SIBLING_PCI_COMPONENT_ATTRIBUTES);

  class NotifieeConst : public ComponentBase::NotifieeConst {
   public:
    MIV_NOTIFIEE(PciComponent)
    virtual void onAddress() {}
    virtual void onPciId() {}
    virtual void onConnection() {}
  };
  class Notifiee : public NotifieeConst {};

  explicit PciComponent(Miv::Name name);

  PciAddress address() const { return Pattern::get(*this, address_); }
  virtual void addressIs(PciAddress const& v);
  PciId pciId() const { return Pattern::get(*this, pciId_); }
  virtual void pciIdIs(PciId v);

  /// The connection, or null.
  Miv::Ptr<PciConnection> connection() const { return connection_.get(*this); }
  /// Removes the connection and returns it; null, with nothing counted, when there is none.
  virtual Miv::Ptr<PciConnection> connectionDel();
  /// Keeps a connection on the same link; otherwise replaces it (or makes one) and notifies.
  virtual Miv::ValidPtr<PciConnection> connectionIs(U32 link);
  /// Makes a connection owned by this component without storing it. Used by connectionIs.
  Miv::Ptr<PciConnection> newConnection(U32 link);

 private:
  PciAddress address_;
  PciId pciId_;
  Pattern::SingleChild<PciConnection> connection_{MivAttr::connection};
};

}  // namespace Inventory
