// The generic interface of a collection-owning block, SetClearGpoBlock, with its base FpgaBlock:
// every operation id on the owned collection and on the constructor parameter, generic against
// direct calls, iteration, change reports and the view's life beside its entity's.
#include <gtest/gtest.h>

#include <optional>

#include <invryx/InvRyx.h>
#include <invryx/genericif/fpga/SetClearGpoBlock.h>

#include "Views.h"

namespace {
using namespace GenericIfTest;
using Inventory::FpgaBlock;
using Inventory::SetClearGpoBlock;

constexpr Miv::AttributeId bitId = SetClearGpoBlock::MivAttr::bit;
constexpr Miv::AttributeId offsetId = FpgaBlock::MivAttr::offset;

/// Counts the block's own callbacks, as any direct reactor would.
struct BitReactor : SetClearGpoBlock::NotifieeConst {
  // Holds the keys in callback order. A deletion lands here just as an addition does, so a key
  // alone does not tell the two apart.
  std::vector<U32> bits;
  void onBit(U32 b) override { bits.push_back(b); }
};

// One block at offset 64 with one registered reactor. Every instance builds its own pair, so the
// counters and callbacks of two instances do not mix.
struct Watched {
  Ptr<SetClearGpoBlock> block = new SetClearGpoBlock("gpo", 64);
  Ptr<BitReactor> reactor = new BitReactor;
  Watched() {
    reactor->notifierIs(block);
    reactor->isRegisteredNotifieeIs(true);
  }
  // Read-only is a property of the view and not of the block, which can still be changed directly
  // beside it.
  Ptr<GenericIf> view(bool isConst) const { return SetClearGpoBlock::_fwkType()->genericIf_(block.ptr(), isConst); }
};

/// A result as text: null, a wrapped value's text form, or "view:<type>:ro|rw" for an entity view.
std::string describe(Ptr<GenericIf const> const& r) {
  if (!r) return "null";
  // The cast tells entity views from wrapped values. The suffix lets a row check that a returned
  // view takes over the constness of the view it came from.
  if (auto const* e = dynamic_cast<Miv::GenericIfEntity const*>(r.ptr()))
    return "view:" + e->type()->mivName().str() + (r->isConst() ? ":ro" : ":rw");
  return r->strRep().str();
}

TEST(SetClearGpoBlockView, EachOperationOnEachKindOfAttribute) {
  enum class Index { none, present, absent, text };
  struct Case {
    bool isConst;
    Miv::AttributeId id;
    // A plain number, cast to OpId at the call, so a row can also hold refused values such as 5
    // and -1. In these rows 0 reads, 1 counts, 3 tests presence, 128 writes and 129 deletes.
    S32 op;
    Index index;
    std::function<Ptr<GenericIf>()> value;
    std::string result;  ///< or the error
    U32 reads, writes;   ///< the block's counters' rise
    std::vector<U32> told;
  };
  auto none = [] { return Ptr<GenericIf>(); };
  // The factory keeps its own copy of v, because it is called after the table is built. An empty
  // list differs from none: the list is accepted and its missing bitpos refused, while null fails
  // for not being a list.
  auto bits = [](std::vector<U32> v) {
    return [v] {
      Miv::GenericIf::List l;
      for (U32 b : v) l.push(value(b));
      return Ptr<GenericIf>(Miv::GenericIf::List_::of(l));
    };
  };
  std::string const constError = "const:attempting to modify a const instance";
  // Writing 5, which is already there, raises the write counter by 1 but tells the reactor
  // nothing; writing 7 does both. Deleting the absent 9 returns null and counts no write. The
  // refused rows expect no rise at all, so a refusal must come before the block's counting
  // accessors run.
  Case const cases[] = {
      // The constructor parameter: read only, never indexed.
      {false, offsetId, 0, Index::none, none, "64", 1, 0, {}},
      {false, offsetId, 0, Index::present, none, "badIndex:offset", 0, 0, {}},
      {false, offsetId, 128, Index::none, bits({1}), "notSupported:offset:128", 0, 0, {}},
      {false, offsetId, 1, Index::none, none, "notSupported:offset:1", 0, 0, {}},
      // The owned collection.
      {false, bitId, 0, Index::present, none, "view:SetClearGpo:rw", 1, 0, {}},
      {false, bitId, 0, Index::absent, none, "null", 1, 0, {}},
      {false, bitId, 0, Index::none, none, "type:bitpos", 0, 0, {}},
      {false, bitId, 0, Index::text, none, "type:Builtin<Miv::String8>", 0, 0, {}},
      {false, bitId, 1, Index::present, none, "1", 0, 0, {}},
      {false, bitId, 3, Index::present, none, "True", 0, 0, {}},
      {false, bitId, 3, Index::absent, none, "False", 0, 0, {}},
      {false, bitId, 3, Index::none, none, "type:bitpos", 0, 0, {}},
      {false, bitId, 128, Index::none, bits({7}), "view:SetClearGpo:rw", 0, 1, {7}},
      {false, bitId, 128, Index::none, bits({5}), "view:SetClearGpo:rw", 0, 1, {}},
      {false, bitId, 128, Index::none, bits({}), "type:bitpos", 0, 0, {}},
      {false, bitId, 128, Index::none, bits({7, 8}), "unknownArg:bit", 0, 0, {}},
      {false, bitId, 128, Index::present, bits({7}), "badIndex:bit", 0, 0, {}},
      {false, bitId, 128, Index::none, [] { return value(U32(7)); }, "type:Miv::GenericIf::List_", 0, 0, {}},
      {false, bitId, 128, Index::none, none, "type:Miv::GenericIf::List_", 0, 0, {}},
      {false, bitId, 128, Index::none, [] { return list({value(true)}); }, "type:Builtin<bool>", 0, 0, {}},
      {false, bitId, 128, Index::none, [] { return list({nullptr}); }, "type:bitpos", 0, 0, {}},
      {false, bitId, 129, Index::present, none, "view:SetClearGpo:rw", 0, 1, {5}},
      {false, bitId, 129, Index::absent, none, "null", 0, 0, {}},
      {false, bitId, 5, Index::present, none, "notSupported:bit:5", 0, 0, {}},
      {false, bitId, -1, Index::present, none, "notSupported:bit:-1", 0, 0, {}},
      // What the base and the runtime serve.
      {false, 130, 0, Index::none, none, "'gpo'", 0, 0, {}},
      {false, 999, 0, Index::none, none, "unknownAttr:999", 0, 0, {}},
      // A read-only view: every modifying operation refused first, whoever serves the id.
      {true, bitId, 128, Index::none, bits({7}), constError, 0, 0, {}},
      {true, bitId, 129, Index::present, none, constError, 0, 0, {}},
      {true, offsetId, 129, Index::none, none, constError, 0, 0, {}},
      {true, 999, 129, Index::none, none, constError, 0, 0, {}},
      {true, bitId, 1, Index::none, none, "1", 0, 0, {}},
      {true, bitId, 0, Index::present, none, "view:SetClearGpo:ro", 1, 0, {}},
      {true, offsetId, 0, Index::none, none, "64", 1, 0, {}},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.isConst ? "read-only " : "writable ") << c.id << " op " << c.op);
    // A new block for each row, so that no row sees bits added or deleted by an earlier one.
    Watched w;
    w.block->bitIs(5);
    // The setup has already called onBit(5); without the clear, that 5 would lead every recorded
    // list.
    w.reactor->bits.clear();
    Ptr<GenericIf> view = w.view(c.isConst);
    Ptr<GenericIf const> index;
    if (c.index == Index::present) index = value(U32(5));
    if (c.index == Index::absent) index = value(U32(9));
    if (c.index == Index::text) index = value(Miv::String8("5"));
    Ptr<GenericIf> const v = c.value();
    // Taken after the setup, whose bitIs(5) counts as a write; the checks below compare the rise
    // alone.
    U32 const reads = w.block->readCounter(), writes = w.block->writeCounter();
    std::string got;
    // The index and the value are built outside errorOf, so an error caught here comes from the
    // operation or from describing its result. On an error got stays empty and the error text is
    // compared instead.
    std::string const error = errorOf([&] { got = describe(view->attributeOp({c.id, Op::OpId(c.op)}, index, v)); });
    EXPECT_EQ(error == "none" ? got : error, c.result);
    EXPECT_EQ(w.block->readCounter() - reads, c.reads);
    EXPECT_EQ(w.block->writeCounter() - writes, c.writes);
    EXPECT_EQ(w.reactor->bits, c.told);
  }
}

TEST(SetClearGpoBlockView, GenericCallsCountAndNotifyAsDirectOnes) {
  // Two separate blocks get the same sequence, one through a view and one by direct calls, so
  // their totals can be compared as they stand.
  Watched generic, direct;
  Ptr<GenericIf> view = generic.view(false);
  Ptr<Recorder> heard = new Recorder;
  view->observerIs(heard);
  auto keyOf = [](U32 k) { return Ptr<GenericIf const>(value(k)); };
  view->attributeOp({bitId, Op::write}, nullptr, list({value(U32(5))}));
  view->attributeOp({bitId, Op::write}, nullptr, list({value(U32(5))}));
  view->attributeOp({bitId, Op::write}, nullptr, list({value(U32(7))}));
  view->attributeOp({bitId, Op::read}, keyOf(5), nullptr);
  view->attributeOp({bitId, Op::del}, keyOf(5), nullptr);
  view->attributeOp({bitId, Op::del}, keyOf(9), nullptr);
  view->attributeOp({offsetId, Op::read}, nullptr, nullptr);
  direct.block->bitIs(5);
  direct.block->bitIs(5);
  direct.block->bitIs(7);
  direct.block->bit(5);
  direct.block->bitDel(5);
  direct.block->bitDel(9);
  direct.block->offset();
  // Going by the table above, the sequence adds 2 reads (bit 5 and offset) and 4 writes (5, 5, 7
  // and the deletion of 5).
  EXPECT_EQ(generic.block->readCounter(), direct.block->readCounter());
  EXPECT_EQ(generic.block->writeCounter(), direct.block->writeCounter());
  EXPECT_EQ(generic.reactor->bits, direct.reactor->bits);
  // The repeated write of 5 and the deletion of 9 change nothing and give no report. The last
  // entry is the deletion of 5.
  EXPECT_EQ(heard->reports, (std::vector<Report>{{bitId, "5"}, {bitId, "7"}, {bitId, "5"}}));
}

}  // namespace
