/*
 * Declares the classes that carry the attribute changes of one PciRyx controller onto an
 * attribute-log output. A change enters through the reactor adapter, whose callbacks forward to
 * the equally named virtual hook of the stream adapter; what is still owed to one output is kept
 * by the FlowOut record, as bits for single attributes and as keys for collections. Collection
 * members go out through a serialiser per member, and child entities get a stream adapter of their
 * own. The 63 attributes stand in the same order in the hooks, the forwarders and the bit setters,
 * so a new one needs an entry at the same place in each list.
 */
#pragma once
#include <invryx/entities/root/PciRyx.h>
#include <pattern/attrlog/Engine.h>
#include <siblings/Inventory/attrlog/PciComponent.h>

namespace Inventory {

/// The stream adapter of the controller: its values and references, its single children and collections (children announced with creation records), after what its bases send.
class PciRyx::MivNboAttrLogSa : public PciComponent::MivNboAttrLogSa {
 public:
  // A nested class that is defined outside its enclosing class must first be declared inside it,
  // hence these two lines. The definition of the reactor adapter names MivNboAttrLogSa as a
  // template argument and so comes after this class, while mivAdapter_ below already needs the
  // name.
  class MivNboAttrLogSaAdapter_;
  // This name hides the FlowOut of PciComponent::MivNboAttrLogSa, so a plain FlowOut in this class
  // means the record that holds this level's bits. The overrides further down therefore spell the
  // general record as Miv::NboAttrLog::FlowOut; without the qualification their signatures would
  // change and they would no longer override.
  class FlowOut;

  // The types of bits, word, out and channel recur in the same order in the AdapterIs methods
  // below, with the child standing where the entity stands here. Attaching a child thus takes the
  // same five pieces as building this adapter.
  MivNboAttrLogSa(Miv_BitSet bits, Miv::Ptr<PciRyx> const& entity, unsigned word,
                  Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  // Virtual through the base class, so releasing the adapter by a base pointer also destroys this
  // level's part, including its hold on mivAdapter_.
  ~MivNboAttrLogSa() override;

  // Returns the entity under its own type, so code at this level can read PciRyx attributes
  // without a cast. The setter below deals in the general interface instead.
  Miv::Ptr<PciRyx> notifier() const;
  // The parameter is the most general pointer, so the compiler accepts an object that is not a
  // PciRyx; passing the right kind is up to the caller. The override exists at this level because
  // the reactor adapter listening to the entity sits in the private mivAdapter_, out of the base
  // class's reach.
  void notifierIs(Miv::Ptr<Miv::PtrInterface const> const& notifier) override;
  // The base class cannot see mivAdapter_, so switching this level's callbacks on or off has to
  // come through this override. A call made on a base pointer still lands here, because the method
  // is virtual.
  void hasNotificationActiveIs(bool active) override;
  // Takes the mark as a bool, so one method serves both for setting and for withdrawing it. It is
  // repeated at this level because the reactor adapter of this level is private to this class.
  void mivDoZombieReactors(bool mark) override;

  // Change hooks, one per logged attribute, in id order.
  virtual void onPciFpga();
  // A hook without a parameter tells that the attribute changed, not what it changed to. The new
  // value has to be read from the notifier, so several changes in a row can be answered by one
  // read of the latest state.
  virtual void onRomOffset();
  virtual void onRevisionRegister();
  virtual void onStateRegister();
  virtual void onModuleTypeRegister();
  virtual void onDmaApertureRegister();
  virtual void onChipId();
  // The configured flag and the interrupt itself are two attributes, each with a hook and a
  // pending bit of its own. Neither callback speaks for the other, so a change of both has to be
  // noted twice. The CRC error, PTP and NMI groups below are split in the same way.
  virtual void onInterruptIrqConfigured();
  virtual void onInterruptIrq();
  virtual void onCrcErrorInterruptConfigured();
  virtual void onCrcErrorInterruptIrq();
  virtual void onCrcErrorInterruptPanic();
  virtual void onPtpOffsetsConfigured();
  virtual void onPtpHighOffset();
  virtual void onPtpLowOffset();
  virtual void onNmiHandlerConfigured();
  virtual void onNmiHandlerType();
  virtual void onNmiGpioBit();
  // From here to onMicroBlazeBlock the eight hooks belong to children that share the type
  // Inventory::FpgaBlock. The hook's name is what tells which of them was changed, since the type
  // cannot.
  virtual void onWriteProtectBlock();
  virtual void onRedundancyBlock();
  virtual void onSystemResetBlock();
  virtual void onResetCauseBlock();
  virtual void onScratchBlock();
  virtual void onTestFeaturesBlock();
  virtual void onVoniErrorBlock();
  // Differs from onMicroblazeBlock further down by the case of one letter, yet the two are
  // separate attributes. This one holds an Inventory::FpgaBlock, the other an
  // Inventory::MicroblazeBlock. A slip between them in a hook still compiles, because both take no
  // argument.
  virtual void onMicroBlazeBlock();
  virtual void onExtResetCauseBlock();
  // Back to plain values after the run of blocks: this hook and the next two have a pending bit
  // but no child-adapter methods. The lists follow the attribute ids, not the kind of attribute,
  // so kinds alternate.
  virtual void onMsiConfigured();
  virtual void onMsiRearmOffset();
  virtual void onSetIntrPoll();
  // The first of the 23 keyed hooks. The key comes alone, without the member and without a word on
  // whether it was added, replaced or removed, so that has to be found by looking the key up in
  // the entity's collection. One change concerns one key; the other members stay as they are.
  virtual void onInterruptBlock(Miv::Name key);
  virtual void onSetClearGpoBlock(Miv::Name key);
  virtual void onRegisterGpoBlock(Miv::Name key);
  virtual void onWatchdogBlock();
  virtual void onMicroblazeBlock();
  // Has a hook and a pending bit but no adapter methods in this class, so it is logged as a value
  // or reference and not announced as a child. The two chassisPowerGood hooks below are of the
  // same kind.
  virtual void onAcLossInterruptBit();
  // Keyed by slot, as is the interrupt collection below. The two are separate collections, so the
  // same slot can be pending in one and settled in the other.
  virtual void onCardPresentGpo(Fru::SlotId key);
  virtual void onCardPresentInterrupt(Fru::SlotId key);
  // The key is a U8, so a wider integer passed here is narrowed without an error: 257 arrives as
  // key 1. Callers have to keep the index within 0 to 255.
  virtual void onPsuPresentGpo(U8 key);
  virtual void onPsuPresentInterrupt(U8 key);
  virtual void onChassisPowerGoodInterrupt();
  virtual void onChassisPowerGoodGpo();
  virtual void onRyxXcvrController(Miv::Name key);
  virtual void onModeControlBlock();
  virtual void onVoltageRailBlock(Miv::Name key);
  virtual void onPhyTxEnableBlock(Miv::Name key);
  virtual void onFpgaProgrammingBlock(Miv::Name key);
  virtual void onUserFpga(Miv::Name key);
  virtual void onLedFlashRateBlock(Miv::Name key);
  virtual void onLedBlock(Miv::Name key);
  virtual void onTempSensor(Hardware::SensorId key);
  // Four collections are keyed by Hardware::KobusAccelId: this one, smbusZorlaProxy,
  // mdioAccelBlock and spiAccelBlock. The same id value names a different member in each, so a key
  // has a meaning only together with its attribute.
  virtual void onSmbusAccelBlock(Hardware::KobusAccelId key);
  virtual void onSmbusZorlaProxy(Hardware::KobusAccelId key);
  // The one key that is passed by const reference; the others come by value. An override must
  // repeat this form exactly, since a by-value parameter would declare a new function beside the
  // hook instead of replacing it.
  virtual void onMdioBusSpeedBits(Units::Megahertz const& key);
  virtual void onMdioAccelBlock(Hardware::KobusAccelId key);
  virtual void onSpiAccelBlock(Hardware::KobusAccelId key);
  virtual void onLocalBus(Miv::Name key);
  virtual void onKodmaBlock(Miv::Name key);
  virtual void onSatelliteAccess(Miv::Name key);
  // The keyed run ends here, and the last four hooks stand for single children again. They bring
  // the list to 63 hooks, 23 with a key and 40 without.
  virtual void onPtpTimeSyncBlock();
  virtual void onPellowyBlock();
  virtual void onMax24305ConfigBlock();
  virtual void onMax24305StatusBlock();

  // Member serialisers and whole-collection passes.
  void mivHandleInterruptBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxInterruptBlock> const& member);
  // The whole-collection counterpart of the method above: it takes no key, because the pass has to
  // find the members itself. The two belong together for each collection, one for a single changed
  // key and one for the collection as a whole, and what they send for a member has to agree.
  bool mivHandleInterruptBlockSerializeColl();
  void mivHandleSetClearGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::SetClearGpoBlock> const& member);
  bool mivHandleSetClearGpoBlockSerializeColl();
  void mivHandleRegisterGpoBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RegisterGpoBlock> const& member);
  bool mivHandleRegisterGpoBlockSerializeColl();
  // The four cardPresent and psuPresent collections have serialisers but no adapter methods in
  // this class. Their members are thus written as references to objects and not introduced as
  // children, unlike the members of the other 19 collections.
  void mivHandleCardPresentGpoSerializeSing(Fru::SlotId key, Miv::Ptr<Inventory::RegisterGpo> const& member);
  bool mivHandleCardPresentGpoSerializeColl();
  // Takes an Inventory::RyxInterruptBlockBit where the method for the GPO side takes an
  // Inventory::RegisterGpo. The slot key is the same type in both, so the member's type is what
  // makes the compiler catch a mix-up between the two.
  void mivHandleCardPresentInterruptSerializeSing(Fru::SlotId key, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& member);
  bool mivHandleCardPresentInterruptSerializeColl();
  // Differs from the card-present version in the key alone: the member is again an
  // Inventory::RegisterGpo, but it is found under a U8 and not under a slot.
  void mivHandlePsuPresentGpoSerializeSing(U8 key, Miv::Ptr<Inventory::RegisterGpo> const& member);
  bool mivHandlePsuPresentGpoSerializeColl();
  void mivHandlePsuPresentInterruptSerializeSing(U8 key, Miv::Ptr<Inventory::RyxInterruptBlockBit> const& member);
  bool mivHandlePsuPresentInterruptSerializeColl();
  void mivHandleRyxXcvrControllerSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxXcvrControllerBlock> const& member);
  bool mivHandleRyxXcvrControllerSerializeColl();
  void mivHandleVoltageRailBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::VoltageRailBlock> const& member);
  bool mivHandleVoltageRailBlockSerializeColl();
  // Methods are named after the attribute, not after the member's class: phyTxEnableBlock holds an
  // Inventory::TxEnableBlock. In the same way ledFlashRateBlock holds an Inventory::LedFlashBlock
  // and userFpga an Inventory::UserFpga. Search by attribute name to find the hook, serialisers,
  // adapters and key set that belong together.
  void mivHandlePhyTxEnableBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::TxEnableBlock> const& member);
  bool mivHandlePhyTxEnableBlockSerializeColl();
  void mivHandleFpgaProgrammingBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> const& member);
  bool mivHandleFpgaProgrammingBlockSerializeColl();
  void mivHandleUserFpgaSerializeSing(Miv::Name key, Miv::Ptr<Inventory::UserFpga> const& member);
  bool mivHandleUserFpgaSerializeColl();
  void mivHandleLedFlashRateBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::LedFlashBlock> const& member);
  bool mivHandleLedFlashRateBlockSerializeColl();
  void mivHandleLedBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::LedBlock> const& member);
  bool mivHandleLedBlockSerializeColl();
  void mivHandleTempSensorSerializeSing(Hardware::SensorId key, Miv::Ptr<Inventory::RyxTempSensor> const& member);
  bool mivHandleTempSensorSerializeColl();
  // Three classes are called AccelBlock, in the namespaces Smbus, Mdio and Spi, and they are
  // unrelated types here. Keep the namespace in the signature; the key type is the same for the
  // three collections and would not reveal a swap.
  void mivHandleSmbusAccelBlockSerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Smbus::AccelBlock> const& member);
  bool mivHandleSmbusAccelBlockSerializeColl();
  // Shares the key type with smbusAccelBlock but holds Smbus::ZorlaProxy members. An id present in
  // one collection says nothing about its presence in the other.
  void mivHandleSmbusZorlaProxySerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Smbus::ZorlaProxy> const& member);
  bool mivHandleSmbusZorlaProxySerializeColl();
  // The key is a quantity with a unit and not a name, and it stays a const reference here as it is
  // in the hook. The key set in FlowOut stores Units::Megahertz by value, so a pending key does
  // not depend on the life of the argument.
  void mivHandleMdioBusSpeedBitsSerializeSing(Units::Megahertz const& key, Miv::Ptr<Inventory::RyxMdioBusSpeedBits> const& member);
  bool mivHandleMdioBusSpeedBitsSerializeColl();
  void mivHandleMdioAccelBlockSerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Mdio::AccelBlock> const& member);
  bool mivHandleMdioAccelBlockSerializeColl();
  void mivHandleSpiAccelBlockSerializeSing(Hardware::KobusAccelId key, Miv::Ptr<Spi::AccelBlock> const& member);
  bool mivHandleSpiAccelBlockSerializeColl();
  void mivHandleLocalBusSerializeSing(Miv::Name key, Miv::Ptr<Inventory::LocalBus> const& member);
  bool mivHandleLocalBusSerializeColl();
  void mivHandleKodmaBlockSerializeSing(Miv::Name key, Miv::Ptr<Inventory::RyxKodmaBlock> const& member);
  bool mivHandleKodmaBlockSerializeColl();
  void mivHandleSatelliteAccessSerializeSing(Miv::Name key, Miv::Ptr<Inventory::SatelliteAccess> const& member);
  bool mivHandleSatelliteAccessSerializeColl();

  // Child adapters: the child's adapter on this output, made or reused, and its creation record.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> writeProtectBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  // Needs nothing but the child to find the adapter, whereas the Is method also needs the output
  // and the bits. The child is a pointer to non-const here and a pointer to const in the two
  // getters, which merely look.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> writeProtectBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> writeProtectBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  // Which overload is called depends on whether the parent adapter is const, not on the child:
  // both take a pointer to a const child. A call on a non-const parent picks this one.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> writeProtectBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  // Takes exactly the same argument types as the writeProtectBlock version. The method's name is
  // what ties the adapter and its creation record to an attribute, so a scratch block passed here
  // would compile and be announced as the redundancy block.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> redundancyBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> redundancyBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> redundancyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> redundancyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  // Creation goes through one method per attribute even though eight attributes share the class
  // Inventory::FpgaBlock. Two of them can therefore hold blocks of equal type on the same output
  // and still be announced separately.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> systemResetBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> systemResetBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> systemResetBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> systemResetBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> resetCauseBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> resetCauseBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> resetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> resetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> scratchBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> testFeaturesBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> testFeaturesBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> testFeaturesBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> testFeaturesBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  // The parent passes its own output on to the child. An adapter belongs to a child on one output,
  // so a second output needs a second call with that other out, and an adapter made for the first
  // is no answer for it.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> voniErrorBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> voniErrorBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> voniErrorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> voniErrorBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  // Works on the Inventory::FpgaBlock attribute. The method for the other spelling,
  // microblazeBlockNboAttrLogAdapterIs, takes an Inventory::MicroblazeBlock, so here a mix-up of
  // the two names is met by differing parameter types, which the hooks cannot offer.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> microBlazeBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::FpgaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> microBlazeBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::FpgaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> microBlazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child) const;
  Miv::Ptr<Inventory::FpgaBlock::MivNboAttrLogSa> microBlazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::FpgaBlock const> const& child);
  // The first single child with a class of its own. From here on the parameter type mostly
  // identifies the attribute, in contrast to the eight FpgaBlock children above.
  Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> extResetCauseBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::ExtResetCauseBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> extResetCauseBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::ExtResetCauseBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> extResetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ExtResetCauseBlock const> const& child) const;
  Miv::Ptr<Inventory::ExtResetCauseBlock::MivNboAttrLogSa> extResetCauseBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ExtResetCauseBlock const> const& child);
  // For a collection the adapter methods take a member and no key. The key is known to the
  // serialiser for that member, which is the place where key and child come together.
  Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> interruptBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxInterruptBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> interruptBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxInterruptBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> interruptBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlock const> const& child) const;
  Miv::Ptr<Inventory::RyxInterruptBlock::MivNboAttrLogSa> interruptBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxInterruptBlock const> const& child);
  // Covers a member of the set-clear collection. registerGpoBlock below has the same Miv::Name key
  // but another member class, so these adapters are not interchangeable although the keys may be
  // equal.
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> setClearGpoBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::SetClearGpoBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> setClearGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::SetClearGpoBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> setClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const& child) const;
  Miv::Ptr<Inventory::SetClearGpoBlock::MivNboAttrLogSa> setClearGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::SetClearGpoBlock const> const& child);
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> registerGpoBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RegisterGpoBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> registerGpoBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RegisterGpoBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> registerGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const& child) const;
  Miv::Ptr<Inventory::RegisterGpoBlock::MivNboAttrLogSa> registerGpoBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RegisterGpoBlock const> const& child);
  // A single child, so there is no serialiser pair for it above; its changes arrive by
  // onWatchdogBlock and are held as one pending bit.
  Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> watchdogBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::WatchdogBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> watchdogBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::WatchdogBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> watchdogBlockNboAttrLogAdapter(Miv::Ptr<Inventory::WatchdogBlock const> const& child) const;
  Miv::Ptr<Inventory::WatchdogBlock::MivNboAttrLogSa> watchdogBlockNboAttrLogAdapter(Miv::Ptr<Inventory::WatchdogBlock const> const& child);
  Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> microblazeBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::MicroblazeBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> microblazeBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::MicroblazeBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> microblazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::MicroblazeBlock const> const& child) const;
  Miv::Ptr<Inventory::MicroblazeBlock::MivNboAttrLogSa> microblazeBlockNboAttrLogAdapter(Miv::Ptr<Inventory::MicroblazeBlock const> const& child);
  // The member class is RyxXcvrControllerBlock while the attribute is called ryxXcvrController.
  // Method names drop the suffix, the type keeps it.
  Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> ryxXcvrControllerNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxXcvrControllerBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> ryxXcvrControllerNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxXcvrControllerBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> ryxXcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::RyxXcvrControllerBlock const> const& child) const;
  Miv::Ptr<Inventory::RyxXcvrControllerBlock::MivNboAttrLogSa> ryxXcvrControllerNboAttrLogAdapter(Miv::Ptr<Inventory::RyxXcvrControllerBlock const> const& child);
  // A single child between two collections, placed by attribute id. It has a pending bit instead
  // of a key set.
  Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> modeControlBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::ModeControlBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> modeControlBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::ModeControlBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> modeControlBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ModeControlBlock const> const& child) const;
  Miv::Ptr<Inventory::ModeControlBlock::MivNboAttrLogSa> modeControlBlockNboAttrLogAdapter(Miv::Ptr<Inventory::ModeControlBlock const> const& child);
  Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> voltageRailBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::VoltageRailBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> voltageRailBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::VoltageRailBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> voltageRailBlockNboAttrLogAdapter(Miv::Ptr<Inventory::VoltageRailBlock const> const& child) const;
  Miv::Ptr<Inventory::VoltageRailBlock::MivNboAttrLogSa> voltageRailBlockNboAttrLogAdapter(Miv::Ptr<Inventory::VoltageRailBlock const> const& child);
  Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> phyTxEnableBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::TxEnableBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> phyTxEnableBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::TxEnableBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> phyTxEnableBlockNboAttrLogAdapter(Miv::Ptr<Inventory::TxEnableBlock const> const& child) const;
  Miv::Ptr<Inventory::TxEnableBlock::MivNboAttrLogSa> phyTxEnableBlockNboAttrLogAdapter(Miv::Ptr<Inventory::TxEnableBlock const> const& child);
  // The attribute is fpgaProgrammingBlock and the class RyxFpgaProgrammingBlock. The same
  // difference of prefix is found with interruptBlock, tempSensor, mdioBusSpeedBits and
  // kodmaBlock.
  Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> fpgaProgrammingBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> fpgaProgrammingBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxFpgaProgrammingBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> fpgaProgrammingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxFpgaProgrammingBlock const> const& child) const;
  Miv::Ptr<Inventory::RyxFpgaProgrammingBlock::MivNboAttrLogSa> fpgaProgrammingBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxFpgaProgrammingBlock const> const& child);
  // Separate from the pciFpga attribute at the head of the list: a userFpga member is a child with
  // an adapter, pciFpga is logged without one.
  Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> userFpgaNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::UserFpga> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> userFpgaNboAttrLogAdapterDel(Miv::Ptr<Inventory::UserFpga> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> userFpgaNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpga const> const& child) const;
  Miv::Ptr<Inventory::UserFpga::MivNboAttrLogSa> userFpgaNboAttrLogAdapter(Miv::Ptr<Inventory::UserFpga const> const& child);
  Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> ledFlashRateBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::LedFlashBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> ledFlashRateBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::LedFlashBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> ledFlashRateBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedFlashBlock const> const& child) const;
  Miv::Ptr<Inventory::LedFlashBlock::MivNboAttrLogSa> ledFlashRateBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedFlashBlock const> const& child);
  Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> ledBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::LedBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> ledBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::LedBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> ledBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedBlock const> const& child) const;
  Miv::Ptr<Inventory::LedBlock::MivNboAttrLogSa> ledBlockNboAttrLogAdapter(Miv::Ptr<Inventory::LedBlock const> const& child);
  Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> tempSensorNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxTempSensor> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> tempSensorNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxTempSensor> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> tempSensorNboAttrLogAdapter(Miv::Ptr<Inventory::RyxTempSensor const> const& child) const;
  Miv::Ptr<Inventory::RyxTempSensor::MivNboAttrLogSa> tempSensorNboAttrLogAdapter(Miv::Ptr<Inventory::RyxTempSensor const> const& child);
  // The result is the nested MivNboAttrLogSa of the child's own class, here Smbus::AccelBlock. The
  // returned pointer is thus already of the exact type, and the parent can use that level's
  // methods without a cast.
  Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> smbusAccelBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Smbus::AccelBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> smbusAccelBlockNboAttrLogAdapterDel(Miv::Ptr<Smbus::AccelBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> smbusAccelBlockNboAttrLogAdapter(Miv::Ptr<Smbus::AccelBlock const> const& child) const;
  Miv::Ptr<Smbus::AccelBlock::MivNboAttrLogSa> smbusAccelBlockNboAttrLogAdapter(Miv::Ptr<Smbus::AccelBlock const> const& child);
  Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> smbusZorlaProxyNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Smbus::ZorlaProxy> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> smbusZorlaProxyNboAttrLogAdapterDel(Miv::Ptr<Smbus::ZorlaProxy> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> smbusZorlaProxyNboAttrLogAdapter(Miv::Ptr<Smbus::ZorlaProxy const> const& child) const;
  Miv::Ptr<Smbus::ZorlaProxy::MivNboAttrLogSa> smbusZorlaProxyNboAttrLogAdapter(Miv::Ptr<Smbus::ZorlaProxy const> const& child);
  Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> mdioBusSpeedBitsNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxMdioBusSpeedBits> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> mdioBusSpeedBitsNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxMdioBusSpeedBits> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> mdioBusSpeedBitsNboAttrLogAdapter(Miv::Ptr<Inventory::RyxMdioBusSpeedBits const> const& child) const;
  Miv::Ptr<Inventory::RyxMdioBusSpeedBits::MivNboAttrLogSa> mdioBusSpeedBitsNboAttrLogAdapter(Miv::Ptr<Inventory::RyxMdioBusSpeedBits const> const& child);
  // Mdio::AccelBlock and Smbus::AccelBlock have adapters of different types, so the result of this
  // method cannot be kept in a pointer meant for the other bus.
  Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> mdioAccelBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Mdio::AccelBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> mdioAccelBlockNboAttrLogAdapterDel(Miv::Ptr<Mdio::AccelBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> mdioAccelBlockNboAttrLogAdapter(Miv::Ptr<Mdio::AccelBlock const> const& child) const;
  Miv::Ptr<Mdio::AccelBlock::MivNboAttrLogSa> mdioAccelBlockNboAttrLogAdapter(Miv::Ptr<Mdio::AccelBlock const> const& child);
  Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> spiAccelBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Spi::AccelBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> spiAccelBlockNboAttrLogAdapterDel(Miv::Ptr<Spi::AccelBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> spiAccelBlockNboAttrLogAdapter(Miv::Ptr<Spi::AccelBlock const> const& child) const;
  Miv::Ptr<Spi::AccelBlock::MivNboAttrLogSa> spiAccelBlockNboAttrLogAdapter(Miv::Ptr<Spi::AccelBlock const> const& child);
  // Members are keyed by Miv::Name, but as with the other collections the key is absent here. Two
  // keys that hold the same child would therefore ask for the same child on the same output.
  Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> localBusNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::LocalBus> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> localBusNboAttrLogAdapterDel(Miv::Ptr<Inventory::LocalBus> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> localBusNboAttrLogAdapter(Miv::Ptr<Inventory::LocalBus const> const& child) const;
  Miv::Ptr<Inventory::LocalBus::MivNboAttrLogSa> localBusNboAttrLogAdapter(Miv::Ptr<Inventory::LocalBus const> const& child);
  Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> kodmaBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::RyxKodmaBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> kodmaBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::RyxKodmaBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> kodmaBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxKodmaBlock const> const& child) const;
  Miv::Ptr<Inventory::RyxKodmaBlock::MivNboAttrLogSa> kodmaBlockNboAttrLogAdapter(Miv::Ptr<Inventory::RyxKodmaBlock const> const& child);
  Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> satelliteAccessNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::SatelliteAccess> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> satelliteAccessNboAttrLogAdapterDel(Miv::Ptr<Inventory::SatelliteAccess> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> satelliteAccessNboAttrLogAdapter(Miv::Ptr<Inventory::SatelliteAccess const> const& child) const;
  Miv::Ptr<Inventory::SatelliteAccess::MivNboAttrLogSa> satelliteAccessNboAttrLogAdapter(Miv::Ptr<Inventory::SatelliteAccess const> const& child);
  // The last four groups of adapter methods serve single children. In total there are 35 groups,
  // 16 for single children and 19 for collections, which together make up the attributes announced
  // with creation records.
  Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> ptpTimeSyncBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::PtpTimeSyncBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> ptpTimeSyncBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::PtpTimeSyncBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> ptpTimeSyncBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PtpTimeSyncBlock const> const& child) const;
  Miv::Ptr<Inventory::PtpTimeSyncBlock::MivNboAttrLogSa> ptpTimeSyncBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PtpTimeSyncBlock const> const& child);
  Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> pellowyBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::PellowyBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> pellowyBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::PellowyBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> pellowyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PellowyBlock const> const& child) const;
  Miv::Ptr<Inventory::PellowyBlock::MivNboAttrLogSa> pellowyBlockNboAttrLogAdapter(Miv::Ptr<Inventory::PellowyBlock const> const& child);
  Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> max24305ConfigBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::Max24305ConfigBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> max24305ConfigBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::Max24305ConfigBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> max24305ConfigBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305ConfigBlock const> const& child) const;
  Miv::Ptr<Inventory::Max24305ConfigBlock::MivNboAttrLogSa> max24305ConfigBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305ConfigBlock const> const& child);
  // The status block and the configuration block are two children with two classes. Attaching one
  // does nothing for the other, so each needs its own call.
  Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> max24305StatusBlockNboAttrLogAdapterIs(Miv_BitSet bits, Miv::Ptr<Inventory::Max24305StatusBlock> const& child, unsigned word,
                                                      Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::PtrInterface* channel);
  Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> max24305StatusBlockNboAttrLogAdapterDel(Miv::Ptr<Inventory::Max24305StatusBlock> const& child);
  /// Null: a parent keeps no table of its children's adapters.
  Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> max24305StatusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305StatusBlock const> const& child) const;
  Miv::Ptr<Inventory::Max24305StatusBlock::MivNboAttrLogSa> max24305StatusBlockNboAttrLogAdapter(Miv::Ptr<Inventory::Max24305StatusBlock const> const& child);

  // Gives the record under this level's type, so the callers reach the level bits and key sets
  // declared below. It is not marked override: Miv::Ptr is a class template, and covariant return
  // types work for plain pointers and references, not for such wrappers.
  Miv::Ptr<FlowOut> flowOut() const;
  // Keeps the general return type for the same reason, since an override may not narrow a Miv::Ptr
  // result. Three of its arguments besides the output, desc, flag and start, are also those of the
  // FlowOut constructor, which further needs the stream adapter.
  Miv::Ptr<Miv::NboAttrLog::FlowOut> flowOutIs(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::ConnectDesc const& desc,
                                               bool flag, Miv::AttributeId start) override;
  // Both the argument and the result are attribute ids, so progress is expressed as a position in
  // the id order. Changing the order of ids changes what a given position means, which matters for
  // a pass that is taken up again part of the way through.
  Miv::AttributeId handleAttrFlowOut(Miv::AttributeId resume) override;
  // The record comes in under the general type, but the bits and keys of this level live in the
  // derived FlowOut. They can be reached only through that type, so the record passed must be one
  // made for a PciRyx adapter.
  void freeResyncState(Miv::Ptr<Miv::NboAttrLog::FlowOut> const& record) override;
  // The key is an untyped pointer, and the id alone tells what it points to: a Miv::Name for
  // interruptBlock, a U8 for psuPresentGpo, a Units::Megahertz for mdioBusSpeedBits. Reading it
  // under the wrong type is not caught by the compiler. For the 40 attributes without a key the
  // hook has no parameter to fill from it.
  void doNotification(Miv::AttributeId id, void* key) override;
  // A virtual step apart from the constructor. Called on a finished object it reaches the most
  // derived version, while a virtual call from inside a base constructor would stop at that base
  // and leave the derived levels out.
  void mivInstantiateSerialize() override;
  void doSerializeOrphan() override;
  // The output is an argument and is not taken from the adapter's state, so the caller decides
  // which one is meant. Attributes of the base levels belong to the same entity, hence an override
  // of an inherited method.
  void doRemountSelf(Miv::Ptr<Miv::NboAttrLog::Out> const& out) override;
  // The direction is reversed here: this method reads from an In, whereas the serialisers above
  // write to an Out. The id selects the attribute, and with it the type that the following data
  // has, so id and data must come from the same record.
  void handleAttrDeserialization(Miv::AttributeId aid, DeserializationOptions options, unsigned value,
                                 Miv::Ptr<Miv::NboAttrLog::In> const& in) override;
  // Gets an id, a kind of transaction and a number, but no stream, so there is nothing to read or
  // write in this call. Data for the attribute travels through handleAttrDeserialization.
  void handleAttrTransaction(Miv::AttributeId aid, AttrTransactionType type, unsigned value) override;
  void syncModeIs(SyncMode mode) override;

  /// The type's attribute-log table.
  static Pattern::AttrLog::TypeLog const* mivLog();
  /// This level's reactor adapter (unlinked once a derived level stands in the list).
  Miv::Entity::NotifieeConst* mivLevelAdapter() const noexcept;

 private:
  // Links the stream adapter to its reactor adapter. The link also exists in the other direction,
  // since the factory of the reactor adapter is given the stream adapter: callbacks travel that
  // way, while control such as switching notification on travels through this member.
  Miv::Ptr<MivNboAttrLogSaAdapter_> mivAdapter_;
};

// Listens to the entity as a PciRyx::Notifiee and passes what it hears to the stream adapter. It
// adds no data of its own and inherits its constructors, so the entity and the stream adapter are
// kept by the ReactorAdapter base.
class PciRyx::MivNboAttrLogSa::MivNboAttrLogSaAdapter_
    : public Pattern::AttrLog::ReactorAdapter<PciRyx::Notifiee, PciRyx::MivNboAttrLogSa> {
 public:
  using ReactorAdapter::ReactorAdapter;
  // Takes both ends at once, the entity to listen to and the stream adapter to forward to. The
  // pair has to match: a stream adapter for another controller would be told of changes that its
  // own entity never had.
  static Miv::Ptr<MivNboAttrLogSaAdapter_> MivNboAttrLogSaAdapter_Is(Miv::Ptr<PciRyx> const& entity,
                                                                     Miv::Ptr<PciRyx::MivNboAttrLogSa> const& sa);
  // The keyed forwarders leave the callbacks of the same names without a key in view.
  using PciRyx::NotifieeConst::onInterruptBlock;
  using PciRyx::NotifieeConst::onSetClearGpoBlock;
  using PciRyx::NotifieeConst::onRegisterGpoBlock;
  using PciRyx::NotifieeConst::onCardPresentGpo;
  using PciRyx::NotifieeConst::onCardPresentInterrupt;
  using PciRyx::NotifieeConst::onPsuPresentGpo;
  using PciRyx::NotifieeConst::onPsuPresentInterrupt;
  using PciRyx::NotifieeConst::onRyxXcvrController;
  using PciRyx::NotifieeConst::onVoltageRailBlock;
  using PciRyx::NotifieeConst::onPhyTxEnableBlock;
  using PciRyx::NotifieeConst::onFpgaProgrammingBlock;
  using PciRyx::NotifieeConst::onUserFpga;
  using PciRyx::NotifieeConst::onLedFlashRateBlock;
  using PciRyx::NotifieeConst::onLedBlock;
  using PciRyx::NotifieeConst::onTempSensor;
  using PciRyx::NotifieeConst::onSmbusAccelBlock;
  using PciRyx::NotifieeConst::onSmbusZorlaProxy;
  using PciRyx::NotifieeConst::onMdioBusSpeedBits;
  using PciRyx::NotifieeConst::onMdioAccelBlock;
  using PciRyx::NotifieeConst::onSpiAccelBlock;
  using PciRyx::NotifieeConst::onLocalBus;
  using PciRyx::NotifieeConst::onKodmaBlock;
  using PciRyx::NotifieeConst::onSatelliteAccess;
  // Forwarders to the stream adapter's hooks.
  // The inherited hooks, to the base levels, whose own reactor adapters are unlinked.
  void onDescription() override;
  // Since the reactor adapters of the base levels are unlinked, an inherited attribute without a
  // forwarder here would change without the stream adapter hearing of it. An attribute added to a
  // base level thus needs a line in this group as well.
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
  // The last of the 14 inherited callbacks. They forward to hooks that the base stream adapters
  // define, so this level declares no hooks with these names.
  void onConnection() override;
  // Its own.
  void onPciFpga() override;
  // The forwarder overrides the entity's callback, and the hook of the same name in the stream
  // adapter is virtual in turn. A type derived from this one can therefore change the reaction by
  // overriding the hook and leave the listening side alone.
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
  // A function declared in a derived class hides the inherited functions of the same name,
  // whatever their parameters. The using-declarations above undo that for the keyless callbacks,
  // so a new keyed collection needs both a forwarder here and a line there.
  void onInterruptBlock(Miv::Name key) override;
  void onSetClearGpoBlock(Miv::Name key) override;
  void onRegisterGpoBlock(Miv::Name key) override;
  void onWatchdogBlock() override;
  // Has to call the hook with the lower-case b. onMicroBlazeBlock above has the same empty
  // parameter list, so forwarding to the wrong one would compile and mark another attribute.
  void onMicroblazeBlock() override;
  void onAcLossInterruptBit() override;
  void onCardPresentGpo(Fru::SlotId key) override;
  void onCardPresentInterrupt(Fru::SlotId key) override;
  // The key arrives as the one-byte index used by the entity and goes on unchanged. The key types
  // of callback, hook and key set agree for each collection, so no conversion takes place on the
  // way.
  void onPsuPresentGpo(U8 key) override;
  void onPsuPresentInterrupt(U8 key) override;
  void onChassisPowerGoodInterrupt() override;
  void onChassisPowerGoodGpo() override;
  void onRyxXcvrController(Miv::Name key) override;
  void onModeControlBlock() override;
  void onVoltageRailBlock(Miv::Name key) override;
  void onPhyTxEnableBlock(Miv::Name key) override;
  void onFpgaProgrammingBlock(Miv::Name key) override;
  void onUserFpga(Miv::Name key) override;
  void onLedFlashRateBlock(Miv::Name key) override;
  void onLedBlock(Miv::Name key) override;
  void onTempSensor(Hardware::SensorId key) override;
  void onSmbusAccelBlock(Hardware::KobusAccelId key) override;
  void onSmbusZorlaProxy(Hardware::KobusAccelId key) override;
  // With override in place, a by-value parameter here would be a compile error and not a callback
  // that is silently missed. The keyword gives the whole list of forwarders that protection
  // against a changed callback signature.
  void onMdioBusSpeedBits(Units::Megahertz const& key) override;
  void onMdioAccelBlock(Hardware::KobusAccelId key) override;
  void onSpiAccelBlock(Hardware::KobusAccelId key) override;
  void onLocalBus(Miv::Name key) override;
  void onKodmaBlock(Miv::Name key) override;
  void onSatelliteAccess(Miv::Name key) override;
  void onPtpTimeSyncBlock() override;
  void onPellowyBlock() override;
  void onMax24305ConfigBlock() override;
  void onMax24305StatusBlock() override;
};

// Extends the record of the PciComponent level by the state for the attributes of PciRyx. Single
// attributes are tracked by a bit, collections by the set of keys still to send plus one
// has-synced bit. One record stands for one output, so two outputs can lag behind by different
// amounts.
class PciRyx::MivNboAttrLogSa::FlowOut : public PciComponent::MivNboAttrLogSa::FlowOut {
 public:
  /// The type's own pending bits (values, references, single children) and has-synced bits (collections).
  class MivDirtyBitSet2 {
   public:
    // Keeps a reference and copies nothing, so the object is a view: what is set through it lands
    // in the level_ of the record. It must not outlive that record. The constructor is explicit,
    // so a Level does not turn into a view unasked.
    explicit MivDirtyBitSet2(Pattern::AttrLog::Level& level) : level_(level) {}
    // There are 63 setters below and a U32 holds 32 bits, so one word cannot give each of them its
    // own bit. The default index 0 shows the first word alone; to see the state of the later
    // attributes, further indexes have to be read.
    U32 word(unsigned i = 0) const noexcept { return level_.word(i); }
    // True means that the attribute still has to be sent to this output, false that it no longer
    // has to. Marking twice has the effect of marking once, so a value that changes five times
    // before the next pass still leaves one bit to deal with.
    void mivIsPciFpgaDirtyIs(bool dirty);
    void mivIsRomOffsetDirtyIs(bool dirty);
    void mivIsRevisionRegisterDirtyIs(bool dirty);
    void mivIsStateRegisterDirtyIs(bool dirty);
    void mivIsModuleTypeRegisterDirtyIs(bool dirty);
    void mivIsDmaApertureRegisterDirtyIs(bool dirty);
    void mivIsChipIdDirtyIs(bool dirty);
    // The flag and interruptIrq on the next line are marked apart. Clearing one after it was sent
    // must leave the other alone, since it may not have been sent yet.
    void mivIsInterruptIrqConfiguredDirtyIs(bool dirty);
    void mivIsInterruptIrqDirtyIs(bool dirty);
    void mivIsCrcErrorInterruptConfiguredDirtyIs(bool dirty);
    void mivIsCrcErrorInterruptIrqDirtyIs(bool dirty);
    void mivIsCrcErrorInterruptPanicDirtyIs(bool dirty);
    void mivIsPtpOffsetsConfiguredDirtyIs(bool dirty);
    void mivIsPtpHighOffsetDirtyIs(bool dirty);
    void mivIsPtpLowOffsetDirtyIs(bool dirty);
    void mivIsNmiHandlerConfiguredDirtyIs(bool dirty);
    void mivIsNmiHandlerTypeDirtyIs(bool dirty);
    void mivIsNmiGpioBitDirtyIs(bool dirty);
    // For a single child the bit concerns the attribute that refers to it. Changes inside the
    // child are the business of the child's own adapter and record.
    void mivIsWriteProtectBlockDirtyIs(bool dirty);
    void mivIsRedundancyBlockDirtyIs(bool dirty);
    void mivIsSystemResetBlockDirtyIs(bool dirty);
    void mivIsResetCauseBlockDirtyIs(bool dirty);
    void mivIsScratchBlockDirtyIs(bool dirty);
    void mivIsTestFeaturesBlockDirtyIs(bool dirty);
    void mivIsVoniErrorBlockDirtyIs(bool dirty);
    void mivIsMicroBlazeBlockDirtyIs(bool dirty);
    void mivIsExtResetCauseBlockDirtyIs(bool dirty);
    void mivIsMsiConfiguredDirtyIs(bool dirty);
    void mivIsMsiRearmOffsetDirtyIs(bool dirty);
    void mivIsSetIntrPollDirtyIs(bool dirty);
    // Collections have this bit instead of a dirty bit, and its sense is the opposite: true means
    // that something has been completed, not that work remains. Which members are still to be sent
    // is told by the key set, so bits of the two kinds must not be lumped together when asking for
    // pending work.
    void mivInterruptBlockHasSyncedIs(bool synced);
    void mivSetClearGpoBlockHasSyncedIs(bool synced);
    void mivRegisterGpoBlockHasSyncedIs(bool synced);
    // A dirty bit again between has-synced bits. As the order follows the ids, the kind of a bit
    // has to be taken from the setter's name and not from its neighbours.
    void mivIsWatchdogBlockDirtyIs(bool dirty);
    void mivIsMicroblazeBlockDirtyIs(bool dirty);
    void mivIsAcLossInterruptBitDirtyIs(bool dirty);
    // A reference collection has the same has-synced bit as a collection of children; the
    // difference between the two lies in how a member is written, not in how it is tracked.
    void mivCardPresentGpoHasSyncedIs(bool synced);
    void mivCardPresentInterruptHasSyncedIs(bool synced);
    void mivPsuPresentGpoHasSyncedIs(bool synced);
    void mivPsuPresentInterruptHasSyncedIs(bool synced);
    void mivIsChassisPowerGoodInterruptDirtyIs(bool dirty);
    void mivIsChassisPowerGoodGpoDirtyIs(bool dirty);
    void mivRyxXcvrControllerHasSyncedIs(bool synced);
    void mivIsModeControlBlockDirtyIs(bool dirty);
    void mivVoltageRailBlockHasSyncedIs(bool synced);
    void mivPhyTxEnableBlockHasSyncedIs(bool synced);
    void mivFpgaProgrammingBlockHasSyncedIs(bool synced);
    void mivUserFpgaHasSyncedIs(bool synced);
    void mivLedFlashRateBlockHasSyncedIs(bool synced);
    void mivLedBlockHasSyncedIs(bool synced);
    void mivTempSensorHasSyncedIs(bool synced);
    void mivSmbusAccelBlockHasSyncedIs(bool synced);
    void mivSmbusZorlaProxyHasSyncedIs(bool synced);
    // One bit for the whole collection, whatever the number of speeds in it. Single speeds are
    // tracked as pending keys.
    void mivMdioBusSpeedBitsHasSyncedIs(bool synced);
    void mivMdioAccelBlockHasSyncedIs(bool synced);
    void mivSpiAccelBlockHasSyncedIs(bool synced);
    void mivLocalBusHasSyncedIs(bool synced);
    void mivKodmaBlockHasSyncedIs(bool synced);
    void mivSatelliteAccessHasSyncedIs(bool synced);
    void mivIsPtpTimeSyncBlockDirtyIs(bool dirty);
    void mivIsPellowyBlockDirtyIs(bool dirty);
    void mivIsMax24305ConfigBlockDirtyIs(bool dirty);
    void mivIsMax24305StatusBlockDirtyIs(bool dirty);

   private:
    // A reference member cannot be made to refer to another level, so a view stays with the record
    // it was made for and cannot be assigned to.
    Pattern::AttrLog::Level& level_;
  };
  /// One pending key of interruptBlock.
  using MivMivIsInterruptBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsInterruptBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of setClearGpoBlock.
  using MivMivIsSetClearGpoBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsSetClearGpoBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of registerGpoBlock.
  using MivMivIsRegisterGpoBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsRegisterGpoBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of cardPresentGpo.
  using MivMivIsCardPresentGpoDirty = Pattern::AttrLog::DirtyKey<Fru::SlotId>;
  using MivMivIsCardPresentGpoDirtyMap = Pattern::AttrLog::KeySet<Fru::SlotId>::Map;
  /// One pending key of cardPresentInterrupt.
  using MivMivIsCardPresentInterruptDirty = Pattern::AttrLog::DirtyKey<Fru::SlotId>;
  using MivMivIsCardPresentInterruptDirtyMap = Pattern::AttrLog::KeySet<Fru::SlotId>::Map;
  /// One pending key of psuPresentGpo.
  using MivMivIsPsuPresentGpoDirty = Pattern::AttrLog::DirtyKey<U8>;
  using MivMivIsPsuPresentGpoDirtyMap = Pattern::AttrLog::KeySet<U8>::Map;
  /// One pending key of psuPresentInterrupt.
  using MivMivIsPsuPresentInterruptDirty = Pattern::AttrLog::DirtyKey<U8>;
  using MivMivIsPsuPresentInterruptDirtyMap = Pattern::AttrLog::KeySet<U8>::Map;
  /// One pending key of ryxXcvrController.
  using MivMivIsRyxXcvrControllerDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsRyxXcvrControllerDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of voltageRailBlock.
  using MivMivIsVoltageRailBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsVoltageRailBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of phyTxEnableBlock.
  using MivMivIsPhyTxEnableBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsPhyTxEnableBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of fpgaProgrammingBlock.
  using MivMivIsFpgaProgrammingBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsFpgaProgrammingBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of userFpga.
  using MivMivIsUserFpgaDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsUserFpgaDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of ledFlashRateBlock.
  using MivMivIsLedFlashRateBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsLedFlashRateBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of ledBlock.
  using MivMivIsLedBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsLedBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of tempSensor.
  using MivMivIsTempSensorDirty = Pattern::AttrLog::DirtyKey<Hardware::SensorId>;
  using MivMivIsTempSensorDirtyMap = Pattern::AttrLog::KeySet<Hardware::SensorId>::Map;
  /// One pending key of smbusAccelBlock.
  using MivMivIsSmbusAccelBlockDirty = Pattern::AttrLog::DirtyKey<Hardware::KobusAccelId>;
  using MivMivIsSmbusAccelBlockDirtyMap = Pattern::AttrLog::KeySet<Hardware::KobusAccelId>::Map;
  /// One pending key of smbusZorlaProxy.
  using MivMivIsSmbusZorlaProxyDirty = Pattern::AttrLog::DirtyKey<Hardware::KobusAccelId>;
  using MivMivIsSmbusZorlaProxyDirtyMap = Pattern::AttrLog::KeySet<Hardware::KobusAccelId>::Map;
  /// One pending key of mdioBusSpeedBits.
  using MivMivIsMdioBusSpeedBitsDirty = Pattern::AttrLog::DirtyKey<Units::Megahertz>;
  using MivMivIsMdioBusSpeedBitsDirtyMap = Pattern::AttrLog::KeySet<Units::Megahertz>::Map;
  /// One pending key of mdioAccelBlock.
  using MivMivIsMdioAccelBlockDirty = Pattern::AttrLog::DirtyKey<Hardware::KobusAccelId>;
  using MivMivIsMdioAccelBlockDirtyMap = Pattern::AttrLog::KeySet<Hardware::KobusAccelId>::Map;
  /// One pending key of spiAccelBlock.
  using MivMivIsSpiAccelBlockDirty = Pattern::AttrLog::DirtyKey<Hardware::KobusAccelId>;
  using MivMivIsSpiAccelBlockDirtyMap = Pattern::AttrLog::KeySet<Hardware::KobusAccelId>::Map;
  /// One pending key of localBus.
  using MivMivIsLocalBusDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsLocalBusDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of kodmaBlock.
  using MivMivIsKodmaBlockDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsKodmaBlockDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;
  /// One pending key of satelliteAccess.
  using MivMivIsSatelliteAccessDirty = Pattern::AttrLog::DirtyKey<Miv::Name>;
  using MivMivIsSatelliteAccessDirtyMap = Pattern::AttrLog::KeySet<Miv::Name>::Map;

  // The stream adapter comes in as Miv::Entity::MivNboAttrLogSa, the type common to the entities,
  // so the signature does not insist on a PciRyx adapter. The caller has to supply the one that
  // this record belongs to.
  FlowOut(Miv::Ptr<Miv::NboAttrLog::Out> const& out, Miv::Ptr<Miv::Entity::MivNboAttrLogSa> const& sa,
          Miv::ConnectDesc const& desc, bool flag, Miv::AttributeId start);
  // Overridden because level_ is private to this class and the base record cannot take it into
  // account. Being const, it cannot call mivDirtyBitSet2(), which is a non-const member, and has
  // to consult level_ itself.
  bool hasDirtyAttributes() const override;
  // Builds a fresh view on each call. Two views from the same record share level_, so a bit set
  // through one is seen through the other.
  MivDirtyBitSet2 mivDirtyBitSet2() { return MivDirtyBitSet2(level_); }
  // Hands back the record of one pending key, whereas the Is method below returns nothing. The
  // type of that record depends on the key type alone: for the 13 collections keyed by Miv::Name
  // it is the same DirtyKey<Miv::Name>.
  Miv::Ptr<MivMivIsInterruptBlockDirty> newMivIsInterruptBlockDirty(Miv::Name key, bool flag);
  // Addresses one member by its key, so the rest of the collection is not marked along with it.
  // With 200 members and one change, one key is pending and the other 199 need not be sent again.
  void mivIsInterruptBlockDirtyIs(Miv::Name key, bool flag);
  // Removal by key, for a caller that knows the member but is not walking the set. Inside a loop
  // over the map use the overload with the iterator, because removing an entry can disturb an
  // iterator that points to it.
  bool mivIsInterruptBlockDirtyDel(Miv::Name key);
  // The iterator is taken by non-const reference, so the method can change the caller's copy as
  // part of the removal, and a temporary iterator cannot be passed. After the call, use the
  // iterator as this method left it and not a copy saved before.
  bool mivIsInterruptBlockDirtyDel(MivMivIsInterruptBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsSetClearGpoBlockDirty> newMivIsSetClearGpoBlockDirty(Miv::Name key, bool flag);
  void mivIsSetClearGpoBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsSetClearGpoBlockDirtyDel(Miv::Name key);
  // The map types are aliases, not types of their own. An iterator over the interruptBlock keys
  // has the same type as one over these and is accepted here without an error, so the set and the
  // method have to be matched by hand. This holds among collections with the same key type.
  bool mivIsSetClearGpoBlockDirtyDel(MivMivIsSetClearGpoBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsRegisterGpoBlockDirty> newMivIsRegisterGpoBlockDirty(Miv::Name key, bool flag);
  void mivIsRegisterGpoBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsRegisterGpoBlockDirtyDel(Miv::Name key);
  bool mivIsRegisterGpoBlockDirtyDel(MivMivIsRegisterGpoBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsCardPresentGpoDirty> newMivIsCardPresentGpoDirty(Fru::SlotId key, bool flag);
  // Slots have a type of their own, so a name or a plain collection key of another kind is not an
  // exact match here. The card-present interrupts use the same type, though, and are told apart by
  // the method name alone.
  void mivIsCardPresentGpoDirtyIs(Fru::SlotId key, bool flag);
  bool mivIsCardPresentGpoDirtyDel(Fru::SlotId key);
  bool mivIsCardPresentGpoDirtyDel(MivMivIsCardPresentGpoDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsCardPresentInterruptDirty> newMivIsCardPresentInterruptDirty(Fru::SlotId key, bool flag);
  void mivIsCardPresentInterruptDirtyIs(Fru::SlotId key, bool flag);
  bool mivIsCardPresentInterruptDirtyDel(Fru::SlotId key);
  bool mivIsCardPresentInterruptDirtyDel(MivMivIsCardPresentInterruptDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsPsuPresentGpoDirty> newMivIsPsuPresentGpoDirty(U8 key, bool flag);
  // Both parameters are small built-in types that convert into each other, so swapped arguments
  // compile: (true, 3) would mark key 1, not key 3. Keep the key first and the flag second.
  void mivIsPsuPresentGpoDirtyIs(U8 key, bool flag);
  bool mivIsPsuPresentGpoDirtyDel(U8 key);
  bool mivIsPsuPresentGpoDirtyDel(MivMivIsPsuPresentGpoDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsPsuPresentInterruptDirty> newMivIsPsuPresentInterruptDirty(U8 key, bool flag);
  void mivIsPsuPresentInterruptDirtyIs(U8 key, bool flag);
  bool mivIsPsuPresentInterruptDirtyDel(U8 key);
  bool mivIsPsuPresentInterruptDirtyDel(MivMivIsPsuPresentInterruptDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsRyxXcvrControllerDirty> newMivIsRyxXcvrControllerDirty(Miv::Name key, bool flag);
  void mivIsRyxXcvrControllerDirtyIs(Miv::Name key, bool flag);
  bool mivIsRyxXcvrControllerDirtyDel(Miv::Name key);
  bool mivIsRyxXcvrControllerDirtyDel(MivMivIsRyxXcvrControllerDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsVoltageRailBlockDirty> newMivIsVoltageRailBlockDirty(Miv::Name key, bool flag);
  void mivIsVoltageRailBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsVoltageRailBlockDirtyDel(Miv::Name key);
  bool mivIsVoltageRailBlockDirtyDel(MivMivIsVoltageRailBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsPhyTxEnableBlockDirty> newMivIsPhyTxEnableBlockDirty(Miv::Name key, bool flag);
  void mivIsPhyTxEnableBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsPhyTxEnableBlockDirtyDel(Miv::Name key);
  bool mivIsPhyTxEnableBlockDirtyDel(MivMivIsPhyTxEnableBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsFpgaProgrammingBlockDirty> newMivIsFpgaProgrammingBlockDirty(Miv::Name key, bool flag);
  void mivIsFpgaProgrammingBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsFpgaProgrammingBlockDirtyDel(Miv::Name key);
  bool mivIsFpgaProgrammingBlockDirtyDel(MivMivIsFpgaProgrammingBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsUserFpgaDirty> newMivIsUserFpgaDirty(Miv::Name key, bool flag);
  void mivIsUserFpgaDirtyIs(Miv::Name key, bool flag);
  bool mivIsUserFpgaDirtyDel(Miv::Name key);
  bool mivIsUserFpgaDirtyDel(MivMivIsUserFpgaDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsLedFlashRateBlockDirty> newMivIsLedFlashRateBlockDirty(Miv::Name key, bool flag);
  void mivIsLedFlashRateBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsLedFlashRateBlockDirtyDel(Miv::Name key);
  bool mivIsLedFlashRateBlockDirtyDel(MivMivIsLedFlashRateBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsLedBlockDirty> newMivIsLedBlockDirty(Miv::Name key, bool flag);
  void mivIsLedBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsLedBlockDirtyDel(Miv::Name key);
  bool mivIsLedBlockDirtyDel(MivMivIsLedBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsTempSensorDirty> newMivIsTempSensorDirty(Hardware::SensorId key, bool flag);
  void mivIsTempSensorDirtyIs(Hardware::SensorId key, bool flag);
  bool mivIsTempSensorDirtyDel(Hardware::SensorId key);
  bool mivIsTempSensorDirtyDel(MivMivIsTempSensorDirtyMap::Iterator& it);
  // The sets for the four KobusAccelId collections are separate although their key and map types
  // are equal. Marking id 2 here leaves id 2 of smbusZorlaProxy, mdioAccelBlock and spiAccelBlock
  // as it was.
  Miv::Ptr<MivMivIsSmbusAccelBlockDirty> newMivIsSmbusAccelBlockDirty(Hardware::KobusAccelId key, bool flag);
  void mivIsSmbusAccelBlockDirtyIs(Hardware::KobusAccelId key, bool flag);
  bool mivIsSmbusAccelBlockDirtyDel(Hardware::KobusAccelId key);
  bool mivIsSmbusAccelBlockDirtyDel(MivMivIsSmbusAccelBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsSmbusZorlaProxyDirty> newMivIsSmbusZorlaProxyDirty(Hardware::KobusAccelId key, bool flag);
  void mivIsSmbusZorlaProxyDirtyIs(Hardware::KobusAccelId key, bool flag);
  bool mivIsSmbusZorlaProxyDirtyDel(Hardware::KobusAccelId key);
  bool mivIsSmbusZorlaProxyDirtyDel(MivMivIsSmbusZorlaProxyDirtyMap::Iterator& it);
  // Takes the key by const reference, while DirtyKey<Units::Megahertz> is declared on the plain
  // type. Two keys count as the same speed according to the comparison of Units::Megahertz, so the
  // unit type decides whether a repeated mark adds an entry.
  Miv::Ptr<MivMivIsMdioBusSpeedBitsDirty> newMivIsMdioBusSpeedBitsDirty(Units::Megahertz const& key, bool flag);
  void mivIsMdioBusSpeedBitsDirtyIs(Units::Megahertz const& key, bool flag);
  bool mivIsMdioBusSpeedBitsDirtyDel(Units::Megahertz const& key);
  bool mivIsMdioBusSpeedBitsDirtyDel(MivMivIsMdioBusSpeedBitsDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsMdioAccelBlockDirty> newMivIsMdioAccelBlockDirty(Hardware::KobusAccelId key, bool flag);
  void mivIsMdioAccelBlockDirtyIs(Hardware::KobusAccelId key, bool flag);
  bool mivIsMdioAccelBlockDirtyDel(Hardware::KobusAccelId key);
  bool mivIsMdioAccelBlockDirtyDel(MivMivIsMdioAccelBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsSpiAccelBlockDirty> newMivIsSpiAccelBlockDirty(Hardware::KobusAccelId key, bool flag);
  void mivIsSpiAccelBlockDirtyIs(Hardware::KobusAccelId key, bool flag);
  bool mivIsSpiAccelBlockDirtyDel(Hardware::KobusAccelId key);
  bool mivIsSpiAccelBlockDirtyDel(MivMivIsSpiAccelBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsLocalBusDirty> newMivIsLocalBusDirty(Miv::Name key, bool flag);
  void mivIsLocalBusDirtyIs(Miv::Name key, bool flag);
  bool mivIsLocalBusDirtyDel(Miv::Name key);
  bool mivIsLocalBusDirtyDel(MivMivIsLocalBusDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsKodmaBlockDirty> newMivIsKodmaBlockDirty(Miv::Name key, bool flag);
  void mivIsKodmaBlockDirtyIs(Miv::Name key, bool flag);
  bool mivIsKodmaBlockDirtyDel(Miv::Name key);
  bool mivIsKodmaBlockDirtyDel(MivMivIsKodmaBlockDirtyMap::Iterator& it);
  Miv::Ptr<MivMivIsSatelliteAccessDirty> newMivIsSatelliteAccessDirty(Miv::Name key, bool flag);
  void mivIsSatelliteAccessDirtyIs(Miv::Name key, bool flag);
  bool mivIsSatelliteAccessDirtyDel(Miv::Name key);
  bool mivIsSatelliteAccessDirtyDel(MivMivIsSatelliteAccessDirtyMap::Iterator& it);
  // Gives direct, writable access to the same level that mivDirtyBitSet2() wraps. Writing through
  // it bypasses the named setters, so the caller has to know which bit or key set belongs to which
  // attribute. The reference is valid as long as the record lives.
  Pattern::AttrLog::Level& mivLevel() noexcept { return level_; }

 private:
  // The one data member that this class adds; it has no separate members for the 23 key sets. The
  // levels of base and derived records are separate, so clearing this one does not settle the
  // attributes inherited from PciComponent.
  Pattern::AttrLog::Level level_;
};

}  // namespace Inventory
