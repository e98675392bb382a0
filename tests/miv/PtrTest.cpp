/*
 * Checks how Miv::Ptr counts references to objects derived from Miv::PtrInterface, and that the
 * last one to go frees the object once. The objects raise an int that belongs to the test when
 * they are destroyed, so a free can be counted after the object is gone. From there the tests vary
 * what surrounds the last release: flags set on the object, a reference taken again while it is
 * dying, and an object marked as leaked. The remaining tests cover a null ValidPtr and strings
 * that share their data.
 */
#include <gtest/gtest.h>

#include <miv/core/Exception.h>
#include <miv/core/Ptr.h>
#include <miv/core/String.h>

namespace {

struct Counted : Miv::PtrInterface {
  explicit Counted(int* deaths) : deaths(deaths) {}
  ~Counted() override {
    ++*deaths;
    // Code that runs during the teardown takes and drops a reference.
    Miv::Ptr<Counted> again = this;
  }
  int* deaths;
};

TEST(Ptr, CountsAndFreesOnceEvenWhenTheTeardownTakesAReference) {
  int deaths = 0;
  Miv::Ptr<Counted> a = new Counted(&deaths);
  Miv::Ptr<Counted const> b = a;
  EXPECT_EQ(a->references(), 2u);
  a = nullptr;
  EXPECT_EQ(deaths, 0);
  b = nullptr;
  EXPECT_EQ(deaths, 1);
  // The count lives in the object, so a Ptr is no larger than a raw pointer.
  static_assert(sizeof(Miv::Ptr<Counted>) == sizeof(void*));
}

TEST(Ptr, FlagsOutsideTheCountNeitherCountNorKeepAlive) {
  struct Case {
    char const* name;
    bool marked;
    bool active;
  };
  for (Case const c : {Case{"none", false, false}, Case{"marked", true, false}, Case{"active", false, true},
                       Case{"both", true, true}}) {
    SCOPED_TRACE(c.name);
    int deaths = 0;
    Miv::Ptr<Counted> a = new Counted(&deaths);
    EXPECT_FALSE(a->mivMarkedForDeletion());
    EXPECT_FALSE(a->mivNotificationActive());
    a->mivMarkedForDeletionIs(c.marked);
    a->mivNotificationActiveIs(c.active);
    Miv::Ptr<Counted> b = a;
    EXPECT_EQ(a->references(), 2u);
    EXPECT_EQ(a->mivMarkedForDeletion(), c.marked);
    EXPECT_EQ(a->mivNotificationActive(), c.active);
    EXPECT_FALSE(a->isDying());
    EXPECT_FALSE(a->isLeaked());
    a = nullptr;
    EXPECT_EQ(b->references(), 1u);
    EXPECT_EQ(deaths, 0);
    b = nullptr;  // the teardown takes and drops a reference: freed once all the same
    EXPECT_EQ(deaths, 1);
  }
  // Each flag clears on its own.
  int deaths = 0;
  Miv::Ptr<Counted> a = new Counted(&deaths);
  a->mivMarkedForDeletionIs(true);
  a->mivNotificationActiveIs(true);
  a->mivMarkedForDeletionIs(false);
  EXPECT_FALSE(a->mivMarkedForDeletion());
  EXPECT_TRUE(a->mivNotificationActive());
  a->mivNotificationActiveIs(false);
  EXPECT_FALSE(a->mivNotificationActive());
  EXPECT_EQ(a->references(), 1u);
}

TEST(Ptr, AnObjectKeptAliveWhenToldOfZeroReferencesLivesOnAndIsFreedOnceLater) {
  struct Kept : Miv::PtrInterface {
    Kept(int* deaths, int* told) : deaths(deaths), told(told) {}
    ~Kept() override { ++*deaths; }
    void zeroReferencesIs(bool) override {
      dyingWhenTold = isDying();
      referencesWhenTold = references();
      if (++*told == 1) {
        // The member refers to its own object, so the object stays alive until keeper is cleared
        // from outside, which the test does through raw.
        keeper = this;  // kept the first time
        // keeper already holds one reference, so the count goes from 2 back to 1 here and zero is
        // not reported again.
        Miv::Ptr<Kept> passing = this;  // and one taken and dropped while it dies
      }
    }
    int* deaths;
    int* told;
    bool dyingWhenTold = false;
    // Starts at a value other than 0, so the check for 0 cannot pass unless the callback ran.
    U32 referencesWhenTold = 99;
    Miv::Ptr<Kept> keeper;
  };
  int deaths = 0;
  int told = 0;
  Miv::Ptr<Kept> p = new Kept(&deaths, &told);
  Kept* raw = p.ptr();
  raw->mivMarkedForDeletionIs(true);
  p = nullptr;
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(raw->dyingWhenTold);
  EXPECT_EQ(raw->referencesWhenTold, 0u);
  EXPECT_FALSE(raw->isDying()) << "a kept object is not dying any more";
  EXPECT_EQ(raw->references(), 1u);
  EXPECT_TRUE(raw->mivMarkedForDeletion());
  raw->keeper = nullptr;  // the last reference again: told once more, not kept, freed
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(told, 2);
}

TEST(Ptr, LeakedObjectsAreNeverFreed) {
  int deaths = 0;
  static Counted* raw = new Counted(&deaths);  // reachable for ever, as leaked objects are
  // Must come before the block below: without it the end of p would drop the last reference and
  // free the object.
  raw->referencesLeak();
  { Miv::Ptr<Counted> p = raw; }
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(raw->isLeaked());
}

TEST(Ptr, NullValidPtrIsARangeError) {
  try {
    Miv::ValidPtr<Counted> v = Miv::Ptr<Counted>();
    FAIL();
  } catch (Miv::RangeException const& e) {
    EXPECT_STREQ(e.what(), "null ValidPtr");
  }
}

TEST(String, SharesDataAndComparesByContent) {
  Miv::Name a("child-1");
  // Built at run time from two pieces, so equality with a has to come from the content; the copy c
  // instead shares a's very characters.
  Miv::Name b(std::string("child-") + "1");
  Miv::Name c = a;
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hash(), b.hash());
  EXPECT_EQ(c.c_str(), a.c_str());
  EXPECT_NE(a, Miv::Name("child-2"));
  EXPECT_TRUE(Miv::Name().empty());
  EXPECT_EQ(Miv::Name(""), Miv::Name());
}

}  // namespace
