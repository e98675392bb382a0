#include <miv/types/Introspection.h>

#include <atomic>
#include <cstdio>

namespace Miv {

using introspection::call;
using introspection::describe;
using introspection::traceIf;

namespace {

/// The reactor once it is made; read by the trace, which must not make it.
std::atomic<IntrospectionReactor*> globalReactor{nullptr};
/// Quiet guards alive in this thread; its schema operations are traced only while there is none.
thread_local unsigned quietDepth = 0;

}  // namespace

void IntrospectionRegistry::onNameSpace(char const*) {}
void IntrospectionRegistry::onType(MivType const& type, MivType const*) { types_.push_back(&type); }
void IntrospectionRegistry::onScopeExit() {}
void IntrospectionRegistry::onAttr(MivAttr const&) {}
void IntrospectionRegistry::onAttrContextExit() {}
void IntrospectionRegistry::onNoninstantiatingAttr(MivAttr const&) {}
void IntrospectionRegistry::onCall(std::string const&) {}

Ptr<IntrospectionReactor> IntrospectionReactor::global() {
  // Built on first use, once even when threads race for it: another library's static
  // initialiser may be the first caller. Never freed, like the type objects it describes.
  static IntrospectionReactor* const reactor = [] {
    auto* r = new IntrospectionReactor;
    r->referencesLeak();
    r->target_ = new IntrospectionRegistry;
    globalReactor.store(r, std::memory_order_release);
    return r;
  }();
  return reactor;
}

IntrospectionRegistry* IntrospectionReactor::receiver() const noexcept {
  IntrospectionRegistry* t = target_.ptr();
  return t && t->enabled ? t : nullptr;
}

void IntrospectionReactor::handleNameSpace(char const* name) {
  if (IntrospectionRegistry* t = receiver()) t->onNameSpace(name);
}

void IntrospectionReactor::handleType(Ptr<MivType const> const& type, Ptr<MivType const> const& base) {
  if (IntrospectionRegistry* t = receiver(); t && type) t->onType(*type, base.ptr());
}

void IntrospectionReactor::handleScopeExit() {
  if (IntrospectionRegistry* t = receiver()) t->onScopeExit();
}

void IntrospectionReactor::handleAttr(Ptr<MivAttr> const& attr) {
  if (IntrospectionRegistry* t = receiver(); t && attr) t->onAttr(*attr);
}

void IntrospectionReactor::handleAttrContextExit() {
  if (IntrospectionRegistry* t = receiver()) t->onAttrContextExit();
}

Ptr<MivAttr> IntrospectionReactor::defNoninstantiatingAttr(Ptr<MivType> const& owner, Name const& name,
                                                           Ptr<MivType const> const& valueType,
                                                           Ptr<MivType const> const& keyType,
                                                           MivAttr::AttrFlags const& flags,
                                                           MivAttr::MivAttrIntrospectionFlags introspectionFlags,
                                                           AttributeId id) {
  if (!owner) return nullptr;
  Ptr<MivAttr> attr = owner->plainAttrIs(name, valueType, keyType, flags, introspectionFlags, id);
  if (IntrospectionRegistry* t = receiver()) t->onNoninstantiatingAttr(*attr);
  return attr;
}

IntrospectionReactor::Quiet::Quiet() noexcept { ++quietDepth; }
IntrospectionReactor::Quiet::~Quiet() { --quietDepth; }

void forcePointerAccessH(void const* memberFunctionPointer) {
  // Reading the pointer's first byte keeps the function it designates in the caller's library.
  if (memberFunctionPointer) (void)*static_cast<unsigned char const volatile*>(memberFunctionPointer);
  traceIf([&] { return call("forcePointerAccessH", std::string(memberFunctionPointer ? "*" : "-")); });
}

namespace introspection {

bool tracing() noexcept {
  IntrospectionReactor* r = globalReactor.load(std::memory_order_acquire);
  if (quietDepth != 0 || !r) return false;
  IntrospectionRegistry* t = r->target();
  return t && t->enabled && t->tracing;
}

void trace(std::string const& text) {
  IntrospectionReactor* r = globalReactor.load(std::memory_order_acquire);
  if (IntrospectionRegistry* t = r ? r->target() : nullptr) t->onCall(text);
}

std::string describe(MivType const* type) { return type ? type->fullTypeName().str() : "-"; }

std::string describe(MivAttr const* attr) {
  return attr ? describe(attr->owner()) + "." + attr->name().str() : "-";
}

std::string hex(U32 value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%x", value);
  return text;
}

}  // namespace introspection

}  // namespace Miv
