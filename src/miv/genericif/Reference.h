#pragma once
// The text form of an entity reference, and the directory that it is resolved in.
//
// A reference is written None (no entity) or as the entity's full name in single quotes,
// 'ryx0/ledBlock/led1'. Reading one finds the entity in a directory of named entities, the
// process's unless another is given: only the entities that an application put there can be
// named in text, so a text never reaches an entity that its reader was not meant to reach.
//
//   Miv::Dir::process().entityIs(root);
//   auto led = Miv::strepToValue<Miv::Ptr<Inventory::LedBlock>>(Miv::String8("'ryx0/ledBlock/led1'"));
#include <vector>

#include <miv/core/Strep.h>
#include <miv/entity/Entity.h>

namespace Miv {

/// Entities named by their full names, for the text form of references.
class Dir {
 public:
  /// The directory of the process, made on first use.
  static Dir& process();

  /// Names `entity` by its full name as it is now; a name given before names it now.
  void entityIs(Ptr<Entity> const& entity);
  /// Forgets the entity of that full name.
  void entityDel(StringN const& fullName);
  /// The entity of that full name, or null.
  Ptr<Entity> entity(StringN const& fullName) const;

 private:
  std::vector<std::pair<String8, Ptr<Entity>>> entries_;
};

/// "None", or the entity's full name in single quotes.
String8 valueToStrep(Ptr<Entity const> const& reference);

/// Reads one reference from `it` and leaves `it` behind it: None gives null, a quoted name the
/// entity of that full name in `dir` (the process's for null); a name that names none raises
/// RangeException. `base` (unused here) is the entity a relative reference would start from.
Ptr<Entity> sequenceToValueOfPtr(TextIt& it, TextIt const& end, Entity const* base, Dir const* dir = nullptr);

/// Refuses the reference read from `text`, which names an entity that is not of `type`:
/// RangeException "cannot convert <text> to <type>".
[[noreturn]] void cannotConvert(TextIt const& begin, TextIt const& end, MivType const* type);

/// Reads one reference to an X: an entity of another type is refused with cannotConvert.
template <class X>
Ptr<X> sequenceToValue(TextIt& it, TextIt const& end, Ptr<X>*) {
  TextIt const start = it;
  Ptr<Entity> const any = sequenceToValueOfPtr(it, end, nullptr);
  if (!any) return nullptr;
  Ptr<X> typed(dynamic_cast<X*>(any.ptr()));
  if (!typed) cannotConvert(start, it, X::_fwkType());
  return typed;
}

}  // namespace Miv
