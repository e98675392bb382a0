/*
 * Holds what the runtime knows of a type and the process-wide registry that finds types by full
 * name. Each type keeps its attributes twice: in queue_, which gives their order, and in
 * attrScope_, which finds them by name; enqueue updates both. Work on entities is left to
 * overriding types, with defaults that do nothing or pass the call to the base. typeNodeIs enters
 * a type in the registry and gives it the full name that traces and error messages show.
 */
#include <miv/types/Introspection.h>

namespace Miv {

using introspection::call;
using introspection::describe;
using introspection::traceIf;

namespace {

/// The runtime's type registry: every type node, in the order of registration, and by name.
struct TypeNode final : PtrInterface {
  TypeNode(Name n, MivType const* t) : name(std::move(n)), type(t) {}
  Name name;
  // Not owned: the node does not keep the type alive, and typeNodeIs may point it at another type
  // or at null.
  MivType const* type;
  ChainLink mivChain_;
  Name const& mivKey() const noexcept { return name; }
};

HashMap<TypeNode, Name, TypeNode>& typeNodes() {
  // Made on first use and never freed: type nodes are registered from other libraries' static
  // initialisers and stay for the whole process.
  static auto* nodes = new HashMap<TypeNode, Name, TypeNode>(64);
  return *nodes;
}

}  // namespace

MivType::MivType(Name name, MivType* scope, MivType* base, MivTypeFlags const& flags)
    : Entity(std::move(name)), scope_(scope), base_(base), flags_(flags) {
  // Made here so that enqueue and plainAttrIs can use the scope without a null test. The
  // constructor does not add the type to its base's derived list; that takes a call of
  // derivedTypeQEnq.
  attrScope_ = Ptr<MivAttr>(new MivAttr(mivName(), this));
}

MivType::~MivType() = default;

void MivType::derivedTypeQEnq(Ptr<MivType> const& derived) {
  if (derived) derived_.push_back(derived.ptr());
}

Ptr<Entity> MivType::newEntity(Name const&, Dir*) const { return nullptr; }
Ptr<Entity> MivType::newEntity(Ptr<NboAttrLog::In> const&, U32, U32, PtrInterface*) const { return nullptr; }
std::string MivType::mivOrphanParams(Entity const&) const { return {}; }
void MivType::childAttrLogIs(Ptr<MivAttr const> const&, Ptr<PtrInterface> const&, Ptr<NboAttrLog::Out> const&) const {}

// A type that does not override this passes the call up until a base does; at a type without a
// base it ends with nothing done. mivChildDel works the same way.
void MivType::mivChildrenDel(Entity& e, Ptr<NboAttrLog::Out> const& out) const {
  if (MivType const* b = base()) b->mivChildrenDel(e, out);
}

void MivType::mivChildDel(Entity& owner, Entity& child, Ptr<NboAttrLog::Out> const& out) const {
  if (MivType const* b = base()) b->mivChildDel(owner, child, out);
}

void MivType::typeFlagsDoEmbeddedWriteConstraints() {
  traceIf([&] { return call("typeFlagsDoEmbeddedWriteConstraints", describe(this)); });
  // Taken from flags_ at the time of the call, so the member does not reflect the flag until this
  // has run.
  embeddedWriteConstraints_ = (flags_.word0 & embeddedWriteConstraintsFlag) != 0;
}

void MivType::sizeIs(unsigned size) {
  traceIf([&] { return call("sizeIs", describe(this), std::to_string(size)); });
  size_ = size;
}

void MivType::isEntityIs(bool is) {
  traceIf([&] { return call("isEntityIs", describe(this), std::to_string(is)); });
  isEntity_ = is;
}

void MivType::isValueIs(bool is) {
  traceIf([&] { return call("isValueIs", describe(this), std::to_string(is)); });
  isValue_ = is;
}

void MivType::hasGenericIfSupportIs(bool has) {
  traceIf([&] { return call("hasGenericIfSupportIs", describe(this), std::to_string(has)); });
  genericIfSupport_ = has;
}

void MivType::constructorArgNameQEnq(Name name) {
  traceIf([&] { return call("constructorArgNameQEnq", describe(this), name.str()); });
  argNames_.push_back(std::move(name));
}

void MivType::constructorArgTypeQEnq(Name type) {
  traceIf([&] { return call("constructorArgTypeQEnq", describe(this), type.str()); });
  argTypes_.push_back(std::move(type));
}

void MivType::attributeQEnq(Ptr<MivAttr> const& attr) {
  traceIf([&] { return call("attributeQEnq", describe(this), describe(attr.ptr())); });
  enqueue(attr);
}

// Keeps one queue entry for each name. An attribute that is already queued stays where it is,
// while a different one of the same name goes to the end: with a, b, c queued, a new a gives b, c,
// a. The replaced one moves to dequeued_.
void MivType::enqueue(Ptr<MivAttr> const& attr) {
  if (!attr) return;
  for (auto it = queue_.begin(); it != queue_.end(); ++it) {
    if ((*it)->name() == attr->name()) {
      if (*it == attr) return;
      dequeued_.push_back(std::move(*it));
      queue_.erase(it);
      // The erase has invalidated the iterator, so the loop must end here; names are unique, so no
      // second match can follow.
      break;
    }
  }
  queue_.push_back(attr);
  attrScope_->memberIs(attr);
}

Ptr<MivAttr> MivType::plainAttrIs(Name name, Ptr<MivType const> const& valueType, Ptr<MivType const> const& keyType,
                                  MivAttr::AttrFlags const& flags,
                                  MivAttr::MivAttrIntrospectionFlags introspectionFlags, AttributeId id) {
  // The scope already holds the new attribute when enqueue runs, so the memberIs call there finds
  // the same object and changes nothing; only the queue is still to be updated.
  Ptr<MivAttr> attr = attrScope_->plainAttrIs(std::move(name), valueType, keyType, flags, introspectionFlags, id);
  enqueue(attr);
  return attr;
}

void MivType::valAttrIs(MivAttr* attr) {
  traceIf([&] { return call("valAttrIs", describe(this), describe(attr)); });
  valAttr_ = attr;
}

Ptr<MivType const> MivType::typeNodeIs(MivType const* type, Name const& fullName) {
  // Runs before nodeName_ is set, so a first registration shows the type's short name:
  // typeNodeIs(LedBlock,Inventory::LedBlock).
  traceIf([&] { return call("typeNodeIs", describe(type), fullName.str()); });
  auto& nodes = typeNodes();
  if (TypeNode* node = nodes.find(fullName)) {
    // A name registered again leads to the new type, and lookups by that name no longer find the
    // earlier one.
    node->type = type;
  } else {
    nodes.newMember(new TypeNode(fullName, type));
  }
  // Only the first name sticks: a type registered under two names is found by both, but
  // fullTypeName keeps giving the first.
  if (type && type->nodeName_.empty()) type->nodeName_ = fullName;
  return type;
}

// Null means either that the name is unknown or that it was registered with a null type.
MivType const* MivType::typeNode(Name const& fullName) noexcept {
  TypeNode const* node = typeNodes().find(fullName);
  return node ? node->type : nullptr;
}

Name MivType::fullTypeName() const { return nodeName_.empty() ? mivName() : nodeName_; }

}  // namespace Miv
