// The entity's attribute-log hooks: its stream adapters are found among its reactors, whose list
// keeps the reactor adapters of stream adapters at its head, the latest registered first.
#include <string>
#include <vector>

#include <miv/attrlog/StreamAdapter.h>
#include <miv/types/MivType.h>

namespace Miv {

namespace {

/// The stream adapter that a list entry stands for (its raw reactor), or null.
Entity::MivNboAttrLogSa* adapterOf(Entity::NotifieeConst const* entry) {
  auto const* raw = entry->mivRawReactor();
  if (raw == entry->mivReactor()) return entry->mivStreamAdapter();  // the same object: no cast
  return const_cast<Entity::MivNboAttrLogSa*>(dynamic_cast<Entity::MivNboAttrLogSa const*>(raw));
}

bool reverseLogFlagged(StreamAdapter const& sa) {
  Ptr<NboAttrLog::Out> const& out = sa.nboAttrLogOut();
  Ptr<NboAttrLog::In> in = out ? out->reverseLog() : nullptr;
  return in && in->reverseLogFlag();
}

}  // namespace

Ptr<Entity::MivNboAttrLogSa const> Entity::mivNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out) const {
  return const_cast<Entity*>(this)->mivNboAttrLogSa(out);
}

Ptr<Entity::MivNboAttrLogSa> Entity::mivNboAttrLogSa(Ptr<NboAttrLog::Out const> const& out) {
  for (NotifieeConst const* r = reactors_.head; r; r = r->mivNext()) {
    MivNboAttrLogSa* sa = adapterOf(r);
    if (!sa) continue;
    if (!out) {
      if (sa->hasUnifiedEntityId() && sa->nboAttrLogOut() && reverseLogFlagged(*sa)) return sa;
      if (!sa->nboAttrLogOut()) return sa;
      continue;
    }
    if (sa->nboAttrLogOut() == out) return sa;
    // An adapter of another output may stand for this one through the demultiplexer of its
    // reverse log; without one, the adapters further down are still looked at by their output.
    Ptr<NboAttrLog::Demuxer> demux = NboAttrLog::demuxFor(out->reverseLog());
    if (!demux || !sa->entityId().isMounted()) continue;
    Ptr<StreamAdapter> registered = demux->reactor(sa->entityId());
    if (registered && registered->mivNotifierEntity() == this) {
      if (auto* found = dynamic_cast<MivNboAttrLogSa*>(registered.ptr())) return found;
    }
  }
  return nullptr;
}

Ptr<Entity::MivNboAttrLogSa> Entity::mivNboAttrLogSaForMsgChannel(Ptr<MivNboAttrLogSa> const& given) const {
  if (!given) return nullptr;
  PtrInterface* const channel = given->msgChannel();
  for (NotifieeConst const* r = reactors_.head; r; r = r->mivNext()) {
    MivNboAttrLogSa* sa = adapterOf(r);
    if (!sa || sa == given.ptr() || !sa->entityId().isMounted() || !sa->nboAttrLogOut() || !reverseLogFlagged(*sa))
      continue;
    if (channel ? sa->msgChannel() == channel : (sa->hasUnifiedEntityId() || !sa->msgChannel())) return sa;
  }
  return nullptr;
}

ValidPtr<Entity::MivNboAttrLogSa> Entity::mivNboAttrLogSaIs(U32, U32, Ptr<NboAttrLog::Out> const& out, PtrInterface*) {
  if (!out) throwNullValidPtr();
  MivType const* t = fwkType();
  throwInternalException("no attribute log for " + (t ? t->fullTypeName().str() : std::string("this entity")));
}

Ptr<Entity::MivNboAttrLogSa> Entity::mivNboAttrLogSaDel(Ptr<NboAttrLog::Out const> const& out) {
  Ptr<NboAttrLog::In> in = out ? out->reverseLog() : nullptr;
  Ptr<NboAttrLog::Demuxer> demux = NboAttrLog::demuxFor(in);
  if (!demux) return nullptr;
  Ptr<MivNboAttrLogSa> sa = mivNboAttrLogSa(out);
  if (sa) demux->reactorDel(sa->entityId());
  return sa;
}

EntityId Entity::entityId(Ptr<NboAttrLog::Out const> const& out, bool, bool, bool) const {
  Ptr<MivNboAttrLogSa const> sa = mivNboAttrLogSa(out);
  if (!sa || !sa->entityIdInitialized())
    throw EntityIdUnavailableException("no entity id on this output for " + fullName().str());
  return sa->entityId();
}

void Entity::mivLeftMountedTree(Entity const* formerParent) {
  // Taken first: a stream adapter that leaves its output, or a watch that ends, leaves the list.
  std::vector<Ptr<MivNboAttrLogSa>> adapters;
  std::vector<Ptr<LeaveWatch>> watches;
  for (NotifieeConst* r = reactors_.head; r; r = r->mivNext()) {
    if (MivNboAttrLogSa* sa = adapterOf(r)) {
      adapters.emplace_back(sa);
    } else if (auto* w = dynamic_cast<LeaveWatch*>(r)) {
      watches.emplace_back(w);
    }
  }
  for (auto const& sa : adapters) sa->mivEntityLeft(formerParent);
  for (auto const& w : watches) w->mivEntityLeft();
}

}  // namespace Miv
