#include <pattern/genericif/Engine.h>

#include <string>

namespace Pattern::GenericIf {

using Miv::AttributeId;
using Miv::GenericIf;

namespace {

constexpr char const handleText[] = "Miv::GenericIf::AttributeIteratorConst";

Ptr<View> wrapU32(U32 v, bool isConst) {
  return Miv::Builtin<unsigned int>::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}
Ptr<View> wrapBool(bool v, bool isConst) {
  return Miv::Builtin<bool>::_fwkType()->genericIf(static_cast<void const*>(&v), isConst);
}

/// The entity that the view serves; a view of none is refused with the type error naming the
/// view's type (the most derived one, whichever level's table asks).
Entity& entityOf(GenericIfEntity const& view, TypeTable const& t) {
  Entity* e = view.mivEntity();
  if (!e) {
    Miv::MivType const* type = view.type();
    GenericIf::throwTypeException(type ? type->mivName().c_str() : t.shortName);
  }
  return *e;
}

/// The key that `index` carries, as the address of a value of the row's key type.
void const* keyOf(Row const& row, Ptr<View const> const& index) {
  if (!index) GenericIf::throwTypeException(row.keyName);
  return index->voidPtrIs(row.keyType());
}

/// The view of the base type of the table's type, for the view's entity and with its flag: the
/// level above the table, whichever view the table serves (a view of a type derived further in
/// the same unit reaches its base unit's view in one step).
Ptr<View> baseViewOf(GenericIfEntity const& view, TypeTable const& t) {
  Miv::MivType const* base = t.type()->base();
  return base ? base->genericIf_(view.mivEntity(), view.isConst()) : nullptr;
}

Ptr<View> passOp(GenericIfEntity& view, TypeTable const& t, Op const& op, Ptr<View const> const& index,
                 Ptr<View> const& value) {
  switch (t.pass) {
    case Pass::sameUnit:
      return attributeOp(view, *t.baseTable(), op, index, value);
    case Pass::baseView:
      // A view without an entity refuses with its own type's name, not its base's.
      entityOf(view, t);
      if (Ptr<View> base = baseViewOf(view, t)) return base->attributeOp(op, index, value);
      break;
    case Pass::entity:
      break;
  }
  return view.GenericIfEntity::attributeOp(op, index, value);
}

Ptr<View> singular(GenericIfEntity& view, Row const& row, Entity& e, Op const& op, Ptr<View> const& value) {
  bool const c = view.isConst();
  switch (row.kind) {
    case Kind::parameter:
    case Kind::constant:
      if (op.op == Op::read) return row.read(e, c);
      break;
    case Kind::value:
      if (op.op == Op::read) return row.read(e, c);
      if (op.op == Op::write) {
        if (!value) GenericIf::throwTypeException(row.name);
        row.write(e, value.ptr());
        return nullptr;
      }
      break;
    case Kind::reference:
    case Kind::localReference:
    case Kind::virtualLocalReference:
      if (op.op == Op::read) return row.read(e, c);
      if (op.op == Op::write) {
        row.write(e, value.ptr());
        return nullptr;
      }
      break;
    case Kind::singleChild:
      if (op.op == Op::write) {
        Args args(listOf(value));
        Ptr<Entity> const child = row.create(e, args);
        return Miv::MivType::genericIf(child.ptr(), c);
      }
      if (op.op == Op::del) {
        Ptr<Entity> const child = row.removeChild(e);
        return Miv::MivType::genericIf(child.ptr(), c);
      }
      if (op.op == Op::read) return row.read(e, c);
      break;
    default:
      break;
  }
  GenericIf::throwOpNotSupportedException(row.name, op.op, false);
}

Ptr<View> keyed(GenericIfEntity& view, Row const& row, Entity& e, Op const& op, Ptr<View const> const& index,
                Ptr<View> const& value) {
  bool const c = view.isConst();
  switch (op.op) {
    case Op::modifications:
      return wrapU32(row.map(e).modifications(), c);
    case Op::read:
      return row.member(e, keyOf(row, index), c);
    case Op::count:
      return wrapU32(row.map(e).members(), c);
    case Op::write:
      if (row.kind == Kind::ownedCollection) {
        if (index) GenericIf::throwBadIndexAttrException(row.name);
        Args args(listOf(value));
        Ptr<Entity> const member = row.create(e, args);
        return Miv::MivType::genericIf(member.ptr(), c);
      }
      // An entry of a reference map is set by its key; a reference set's target and a value
      // collection's value carry theirs, so an index beside them is refused.
      if (row.kind == Kind::referenceMap) {
        row.setEntry(e, keyOf(row, index), value.ptr());
      } else {
        if (index) GenericIf::throwBadIndexAttrException(row.name);
        row.setEntry(e, nullptr, value.ptr());
      }
      return nullptr;
    case Op::del:
      return row.remove(e, keyOf(row, index), c);
    case Op::keyPresent:
      return wrapBool(row.has(e, keyOf(row, index)), c);
    default:
      GenericIf::throwOpNotSupportedException(row.name, op.op, false);
  }
}

/// The keyed row of `id`, or null.
Row const* collection(TypeTable const& t, AttributeId id) {
  Row const* r = t.row(id);
  return r && r->keyed() ? r : nullptr;
}

/// The state of `it` when it is one that `view` made for `id`; null for none. A state made by
/// another view, or for another collection, is refused.
GenericIf::IterationState* stateOf(GenericIfEntity const& view, Iterator const& it) {
  GenericIf::IterationState* s = it.state();
  if (s && (s->owner != &view || s->id != it.id())) GenericIf::throwTypeException(handleText);
  return s;
}

/// The row whose change report the pending id names, in this table or a base's.
Row const* notifying(TypeTable const& t, AttributeId id) {
  for (TypeTable const* level = &t; level; level = level->baseTable()) {
    if (Row const* r = level->row(id); r && r->notifies) return r;
  }
  return nullptr;
}

void deliver(View& view, Row const& row, bool whole) {
  if (!row.keyed()) {
    reportPlain(view, row.id);
    return;
  }
  U8& count = row.pendingCount(view);
  U8 const n = count;
  count = 0;
  if (whole || n > 1) {
    view.onAttribute(row.id);
  } else if (n == 1) {
    row.reportPending(view);
  }
}

template <class F>
void eachNotifying(TypeTable const& t, F const& f) {
  if (TypeTable const* base = t.baseTable()) eachNotifying(*base, f);
  for (Row const& r : t.rows)
    if (r.notifies) f(r);
}

}  // namespace

// Arguments.

View const* Args::next(char const* parameter) {
  View const* v = at_ < list_.size() ? list_[at_].ptr() : nullptr;
  if (!v) GenericIf::throwTypeException(parameter);
  ++at_;
  return v;
}

void Args::finish(char const* attribute) const {
  if (at_ < list_.size()) GenericIf::throwUnknownArgException(attribute);
}

Miv::GenericIf::List const& listOf(View const* value) {
  auto const* l = dynamic_cast<GenericIf::List_ const*>(value);
  if (!l) GenericIf::throwTypeException("Miv::GenericIf::List_");
  return *static_cast<GenericIf::List const*>(l->voidPtrIs(GenericIf::List::_fwkType()));
}

// Attribute operations.

Ptr<View> attributeOp(GenericIfEntity& view, TypeTable const& t, Op const& op, Ptr<View const> const& index,
                      Ptr<View> const& value) {
  if (op.modifies() && view.isConst()) GenericIf::throwConstException(GenericIf::constText);
  Row const* row = t.row(op.attr);
  if (!row) return passOp(view, t, op, index, value);
  Entity& e = entityOf(view, t);
  if (row->keyed()) return keyed(view, *row, e, op, index, value);
  if (index) GenericIf::throwBadIndexAttrException(row->name);
  return singular(view, *row, e, op, value);
}

AttributeId attributeId(GenericIfEntity const& view, TypeTable const& t, Miv::String8 const& name) {
  Miv::Name const n(name);
  if (Miv::MivType const* type = view.type()) {
    if (Ptr<Miv::MivAttr const> a = std::as_const(type->attributeScope()).attr(n)) return a->id();
  }
  for (TypeTable const* level = &t; level; level = level->pass == Pass::sameUnit ? level->baseTable() : nullptr) {
    for (Row const& r : level->rows)
      if (name.view() == r.name) return r.id;
    if (level->pass == Pass::baseView) {
      if (Ptr<View const> base = baseViewOf(view, *level)) return base->attributeId(name);
    }
  }
  return view.GenericIfEntity::attributeId(name);
}

void* voidPtrIs(GenericIfEntity const& view, TypeTable const& t, Miv::MivType const* type) {
  for (Miv::MivType const* c = t.type(); c; c = c->base()) {
    if (c == type) return static_cast<Miv::PtrInterface*>(view.mivEntity());
  }
  if (type == Miv::PtrInterface::_fwkType()) return static_cast<Miv::PtrInterface*>(view.mivEntity());
  GenericIf::throwTypeException(t.shortName);
}

Miv::String8 attributeString(GenericIfEntity const& view, TypeTable const& t, AttributeId id) {
  for (TypeTable const* level = &t; level; level = level->baseTable()) {
    if (Row const* r = level->row(id)) return Miv::String8(r->name);
  }
  return view.GenericIfEntity::attributeString(id);
}

// Iteration.

namespace {

Iterator passIterator(GenericIfEntity const& view, TypeTable const& t, AttributeId id, Ptr<View const> const* key) {
  switch (t.pass) {
    case Pass::sameUnit:
      return key ? iteratorKeyConst(view, *t.baseTable(), id, *key) : iteratorConst(view, *t.baseTable(), id);
    case Pass::baseView:
      entityOf(view, t);
      if (Ptr<View const> base = baseViewOf(view, t))
        return key ? base->attributeIteratorKeyConst(id, *key) : base->attributeIteratorConst(id);
      break;
    case Pass::entity:
      break;
  }
  return key ? view.GenericIfEntity::attributeIteratorKeyConst(id, *key) : view.GenericIfEntity::attributeIteratorConst(id);
}

/// Runs `own` for the table's own collection of the handle, `other` (with the view that serves
/// the base) for any other id.
template <class Own, class Other>
auto onHandle(GenericIfEntity const& view, TypeTable const& t, Iterator const& it, Own const& own, Other const& other) {
  for (TypeTable const* level = &t;; level = level->baseTable()) {
    if (Row const* r = collection(*level, it.id())) return own(*r, stateOf(view, it));
    if (level->pass != Pass::sameUnit) break;
  }
  return other();
}

/// A new state of `view`'s walk of collection `id` over `map`, at its end.
std::unique_ptr<GenericIf::IterationState> newState(GenericIfEntity const& view, AttributeId id, Entity const& e,
                                                    Miv::HashMapGeneric const& map) {
  auto s = std::make_unique<GenericIf::IterationState>();
  s->owner = &view;
  s->id = id;
  s->holder = &e;
  s->map = &map;
  return s;
}

/// The state's bucket after its place moved: the current member's, -1 at the end.
void bucketAfterStep(GenericIf::IterationState& s) {
  s.bucket = s.current() ? static_cast<S32>(s.map->bucketOf(s.place)) : -1;
}

}  // namespace

Iterator iteratorConst(GenericIfEntity const& view, TypeTable const& t, AttributeId id) {
  Row const* r = collection(t, id);
  if (!r) return passIterator(view, t, id, nullptr);
  Entity const& e = entityOf(view, t);
  auto s = newState(view, id, e, r->map(e));
  s->saved = s->map->modifications();
  s->map->first(s->place);
  // The first member's bucket, from its key read as the collection reads it (a key behind a
  // getter counts a read of its member, as its read by iterKey does).
  s->bucket = s->current() ? static_cast<S32>(s->map->bucketOfReversed(Miv::bitReverse(r->elementHash(s->current())))) : -1;
  return {&view, id, std::move(s)};
}

Iterator iteratorKeyConst(GenericIfEntity const& view, TypeTable const& t, AttributeId id, Ptr<View const> const& key) {
  Row const* r = collection(t, id);
  if (!r) return passIterator(view, t, id, &key);
  void const* k = keyOf(*r, key);
  Entity const& e = entityOf(view, t);
  Miv::HashMapGeneric const& map = r->map(e);
  // The key's chain, walked in the map's order up to the key's place: the members of one hash
  // stand together, and the key's member is among them when the map holds it. Each member met is
  // compared once, its key read once (a key behind a getter counts one read of its member).
  U32 const hash = r->keyHash(k);
  int b = map.buckets() ? static_cast<int>(map.bucketOfReversed(Miv::bitReverse(hash))) : -1;
  Miv::PtrInterface* c = map.chainHead(hash);
  while (c) {
    Match const m = r->elementMatch(c, k);
    if (m == Match::equal) break;
    c = m == Match::after ? nullptr : map.chainNext(c);
  }
  auto s = newState(view, id, e, map);
  s->saved = b < static_cast<int>(map.buckets()) ? map.modifications() : 0;
  if (c) map.at(s->place, c, static_cast<U32>(b));
  s->bucket = c ? b : -1;
  return {&view, id, std::move(s)};
}

Ptr<View> iterObj(GenericIfEntity& view, TypeTable const& t, Iterator const& it) {
  return onHandle(
      view, t, it,
      [&](Row const& r, GenericIf::IterationState* s) -> Ptr<View> {
        return s && s->current() ? r.elementObj(s->current(), view.isConst()) : nullptr;
      },
      [&]() -> Ptr<View> { return view.GenericIfEntity::attributeIterator_iterObj(it); });
}

IterResult iterInc(GenericIfEntity const& view, TypeTable const& t, Iterator const& it) {
  return onHandle(
      view, t, it,
      [&](Row const&, GenericIf::IterationState* s) -> IterResult {
        // At the end, or without a state, a step does nothing: it never starts the walk again.
        if (!s || !s->current()) return nullptr;
        // The chain link of the current member while it is in the map, the next bucket at the
        // end of a chain; once the member left, the member that followed it then, as the map
        // told the place. Never a removed member's link.
        s->map->next(s->place);
        s->saved = s->map->modifications();
        bucketAfterStep(*s);
        return nullptr;
      },
      [&]() -> IterResult { return view.GenericIfEntity::attributeIterator_iterInc(it); });
}

Ptr<View const> iterKey(GenericIfEntity const& view, TypeTable const& t, Iterator const& it) {
  return onHandle(
      view, t, it,
      [&](Row const& r, GenericIf::IterationState* s) -> Ptr<View const> {
        return s && s->current() ? r.elementKey(s->current()) : nullptr;
      },
      [&]() -> Ptr<View const> { return view.GenericIfEntity::attributeIterator_iterKey(it); });
}

IterResult iterClone(GenericIfEntity const& view, TypeTable const& t, Iterator const& it) {
  return onHandle(
      view, t, it,
      [&](Row const&, GenericIf::IterationState* s) -> IterResult {
        return s ? std::make_unique<GenericIf::IterationState>(*s) : nullptr;
      },
      [&]() -> IterResult { return view.GenericIfEntity::attributeIterator_iterClone(it); });
}

bool nonNull(GenericIfEntity const& view, TypeTable const& t, Iterator const& it) {
  return onHandle(
      view, t, it, [&](Row const&, GenericIf::IterationState* s) { return s && s->current(); },
      [&] { return view.GenericIfEntity::attributeIterator_nonNull(it); });
}

IterResult iterDel(GenericIfEntity const& view, TypeTable const& t, Iterator const& it) {
  return onHandle(
      view, t, it,
      [&](Row const&, GenericIf::IterationState*) -> IterResult {
        it.mivStateIs(nullptr);
        return nullptr;
      },
      [&]() -> IterResult { return view.GenericIfEntity::attributeIterator_iterDel(it); });
}

// Change reports.

void reportPlain(View& view, AttributeId id) {
  if (view.mivOnAttribute(id, nullptr)) return;
  view.actsm();
  view.onAttribute(id);
}

void reportWhole(View& view, AttributeId id) { view.onAttribute(id); }

void handleNotification(View& view, TypeTable const& t, Miv::ActivityConfig* config) {
  Hold const hold(&view);
  AttributeId const p = view.mivPending();
  view.mivPendingIs(0);
  Miv::ActivitySm* sm = view.actsm();
  if (p > 0) {
    if (Row const* r = notifying(t, p)) {
      deliver(view, *r, false);
      return;
    }
  } else if (p == -1 || p == -2) {
    view.mivPendingIs(p);
    view.GenericIf::handleNotification(config);
    eachNotifying(t, [&](Row const& r) {
      view.redispatch(sm);
      deliver(view, r, p == -2);
    });
    return;
  }
  view.mivPendingIs(p);
  view.GenericIf::handleNotification(config);
}

// Value wrappers.

Ptr<View> valueOp(View& wrapper, ValueTable const& t, void* held, Op const& op, Ptr<View const> const& index,
                  Ptr<View> const& value) {
  if (op.modifies() && wrapper.isConst()) GenericIf::throwConstException(GenericIf::constText);
  if (FieldRow const* r = t.row(op.attr)) {
    if (index) GenericIf::throwBadIndexAttrException(r->name);
    if (op.op == Op::read) return r->read(held, wrapper.isConst());
    if (op.op == Op::write) {
      if (!value) GenericIf::throwTypeException(r->name);
      r->write(held, *value);
      return nullptr;
    }
    GenericIf::throwOpNotSupportedException(r->name, op.op, false);
  }
  if (op.attr == 0 && op.op == Op::equal) {
    if (!index) GenericIf::throwTypeException("mivOpArg");
    return wrapBool(t.equal(held, index->voidPtrIs(t.type())), wrapper.isConst());
  }
  return wrapper.GenericIf::attributeOp(op, index, value);
}

AttributeId valueAttributeId(View const& wrapper, ValueTable const& t, Miv::String8 const& name) {
  if (Miv::MivType const* type = wrapper.type()) {
    if (Ptr<Miv::MivAttr const> a = std::as_const(type->attributeScope()).attr(Miv::Name(name))) return a->id();
  }
  for (FieldRow const& r : t.rows)
    if (name.view() == r.name) return r.id;
  return wrapper.GenericIf::attributeId(name);
}

Miv::String8 valueStrep(ValueTable const& t, void const* held) {
  std::string out = std::string("Value('") + t.fullName + "', ** {";
  char const* separator = "";
  for (FieldRow const& r : t.rows) {
    out += separator;
    out += "'";
    out += r.name;
    out += "': ";
    out += r.read(held, true)->strRep().view();
    separator = ", ";
  }
  return Miv::String8(out + "})");
}

void valueParse(ValueTable const& t, Miv::TextIt& it, Miv::TextIt const& end, void* value) {
  Miv::needString(it, end, std::string(" Value ( '") + t.fullName + "' , ** {");
  for (bool first = true;; first = false) {
    Miv::needString(it, end, " ");
    if (it == end) Miv::throwRangeException(std::string("premature end of value type ") + t.shortName);
    if (*it == '}') {
      Miv::needString(it, end, "} ) ");
      return;
    }
    if (!first) Miv::needString(it, end, ", ");
    Miv::String8 const item = Miv::sequenceToValue(it, end, static_cast<Miv::String8*>(nullptr));
    Miv::needString(it, end, " : ");
    FieldRow const* field = nullptr;
    for (FieldRow const& r : t.rows)
      if (item.view() == r.name) field = &r;
    if (!field) Miv::throwRangeException(std::string(t.shortName) + " has no such attribute: " + item.str());
    try {
      field->parse(it, end, value);
    } catch (Miv::RangeException const& error) {
      Miv::rethrowFromDeserializeAttr(error, item);
    }
  }
}

}  // namespace Pattern::GenericIf
