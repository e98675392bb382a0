/*
 * Declares the view through which generic code reads and writes a PciRyx entity, and the adapter
 * that listens to the entity on the view's behalf. The two are tied together: the view holds the
 * adapter by a counted Ptr, and the adapter is given the view as a bare pointer. Callbacks
 * overridden in the adapter lead to the method of the same name in the view, so the two lists must
 * stay in step. For a collection the adapter also carries the Pending that the view's keyed method
 * uses.
 */
#pragma once
#include <invryx/entities/root/PciRyx.h>
#include <pattern/genericif/Engine.h>

namespace Inventory {

/// The generic interface of the controller: its values, references, children and 23 collections
/// read, written, created, deleted and iterated by number or name, and each change reported to
/// the view's observers, a collection member's with its key. What its base types own (the
/// component's texts, the PCI address, id and connection) the base types' view serves. A new
/// controller is made from an argument list holding its name (genericIfListConstructor).
class PciRyx::GenericIf_ : public Miv::GenericIfEntity {
 public:
  // Declared ahead because the view has a Ptr to it, while the adapter's own definition names the
  // view's type as a template argument and comes after it.
  class GenericIf_Adapter_;

  // entity is not given to the base constructor but attached at the end through notifierIs, once
  // the adapter exists; isConst goes to the base unchanged.
  GenericIf_(Miv::Ptr<PciRyx> const& entity, bool isConst);
  // Written out in the .cpp because destroying the view releases the adapter, whose type is still
  // incomplete at this point.
  ~GenericIf_() override;
  /// A new entity from an argument list of its constructor parameters; its view, writable.
  static Miv::Ptr<Miv::GenericIf> genericIfListConstructor(Miv::Ptr<Miv::GenericIf const> const& arguments);
  /// The same for a list that is only read: given uncounted, it is left uncounted.
  static Miv::Ptr<Miv::GenericIf> genericIfListConstructor(Miv::GenericIf const* arguments);

  void hasNotificationActiveIs(bool active) override;
  // Attaches the view to an entity; the constructor uses it for the first one. The parameter is a
  // const PtrInterface to fit the general base signature, so the .cpp has to name PciRyx when it
  // passes the pointer to moveTo.
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  // Apart from mivDoZombieReactors, this and the overrides down to obj have no body written by
  // hand in the .cpp. The MIV_GENERIC_IF_COMMON and MIV_GENERIC_IF_ITERATION lines there supply
  // them, so a change to a signature has to suit those macros.
  void handleNotification(Miv::ActivityConfig* config) override;
  Miv::MivType const* type() const override;
  void* voidPtrIs(Miv::Ptr<Miv::MivType const> const& type) const override;
  Miv::String8 attributeString(Miv::AttributeId id) const override;
  Miv::AttributeId attributeId(Miv::String8 name) const override;
  Miv::Ptr<Miv::GenericIf> attributeOp(AttributeOp const& op, Miv::Ptr<Miv::GenericIf const> const& index,
                                       Miv::Ptr<Miv::GenericIf> const& value) override;
  void mivDoZombieReactors(bool zombie) override;
  AttributeIteratorConst attributeIteratorConst(Miv::AttributeId id) const override;
  AttributeIteratorConst attributeIteratorKeyConst(Miv::AttributeId id, Miv::Ptr<Miv::GenericIf const> const& key) const override;
  // The pair differs in constness: on a const view the object comes back as a GenericIf const, so
  // a caller with read access to the view does not get a writable member through the iterator.
  Miv::Ptr<Miv::GenericIf> attributeIterator_iterObj(AttributeIteratorConst const& it) override;
  Miv::Ptr<Miv::GenericIf const> attributeIterator_iterObj(AttributeIteratorConst const& it) const override;
  // The iterator steps are const and take the iterator by const reference; the outcome comes back
  // as an IterResult and not through a changed argument.
  IterResult attributeIterator_iterInc(AttributeIteratorConst const& it) const override;
  Miv::Ptr<Miv::GenericIf const> attributeIterator_iterKey(AttributeIteratorConst const& it) const override;
  IterResult attributeIterator_iterClone(AttributeIteratorConst const& it) const override;
  bool attributeIterator_nonNull(AttributeIteratorConst const& it) const override;
  IterResult attributeIterator_iterDel(AttributeIteratorConst const& it) const override;
  // A clone() declared here hides the base's other clone overloads from name lookup. The using
  // line after it brings them back, and removing it would break calls to those on a PciRyx view.
  Miv::Ptr<Miv::GenericIf> clone() override;
  using Miv::GenericIf::clone;
  Miv::PtrInterface const* obj() const override;
  Miv::PtrInterface* obj() override;

  // Reports, one per notifying attribute (the base types' first): at once or deferred; a
  // collection's member with its key, the collection as a whole by its id.
  void onDescription();
  void onModelName();
  void onVendorType();
  void onHardwareRev();
  void onFirmwareRev();
  void onSerialNum();
  void onMfgName();
  void onMfgDate();
  void onApi();
  void onRequirement();
  void onUNum();
  void onAddress();
  void onPciId();
  void onConnection();
  void onPciFpga();
  void onRomOffset();
  void onRevisionRegister();
  void onStateRegister();
  void onModuleTypeRegister();
  void onDmaApertureRegister();
  void onChipId();
  void onInterruptIrqConfigured();
  void onInterruptIrq();
  void onCrcErrorInterruptConfigured();
  void onCrcErrorInterruptIrq();
  void onCrcErrorInterruptPanic();
  void onPtpOffsetsConfigured();
  void onPtpHighOffset();
  void onPtpLowOffset();
  void onNmiHandlerConfigured();
  void onNmiHandlerType();
  void onNmiGpioBit();
  void onWriteProtectBlock();
  void onRedundancyBlock();
  void onSystemResetBlock();
  void onResetCauseBlock();
  void onScratchBlock();
  void onTestFeaturesBlock();
  void onVoniErrorBlock();
  void onMicroBlazeBlock();
  void onExtResetCauseBlock();
  void onMsiConfigured();
  void onMsiRearmOffset();
  void onSetIntrPoll();
  void onWatchdogBlock();
  void onMicroblazeBlock();
  void onAcLossInterruptBit();
  void onChassisPowerGoodInterrupt();
  void onChassisPowerGoodGpo();
  void onModeControlBlock();
  void onPtpTimeSyncBlock();
  void onPellowyBlock();
  void onMax24305ConfigBlock();
  void onMax24305StatusBlock();
  void onHam();
  void onInterruptBlock(Miv::Name key);
  void onInterruptBlock();
  void onSetClearGpoBlock(Miv::Name key);
  void onSetClearGpoBlock();
  void onRegisterGpoBlock(Miv::Name key);
  void onRegisterGpoBlock();
  void onCardPresentGpo(Fru::SlotId key);
  void onCardPresentGpo();
  void onCardPresentInterrupt(Fru::SlotId key);
  void onCardPresentInterrupt();
  void onPsuPresentGpo(U8 key);
  void onPsuPresentGpo();
  void onPsuPresentInterrupt(U8 key);
  void onPsuPresentInterrupt();
  void onRyxXcvrController(Miv::Name key);
  void onRyxXcvrController();
  void onVoltageRailBlock(Miv::Name key);
  void onVoltageRailBlock();
  void onPhyTxEnableBlock(Miv::Name key);
  void onPhyTxEnableBlock();
  void onFpgaProgrammingBlock(Miv::Name key);
  void onFpgaProgrammingBlock();
  void onUserFpga(Miv::Name key);
  void onUserFpga();
  void onLedFlashRateBlock(Miv::Name key);
  void onLedFlashRateBlock();
  void onLedBlock(Miv::Name key);
  void onLedBlock();
  void onTempSensor(Hardware::SensorId key);
  void onTempSensor();
  void onSmbusAccelBlock(Hardware::KobusAccelId key);
  void onSmbusAccelBlock();
  void onSmbusZorlaProxy(Hardware::KobusAccelId key);
  void onSmbusZorlaProxy();
  void onMdioBusSpeedBits(Units::Megahertz const& key);
  void onMdioBusSpeedBits();
  void onMdioAccelBlock(Hardware::KobusAccelId key);
  void onMdioAccelBlock();
  void onSpiAccelBlock(Hardware::KobusAccelId key);
  void onSpiAccelBlock();
  void onLocalBus(Miv::Name key);
  void onLocalBus();
  void onKodmaBlock(Miv::Name key);
  void onKodmaBlock();
  void onSatelliteAccess(Miv::Name key);
  void onSatelliteAccess();

  // Static and a function, so that a view of a deriving type can name it as its base table, the
  // way the .cpp names PciComponent's mivTable in MIV_GENERIC_TABLE.
  static Pattern::GenericIf::TypeTable const* mivTable();

 protected:
  // Set in the constructor before the entity is attached, and dereferenced by the keyed report
  // methods without a null check, so it has to stay set for as long as callbacks can come in. It
  // is protected, so a deriving view can pass this adapter along with its own, as
  // UserFpgaStatusBlock's view does with its base's.
  Miv::Ptr<GenericIf_Adapter_> mivAdapter_;
};

/// The view's reactor on the controller: weak, at the tail of its list, it forwards each callback to
/// the view and keeps each collection's report state.
class PciRyx::GenericIf_::GenericIf_Adapter_ : public Pattern::GenericIf::Adapter<PciRyx::Notifiee, PciRyx::GenericIf_> {
 public:
  using Adapter::Adapter;
  // Used in place of the constructor so that a new adapter starts out in a counted Ptr. The
  // constructor it calls is the one inherited by the using line above.
  static Miv::Ptr<GenericIf_Adapter_> GenericIf_Adapter_Is(Miv::Ptr<PciRyx> const& entity, PciRyx::GenericIf_* genericIf);
  ~GenericIf_Adapter_() override;
  // Each callback is marked override, so a name or key type that does not match the notifiee's is
  // a compile error. Without the mark, a mistyped callback would be a new method that the entity
  // does not call, and the attribute would go unreported.
  void onDescription() override;
  void onModelName() override;
  void onVendorType() override;
  void onHardwareRev() override;
  void onFirmwareRev() override;
  void onSerialNum() override;
  void onMfgName() override;
  void onMfgDate() override;
  void onApi() override;
  void onRequirement() override;
  void onUNum() override;
  void onAddress() override;
  void onPciId() override;
  void onConnection() override;
  void onPciFpga() override;
  void onRomOffset() override;
  void onRevisionRegister() override;
  void onStateRegister() override;
  void onModuleTypeRegister() override;
  void onDmaApertureRegister() override;
  void onChipId() override;
  void onInterruptIrqConfigured() override;
  void onInterruptIrq() override;
  void onCrcErrorInterruptConfigured() override;
  void onCrcErrorInterruptIrq() override;
  void onCrcErrorInterruptPanic() override;
  void onPtpOffsetsConfigured() override;
  void onPtpHighOffset() override;
  void onPtpLowOffset() override;
  void onNmiHandlerConfigured() override;
  void onNmiHandlerType() override;
  void onNmiGpioBit() override;
  void onWriteProtectBlock() override;
  void onRedundancyBlock() override;
  void onSystemResetBlock() override;
  void onResetCauseBlock() override;
  void onScratchBlock() override;
  void onTestFeaturesBlock() override;
  void onVoniErrorBlock() override;
  void onMicroBlazeBlock() override;
  void onExtResetCauseBlock() override;
  void onMsiConfigured() override;
  void onMsiRearmOffset() override;
  void onSetIntrPoll() override;
  void onWatchdogBlock() override;
  void onMicroblazeBlock() override;
  void onAcLossInterruptBit() override;
  void onChassisPowerGoodInterrupt() override;
  void onChassisPowerGoodGpo() override;
  void onModeControlBlock() override;
  void onPtpTimeSyncBlock() override;
  void onPellowyBlock() override;
  void onMax24305ConfigBlock() override;
  void onMax24305StatusBlock() override;
  void onHam() override;
  // The keyed and the empty callback are separate virtual functions, and both need overriding.
  // Taking over just one would leave the other at the base's behaviour, and the name declared here
  // would hide it from calls made through this class.
  void onInterruptBlock(Miv::Name key) override;
  void onInterruptBlock() override;
  void onSetClearGpoBlock(Miv::Name key) override;
  void onSetClearGpoBlock() override;
  void onRegisterGpoBlock(Miv::Name key) override;
  void onRegisterGpoBlock() override;
  void onCardPresentGpo(Fru::SlotId key) override;
  void onCardPresentGpo() override;
  void onCardPresentInterrupt(Fru::SlotId key) override;
  void onCardPresentInterrupt() override;
  void onPsuPresentGpo(U8 key) override;
  void onPsuPresentGpo() override;
  void onPsuPresentInterrupt(U8 key) override;
  void onPsuPresentInterrupt() override;
  void onRyxXcvrController(Miv::Name key) override;
  void onRyxXcvrController() override;
  void onVoltageRailBlock(Miv::Name key) override;
  void onVoltageRailBlock() override;
  void onPhyTxEnableBlock(Miv::Name key) override;
  void onPhyTxEnableBlock() override;
  void onFpgaProgrammingBlock(Miv::Name key) override;
  void onFpgaProgrammingBlock() override;
  void onUserFpga(Miv::Name key) override;
  void onUserFpga() override;
  void onLedFlashRateBlock(Miv::Name key) override;
  void onLedFlashRateBlock() override;
  void onLedBlock(Miv::Name key) override;
  void onLedBlock() override;
  void onTempSensor(Hardware::SensorId key) override;
  void onTempSensor() override;
  void onSmbusAccelBlock(Hardware::KobusAccelId key) override;
  void onSmbusAccelBlock() override;
  void onSmbusZorlaProxy(Hardware::KobusAccelId key) override;
  void onSmbusZorlaProxy() override;
  void onMdioBusSpeedBits(Units::Megahertz const& key) override;
  void onMdioBusSpeedBits() override;
  void onMdioAccelBlock(Hardware::KobusAccelId key) override;
  void onMdioAccelBlock() override;
  void onSpiAccelBlock(Hardware::KobusAccelId key) override;
  void onSpiAccelBlock() override;
  void onLocalBus(Miv::Name key) override;
  void onLocalBus() override;
  void onKodmaBlock(Miv::Name key) override;
  void onKodmaBlock() override;
  void onSatelliteAccess(Miv::Name key) override;
  void onSatelliteAccess() override;
  // One Pending for each collection, with the key type of that collection's callbacks. They are
  // public because the view's keyed methods reach them through mivAdapter_. They live and die with
  // the adapter, so the report state is tied to one view and not to the entity: two views of one
  // controller keep separate states.
  Pattern::GenericIf::Pending<Miv::Name> interruptBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> setClearGpoBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> registerGpoBlockPending;
  Pattern::GenericIf::Pending<Fru::SlotId> cardPresentGpoPending;
  Pattern::GenericIf::Pending<Fru::SlotId> cardPresentInterruptPending;
  Pattern::GenericIf::Pending<U8> psuPresentGpoPending;
  Pattern::GenericIf::Pending<U8> psuPresentInterruptPending;
  Pattern::GenericIf::Pending<Miv::Name> ryxXcvrControllerPending;
  Pattern::GenericIf::Pending<Miv::Name> voltageRailBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> phyTxEnableBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> fpgaProgrammingBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> userFpgaPending;
  Pattern::GenericIf::Pending<Miv::Name> ledFlashRateBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> ledBlockPending;
  Pattern::GenericIf::Pending<Hardware::SensorId> tempSensorPending;
  Pattern::GenericIf::Pending<Hardware::KobusAccelId> smbusAccelBlockPending;
  Pattern::GenericIf::Pending<Hardware::KobusAccelId> smbusZorlaProxyPending;
  // Declared for Units::Megahertz itself although the callbacks pass a const reference, so a key
  // kept here need not depend on the caller's object.
  Pattern::GenericIf::Pending<Units::Megahertz> mdioBusSpeedBitsPending;
  Pattern::GenericIf::Pending<Hardware::KobusAccelId> mdioAccelBlockPending;
  Pattern::GenericIf::Pending<Hardware::KobusAccelId> spiAccelBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> localBusPending;
  Pattern::GenericIf::Pending<Miv::Name> kodmaBlockPending;
  Pattern::GenericIf::Pending<Miv::Name> satelliteAccessPending;
};

}  // namespace Inventory
