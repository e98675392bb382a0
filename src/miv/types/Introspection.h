#pragma once
// The introspection registry and the process-wide reactor through which libraries declare their
// schema to it.
//
// A library declares, once, its namespaces, its types and their attributes to
// IntrospectionReactor::global(). The reactor keeps what it is told on the type objects and
// passes every event on to its target, the registry, when one is attached and enabled. By default
// the runtime attaches an enabled registry that records the declared types in order; a program
// can detach it, disable it or attach another before it loads a model library.
#include <string>
#include <vector>

#include <miv/genericif/Builtin.h>
#include <miv/types/MivType.h>

namespace Miv {


/// Receives the declarations made through the reactor while it is the reactor's target.
class IntrospectionRegistry : public PtrInterface {
 public:
  IntrospectionRegistry() noexcept = default;

  /// Non-zero: enabled. A registry that is disabled receives nothing and, at a library's first
  /// declaration attempt, makes that library skip its declarations.
  U8 enabled = 1;
  /// Non-zero: every schema operation on a type object or attribute is also reported to onCall.
  U8 tracing = 0;

  virtual void onNameSpace(char const* name);
  virtual void onType(MivType const& type, MivType const* base);
  virtual void onScopeExit();
  virtual void onAttr(MivAttr const& attr);
  virtual void onAttrContextExit();
  virtual void onNoninstantiatingAttr(MivAttr const& attr);
  /// One schema operation, as text: its name and arguments, "sizeIs(LedBlock,96)".
  virtual void onCall(std::string const& call);

  /// The types declared to this registry, in the order of their declarations.
  std::vector<MivType const*> const& types() const noexcept { return types_; }

 private:
  std::vector<MivType const*> types_;
};

class IntrospectionReactor : public PtrInterface {
 public:
  /// The process-wide reactor, made on first use; never null.
  static Ptr<IntrospectionReactor> global();

  /// The registry, null when none is attached.
  IntrospectionRegistry* target() const noexcept { return target_.ptr(); }
  void targetIs(Ptr<IntrospectionRegistry> const& target) noexcept { target_ = target; }

  void handleNameSpace(char const* name);
  void handleType(Ptr<MivType const> const& type, Ptr<MivType const> const& base);
  void handleScopeExit();
  void handleAttr(Ptr<MivAttr> const& attr);
  void handleAttrContextExit();
  /// Makes a plain attribute of `owner` (in its scope and at the end of its queue), reports it and returns it.
  Ptr<MivAttr> defNoninstantiatingAttr(Ptr<MivType> const& owner, Name const& name, Ptr<MivType const> const& valueType,
                                       Ptr<MivType const> const& keyType, MivAttr::AttrFlags const& flags,
                                       MivAttr::MivAttrIntrospectionFlags introspectionFlags, AttributeId id);

  /// While one lives, nothing is traced: for a library that fills its types' attributes without
  /// declaring them.
  class Quiet {
   public:
    Quiet() noexcept;
    ~Quiet();
    Quiet(Quiet const&) = delete;
    Quiet& operator=(Quiet const&) = delete;
  };

 private:
  IntrospectionReactor() = default;
  IntrospectionRegistry* receiver() const noexcept;

  Ptr<IntrospectionRegistry> target_;
};

/// Given the address of a pointer to a member function of a model type's pointer class; makes
/// sure the function exists in the library that names it.
void forcePointerAccessH(void const* memberFunctionPointer);

namespace introspection {
/// True when the attached, enabled registry traces schema operations.
bool tracing() noexcept;
/// Reports one schema operation to the tracing registry.
void trace(std::string const& call);
/// A type as traces name it: its full name, or "-" for null.
std::string describe(MivType const* type);
std::string describe(MivAttr const* attr);
std::string hex(U32 value);

/// "name(a,b,c)".
template <class... Args>
std::string call(char const* name, Args const&... args) {
  std::string text(name);
  text += '(';
  bool first = true;
  ((text += first ? "" : ",", text += args, first = false), ...);
  text += ')';
  return text;
}

/// Reports the operation that `describeCall` spells out, building its text only when traced.
template <class F>
void traceIf(F&& describeCall) {
  if (tracing()) trace(describeCall());
}
}  // namespace introspection

}  // namespace Miv
